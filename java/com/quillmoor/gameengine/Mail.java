package com.quillmoor.gameengine;

import java.io.File;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;

/** A mail for the player to finish and send. Any of its parts may be empty. */
record Mail(String address, String subject, String body, String attachment) {
    /** Opens the player's mail program, and reports whether that worked. */
    void compose(Consumer<Boolean> report) {
        // xdg-email refuses an empty value, and an attachment that is not there.
        List<String> command = new ArrayList<>(List.of("xdg-email", "--utf8"));
        if (!subject.isEmpty()) command.addAll(List.of("--subject", subject));
        if (!body.isEmpty()) command.addAll(List.of("--body", body));
        if (new File(attachment).isFile()) command.addAll(List.of("--attach", attachment));
        if (!address.isEmpty()) command.add("mailto:" + address);
        Desktop.run(command, report);
    }
}
