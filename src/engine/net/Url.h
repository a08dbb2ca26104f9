#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An http or https address, read by the same parser that fetches it.
struct Url {
    std::string scheme;  ///< In lower case, as is the host.
    std::string host;    ///< Without user or port.
    std::string port;    ///< The scheme's own when the address names none.

    /// Nothing for another scheme, or for an address that two programs might read differently.
    static std::optional<Url> parse(const std::string& address);

    /// The host is `domain` or lies under it. Never true of the empty domain.
    bool isWithin(std::string_view domain) const;

    /// The same host and port: a request there goes to the server that this one went to.
    bool isSameServer(const Url& other) const { return host == other.host && port == other.port; }
};

/// Whether what was asked for at `from` may lead to `to`, by a redirect or as a part of its page: never
/// from https to plain http.
bool mayLeadTo(const Url& from, const Url& to);

/// The address that a link leads to from the page at `base`. A link with a scheme of its own is
/// returned whatever the scheme; empty when the link leads nowhere.
std::string resolveUrl(const std::string& base, const std::string& link);

/// Percent-encodes what would change the meaning of a form ("&", "=", "+", "%" and control characters);
/// every other byte stays.
std::string escapeFormValue(std::string_view value);

/// Percent-encodes all but letters, digits and "-._~".
std::string escapeQueryValue(std::string_view value);

}  // namespace engine
