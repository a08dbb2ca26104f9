/*
 * Chooses a language, loads its JSON document and answers lookups by key from it. A stored choice
 * comes before the device's language, and Japanese stands in for a missing translation or file.
 * Lookups do not fail on bad data: texts fall back to a given text or to the key, and pictures to
 * null.
 */
#include "services/LocaleManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "services/DataManager.h"
#include "services/SaveKeys.h"
#include "shell/bridge/CommonFunction.h"

namespace tessaroune {
namespace {

using engine::DeviceLanguage;

// The place of a row and its `nameIndex` differ: simplified Chinese is row 1 here, but its name is
// entry 3 of the list.
struct Translation {
    DeviceLanguage language;
    const char* file;
    int nameIndex;  ///< In "TEXT_LANGUAGES".
};

/// In the order of `Language`.
constexpr std::array<Translation, languageCount> translations{{
    {DeviceLanguage::japanese, "localized_ja.json", 1},
    {DeviceLanguage::simplifiedChinese, "localized_sh.json", 3},
    {DeviceLanguage::traditionalChinese, "localized_zh.json", 2},
    {DeviceLanguage::english, "localized_en.json", 0},
}};
constexpr const Translation& japanese = translations[0];

/// Japanese for a language that has none.
const Translation& translationFor(DeviceLanguage language) {
    const auto* found = std::ranges::find(translations, language, &Translation::language);
    return found == translations.end() ? japanese : *found;
}

bool hasChosenLanguage() {
    constexpr int none = -1;
    // The fallback -1 shows that nothing is stored. A damaged number is read as -1 too, and so
    // counts as no choice.
    return DataManager::getInstance().loadData(saved::mySelectLanguage().key, none) != none;
}

DeviceLanguage chosenLanguage() {
    // The stored number is a row of the table. Outside 0 to 3, `at` throws instead of reading past
    // the end; a negative number becomes a huge index and is caught as well.
    return translations.at(static_cast<std::size_t>(saved::mySelectLanguage().load())).language;
}

/// Only the Chinese follow the device: everybody else starts in Japanese.
DeviceLanguage languageBeforeChoice() {
    const DeviceLanguage device = engine::device().language;
    return device == DeviceLanguage::english ? japanese.language : translationFor(device).language;
}

}  // namespace

// Each initialiser uses the member before it, so the class must declare them in this order.
LocaleManager::LocaleManager()
    : specified(hasChosenLanguage()),
      language(specified ? chosenLanguage() : languageBeforeChoice()),
      document(loadDocument(language)) {}

std::string LocaleManager::getString(const std::string& key, const std::string& fallback) const {
    return getString(key, {}, fallback);
}

std::string LocaleManager::getString(const std::string& key, const std::vector<int>& indices,
                                     const std::string& fallback) const {
    // Without a fallback the key itself is shown.
    const std::string& otherwise = fallback.empty() ? key : fallback;
    const json::Value* value = json::member(document, key);
    if (!value) return otherwise;
    // The indices matter only for an array; a plain text ignores them.
    return value->IsArray() ? getStringFromArray(*value, indices, otherwise)
                            : json::asText(*value).value_or(otherwise);
}

std::string LocaleManager::getStringFromArray(const json::Value& value, const std::vector<int>& indices,
                                              const std::string& fallback) {
    const json::Value* element = &value;
    // Goes one level down per index: {2, 0} takes the third element, then its first. With no
    // indices the array itself is left, which is no text and gives the fallback.
    for (const int index : indices) {
        const auto position = static_cast<rapidjson::SizeType>(index);
        if (!element->IsArray() || index < 0 || position >= element->Size()) return fallback;
        element = &(*element)[position];
    }
    return json::asText(*element).value_or(fallback);
}

int LocaleManager::getStringArraySize(const std::string& key) const {
    const json::Value* value = json::member(document, key);
    return value && value->IsArray() ? static_cast<int>(value->Size()) : 0;
}

void LocaleManager::changeLanguage() {
    // Reads the choice from the store, so the new one must be saved before this call.
    document = loadDocument(chosenLanguage());
}

bool LocaleManager::setLanguage(DeviceLanguage newLanguage) {
    // Before a choice was stored, even the language in use is accepted, so that it gets saved.
    if (specified && newLanguage == language) return false;
    // A language without a row is mapped to Japanese, so the two differ and it is refused.
    if (translationFor(newLanguage).language != newLanguage) return false;
    language = newLanguage;
    DataManager::getInstance().saveData("KEY_LANGUAGE", static_cast<int>(language));
    document = loadDocument(language);
    return true;
}

json::Document LocaleManager::loadDocument(DeviceLanguage language) {
    const char* file = translationFor(language).file;
    // A file that does not parse gives a null document, in which every lookup takes its fallback.
    return json::parse(engine::files().read(engine::files().exists(file) ? file : japanese.file));
}

std::string LocaleManager::getLanguageString() const {
    return getString("TEXT_LANGUAGES", {translationFor(language).nameIndex}, {});
}

int LocaleManager::getRegion() const {
    return CommonFunction::getInstance().getRegion();
}

std::string LocaleManager::getRegionString() const {
    // A region outside the list gives the key as text.
    return getString("TEXT_REGIONS", {getRegion()}, {});
}

std::shared_ptr<engine::Sprite> LocaleManager::getSprite(const std::string& key, bool fromFrameCache) const {
    auto picture = getSpriteFrame(key, fromFrameCache);
    return picture ? std::make_shared<engine::Sprite>(std::move(picture)) : nullptr;
}

std::shared_ptr<engine::Picture> LocaleManager::getSpriteFrame(const std::string& key,
                                                               bool /*fromFrameCache*/) const {
    // The document holds the name of a picture file for the key, so each language can have its
    // own. The name is tested first, because it may be absent.
    const auto name = json::text(document, key);
    return name && engine::files().exists(*name) ? engine::Picture::load(*name) : nullptr;
}

}  // namespace tessaroune
