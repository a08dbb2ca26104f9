/*
 * Cuts a POSIX locale name at its separators and looks the language up by its code.
 * environmentLocale() takes such a name from the first variable that is set and not empty. Only
 * language and region are filled in; the device's other fields keep their defaults.
 */
#include "engine/core/Locale.h"

#include <cstdlib>
#include <map>

namespace engine {
namespace {

DeviceLanguage languageOf(std::string_view code, std::string_view region) {
    using enum DeviceLanguage;
    // The script follows the region: "zh_HK" is traditional, while "zh" alone is simplified.
    if (code == "zh") {
        return region == "TW" || region == "HK" || region == "MO" ? traditionalChinese : simplifiedChinese;
    }
    const std::map<std::string_view, DeviceLanguage> languages{
        {"fr", french},    {"it", italian},   {"de", german},    {"es", spanish},   {"nl", dutch},
        {"ru", russian},   {"ko", korean},    {"ja", japanese},  {"hu", hungarian}, {"pt", portuguese},
        {"ar", arabic},    {"nb", norwegian}, {"nn", norwegian}, {"pl", polish},    {"tr", turkish},
        {"uk", ukrainian}, {"ro", romanian},  {"bg", bulgarian},
    };
    const auto found = languages.find(code);
    return found == languages.end() ? english : found->second;
}

}  // namespace

Device deviceOfLocale(std::string_view locale) {
    // Without either mark the search gives npos, and the whole name stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find('_');
    const std::string_view region = separator == std::string_view::npos ? "" : locale.substr(separator + 1);
    return {.language = languageOf(locale.substr(0, separator), region), .region = std::string(region)};
}

std::string environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "C";
}

}  // namespace engine
