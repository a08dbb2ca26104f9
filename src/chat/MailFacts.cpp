/*
 * Looks up one mail's facts by key in the conversation's data; a number that cannot be read counts
 * as 0.
 */
#include "chat/MailFacts.h"

#include "conversation/messageManager.h"
#include "engine/core/Strings.h"

namespace tessaroune {

MailFacts::MailFacts(const messageManager& manager, int mail) {
    // Mails count from 0 but keys from 1, with the first left bare: "Name", "Name2", "Name3".
    const std::string suffix = mail == 0 ? "" : std::to_string(mail + 1);
    const auto text = [&](const char* fact) { return manager.getMData(fact + suffix); };
    const auto number = [&](const char* fact) {
        return static_cast<int>(engine::leadingInteger(text(fact)).value_or(0));
    };

    sender = text("Name");
    senderCode = text("Icon");
    // Beyond the first mail only the last character's keys are read here; other contacts get
    // `noMail`.
    beforeMessage = mail == 0 || manager.characterIndex == lastCharacter ? number("No") : noMail;
    exchanges = number("Mailed");
    endsWithReply = number("Qend") != 0;
}

}  // namespace tessaroune
