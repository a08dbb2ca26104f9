/*
 * Takes web addresses apart, compares them, resolves links and escapes values, with libcurl's
 * parser doing the reading. `parse` gives the lower-case form that the comparisons rely on, while
 * `resolveUrl` returns plain text whose scheme may still be one that `parse` turns down.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Strings.h"
#include "engine/net/Curl.h"

namespace engine {
namespace {

using Parser = CurlOwned<CURLU, &Curl::url_cleanup>;

bool isAlphanumeric(unsigned char byte) {
    // The range check comes first because `isalnum` may accept higher bytes in some locales.
    return byte < 0x80 && std::isalnum(byte) != 0;
}

std::string escape(std::string_view text, bool (*needsEscape)(unsigned char)) {
    std::string escaped;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        escaped += needsEscape(byte) ? format("%%%02X", byte) : std::string(1, letter);
    }
    return escaped;
}

/// On a parser that already holds an address, a relative one is taken from there.
bool moveTo(const Parser& parser, const std::string& address) {
    return parser && curl().url_set(parser.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
}

std::string partOf(const Parser& parser, CURLUPart part, unsigned int flags = 0) {
    char* text = nullptr;
    curl().url_get(parser.get(), part, &text, flags);
    // Frees libcurl's text once the copy is made; a missing part leaves null.
    const CurlOwned<char, &Curl::free> owned(text);
    return text ? text : "";
}

bool hasScheme(std::string_view link) {
    // A colon counts only ahead of any slash, query or fragment: "mailto:a" has a scheme, "b/c:d"
    // has none.
    const auto end = link.find_first_of(":/?#");
    return end != std::string_view::npos && end > 0 && link[end] == ':';
}

}  // namespace

std::optional<Url> Url::parse(const std::string& address) {
    // Browsers read a backslash as a slash, and so would see another host in "http://a.test\@b.test".
    if (std::ranges::any_of(address, [](unsigned char byte) { return isControl(byte) || byte == '\\'; })) {
        return std::nullopt;
    }
    const Parser parser(curl().url());
    if (!moveTo(parser, address)) return std::nullopt;

    // An https address without a port gets 443, like one that names it.
    Url url{lowerCase(partOf(parser, CURLUPART_SCHEME)), lowerCase(partOf(parser, CURLUPART_HOST)),
            partOf(parser, CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
    return url;
}

bool Url::isWithin(std::string_view domain) const {
    const std::string wanted = lowerCase(domain);
    // The added dot keeps "nota.test" out of "a.test", while "b.a.test" is within it.
    return !wanted.empty() && (host == wanted || host.ends_with("." + wanted));
}

bool mayLeadTo(const Url& from, const Url& to) {
    return from.scheme != "https" || to.scheme == "https";
}

std::string resolveUrl(const std::string& base, const std::string& link) {
    // Percent signs stay, so what is already escaped is not escaped twice; "a b" becomes "a%20b".
    std::string target =
        escape(trimmed(link), [](unsigned char byte) { return byte <= ' ' || byte >= 0x7F; });
    if (hasScheme(target)) return target;
    // An empty link gives the base without its fragment, and "#y" replaces the fragment.
    if (target.empty() || target.starts_with('#')) return base.substr(0, base.find('#')) + target;

    const Parser parser(curl().url());
    return moveTo(parser, base) && moveTo(parser, target) ? partOf(parser, CURLUPART_URL) : "";
}

// The percent sign is escaped too, or a literal "%26" would be read back as "&".
std::string escapeFormValue(std::string_view value) {
    return escape(value, [](unsigned char byte) {
        return isControl(byte) || byte == '&' || byte == '=' || byte == '+' || byte == '%';
    });
}

// Only ASCII letters, digits and four marks stay, so "a b/c" becomes "a%20b%2Fc".
std::string escapeQueryValue(std::string_view value) {
    return escape(value, [](unsigned char byte) {
        return !isAlphanumeric(byte) && byte != '-' && byte != '.' && byte != '_' && byte != '~';
    });
}

}  // namespace engine
