#pragma once

#include <string>

#include "engine/core/Singleton.h"
#include "services/Json.h"

namespace tessaroune {

enum class StorageMode {
    Local = 0,     ///< One entry per key in the engine's store.
    Cloud = 1,     ///< One document in a saved-games slot. Loading gives the defaults.
    Database = 2,  ///< Nothing is stored.
};

/// The settings store. A value is turned into text, enciphered, written under its plain key and flushed.
/// Saves of other builds are read with it, so the format must not change.
///
/// The entries of the conversations and the screens are listed in `SaveKeys.h`.
class DataManager : public engine::Singleton<DataManager> {
public:
    void setStorageMode(StorageMode mode) { storageMode = mode; }

    void saveData(const std::string& key, const std::string& value, bool encipher = true);
    void saveData(const std::string& key, const char* value, bool encipher = true);
    void saveData(const std::string& key, int value, bool encipher = true);
    /// Keeps 7 significant digits.
    void saveData(const std::string& key, float value, bool encipher = true);
    /// Keeps 16 significant digits.
    void saveData(const std::string& key, double value, bool encipher = true);
    void saveData(const std::string& key, bool value, bool encipher = true);

    /// A key that holds nothing gives the fallback. A damaged entry gives the empty text, -1, 0 or true,
    /// by type.
    std::string loadData(const std::string& key, const std::string& fallback, bool encipher = true) const;
    std::string loadData(const std::string& key, const char* fallback, bool encipher = true) const;
    int loadData(const std::string& key, int fallback, bool encipher = true) const;
    float loadData(const std::string& key, float fallback, bool encipher = true) const;
    double loadData(const std::string& key, double fallback, bool encipher = true) const;
    bool loadData(const std::string& key, bool fallback, bool encipher = true) const;

    // Texts, in the mode in force or in one given mode.

    void saveDataSwitch(const std::string& key, const std::string& text, bool encipher = true);
    void saveDataLocal(const std::string& key, const std::string& text, bool encipher = true);
    void saveDataCloud(const std::string& key, const std::string& text);
    void saveDataDatabase(const std::string& /*key*/, const std::string& /*text*/) {}

    std::string loadDataSwitch(const std::string& key, const std::string& fallback,
                               bool encipher = true) const;
    std::string loadDataLocal(const std::string& key, const std::string& fallback,
                              bool encipher = true) const;
    std::string loadDataCloud(const std::string& /*key*/, const std::string& /*fallback*/) const {
        return {};
    }
    std::string loadDataDatabase(const std::string& /*key*/, const std::string& /*fallback*/) const {
        return {};
    }

    // What the game services report.

    void onSaveGameData(bool /*success*/) {}
    /// Replaces the cloud document, unless the text is not a JSON object.
    void onLoadGameData(const std::string& text);

private:
    StorageMode storageMode = StorageMode::Local;
    json::Document cloudDocument{rapidjson::kObjectType};
};

}  // namespace tessaroune
