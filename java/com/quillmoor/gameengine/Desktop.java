package com.quillmoor.gameengine;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.function.Consumer;

/** The machine, and the other programs on it. */
final class Desktop {
    static final String APP_NAME = "Tessaroune";

    private Desktop() {}

    /** The name that the firmware gives, or else the processor's architecture. */
    static String modelName() {
        String fallback = System.getProperty("os.arch");
        try {
            String name = Files.readString(Path.of("/sys/class/dmi/id/product_name")).strip();
            return name.isEmpty() ? fallback : name;
        } catch (IOException e) {
            return fallback;
        }
    }

    static void showNotification(String text) {
        run(List.of("notify-send", "--app-name=" + APP_NAME, "--", APP_NAME, asBody(text)), shown -> {});
    }

    /** notify-send reads backslashes as escapes, and the desktop reads the body as markup. */
    private static String asBody(String text) {
        return text.replace("\\", "\\\\").replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
    }

    /** Web addresses only: xdg-open would open any file as well. */
    static void browse(String address) {
        if (address.startsWith("http://") || address.startsWith("https://")) {
            run(List.of("xdg-open", address), opened -> {});
        } else {
            System.err.println("not a web address: " + address);
        }
    }

    /** Runs a program in the background, without a shell, and reports whether it succeeded. */
    static void run(List<String> command, Consumer<Boolean> report) {
        Thread runner = new Thread(() -> report.accept(succeeds(command)), command.get(0));
        runner.setDaemon(true);
        runner.start();
    }

    static boolean succeeds(List<String> command) {
        try {
            Process process = new ProcessBuilder(command)
                    .redirectOutput(Redirect.DISCARD)
                    .redirectError(Redirect.INHERIT)
                    .start();
            process.getOutputStream().close();
            int status = process.waitFor();
            if (status != 0) System.err.println(command.get(0) + " failed with status " + status);
            return status == 0;
        } catch (IOException | InterruptedException e) {
            System.err.println(e.getMessage());
            return false;
        }
    }
}
