#pragma once

#include <string>

namespace tessaroune {

class messageManager;

/// What the chat needs to know of one of a contact's mails.
struct MailFacts {
    MailFacts(const messageManager& manager, int mail);

    std::string sender;
    std::string senderCode;
    /// Negative for a mail that the contact does not get.
    int beforeMessage;
    int exchanges;
    bool endsWithReply;
};

}  // namespace tessaroune
