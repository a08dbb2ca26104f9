#pragma once

#include <array>
#include <string>
#include <vector>

#include "services/Route.h"

// The shape of each route's story. Its words are in the localized documents.

namespace tessaroune {

/// The one character who gets more than one mail. The mails of a conversation are numbered from 0.
inline constexpr int lastCharacter = contactCount - 1;
inline constexpr int mailsPerContact = 3;

/// The mail tables hold every character's first mail, and then the last character's further ones.
inline constexpr int mailEntryCount = contactCount + mailsPerContact - 1;
inline constexpr int noMail = -1;

constexpr int mailEntryOf(int character, int mail) {
    return mail == 0 ? character : lastCharacter + mail;
}

/// Somebody who writes mails: an entry of a localized list of names, or a signature of its own.
struct Sender {
    const char* list = nullptr;
    int character = 0;
    const char* signature = nullptr;

    std::string name(Route route) const;
};

/// An exchange that arrives in place of a message, which follows once the mail has been read.
struct MailScript {
    int entry = 0;
    int beforeMessage = 0;
    int exchanges = 0;
    bool endsWithReply = false;
    int sender = 0;
};

struct Scenario {
    std::array<int, contactCount> messageCounts;
    /// A sender's pictures are numbered by the place in this list, from 1.
    std::array<Sender, 4> senders;
    std::vector<MailScript> mails;
};

const Scenario& scenarioOf(Route route);

/// The player's first reply is left out of this one mail, which opens with two lines of its sender.
constexpr bool skipsFirstReply(Route route, int character) {
    return route == Route::F() && character == 3;
}

/// The slot of a mail's first line, and of its first reply, among those of all of the character's mails.
int firstMailSlot(Route route, int mail);

}  // namespace tessaroune
