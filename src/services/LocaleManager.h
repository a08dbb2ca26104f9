#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Singleton.h"
#include "services/Json.h"

namespace engine {
class Picture;
class Sprite;
}  // namespace engine

namespace tessaroune {

/// Every text that the player reads, and every picture name that differs by language. Japanese stands in
/// for a language that was not chosen and for a document that is missing.
///
/// A lookup that finds no text gives `fallback`, or the key itself when that is empty.
class LocaleManager : public engine::Singleton<LocaleManager> {
public:
    /// Loads the stored choice of language, or else the device's.
    LocaleManager();

    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    /// Enters nested arrays by each index in turn. A key that holds a plain text ignores the indices.
    std::string getString(const std::string& key, const std::vector<int>& indices,
                          const std::string& fallback) const;

    static std::string getStringFromArray(const json::Value& value, const std::vector<int>& indices,
                                          const std::string& fallback);

    /// 0 for a key that holds no array.
    int getStringArraySize(const std::string& key) const;

    /// Loads the document of the stored choice. `getLanguage` and `isSpecified` keep their answers.
    void changeLanguage();

    /// False for a language without a document, and for the chosen one that is already in force.
    bool setLanguage(engine::DeviceLanguage newLanguage);

    static json::Document loadDocument(engine::DeviceLanguage language);

    engine::DeviceLanguage getLanguage() const { return language; }
    /// The language came from the player's choice, not from the device.
    bool isSpecified() const { return specified; }
    std::string getLanguageString() const;

    /// 0 Japan, 1 China, 2 elsewhere.
    int getRegion() const;
    std::string getRegionString() const;

    /// The picture that a key names; null when the key or the picture is missing. The engine has one
    /// cache for all pictures, so `fromFrameCache` makes no difference.
    std::shared_ptr<engine::Sprite> getSprite(const std::string& key, bool fromFrameCache = false) const;
    std::shared_ptr<engine::Picture> getSpriteFrame(const std::string& key,
                                                    bool fromFrameCache = false) const;

private:
    bool specified = false;
    engine::DeviceLanguage language = engine::DeviceLanguage::japanese;
    json::Document document;
};

inline std::string LocalizedString(const std::string& key, const std::string& fallback = {}) {
    return LocaleManager::getInstance().getString(key, fallback);
}

/// The text at `indices` of the key's nested arrays, or the key itself.
inline std::string LocalizedStringAt(const std::string& key, const std::vector<int>& indices) {
    return LocaleManager::getInstance().getString(key, indices, {});
}

}  // namespace tessaroune
