/*
 * Saves and loads single values by key, each as text. The typed overloads only convert;
 * saveDataSwitch and loadDataSwitch then choose the place by the storage mode. Local entries go to
 * the key-value store, enciphered if asked, while cloud entries gather in one JSON document that
 * is sent whole. Loading reads an entry in local mode only and otherwise answers the fallback. A
 * value must be loaded with the same type and the same `encipher` flag it was saved with.
 */
#include "services/DataManager.h"

#include "engine/core/Strings.h"
#include "engine/plugins/Plugins.h"
#include "engine/storage/KeyValueStore.h"
#include "services/DataEncryptor.h"
#include "services/ReleaseConfig.h"

namespace tessaroune {
namespace {

using engine::formatReal;
using engine::leadingReal;

// Saving and loading pass the same digit count to formatReal, so a fallback takes the same text
// form as a stored value.
constexpr int floatDigits = 7;
constexpr int doubleDigits = 16;
constexpr int unreadableInt = -1;
constexpr const char* cloudSlot = "TestCloud";

// Text that is no number gives -1, not the caller's fallback, which stands in only for a missing
// entry.
int textToInt(std::string_view text) {
    return engine::leadingInt(text).value_or(unreadableInt);
}

const std::string& cipherKey() {
    // Saving and loading must see the same key; entries written under another one no longer yield
    // their text.
    return ReleaseConfig::getInstance().cipherKey;
}

}  // namespace

void DataManager::saveData(const std::string& key, const std::string& value, bool encipher) {
    saveDataSwitch(key, value, encipher);
}

// Without this overload a string literal would pick the bool one, since C++ prefers turning a
// pointer into a bool to building a std::string. The pointer must not be null.
void DataManager::saveData(const std::string& key, const char* value, bool encipher) {
    saveDataSwitch(key, value, encipher);
}

void DataManager::saveData(const std::string& key, int value, bool encipher) {
    saveDataSwitch(key, std::to_string(value), encipher);
}

void DataManager::saveData(const std::string& key, float value, bool encipher) {
    saveDataSwitch(key, formatReal(value, floatDigits), encipher);
}

void DataManager::saveData(const std::string& key, double value, bool encipher) {
    saveDataSwitch(key, formatReal(value, doubleDigits), encipher);
}

void DataManager::saveData(const std::string& key, bool value, bool encipher) {
    // Stored as "1" or "0" through the int overload, which the bool loader reads back.
    saveData(key, value ? 1 : 0, encipher);
}

std::string DataManager::loadData(const std::string& key, const std::string& fallback, bool encipher) const {
    return loadDataSwitch(key, fallback, encipher);
}

std::string DataManager::loadData(const std::string& key, const char* fallback, bool encipher) const {
    return loadDataSwitch(key, fallback, encipher);
}

int DataManager::loadData(const std::string& key, int fallback, bool encipher) const {
    return textToInt(loadDataSwitch(key, std::to_string(fallback), encipher));
}

float DataManager::loadData(const std::string& key, float fallback, bool encipher) const {
    return leadingReal<float>(loadDataSwitch(key, formatReal(fallback, floatDigits), encipher));
}

double DataManager::loadData(const std::string& key, double fallback, bool encipher) const {
    return leadingReal<double>(loadDataSwitch(key, formatReal(fallback, doubleDigits), encipher));
}

bool DataManager::loadData(const std::string& key, bool fallback, bool encipher) const {
    // Anything but 0 is true, and that includes the -1 for unreadable text: an entry that
    // deciphers to nothing loads as true even if the fallback is false.
    return loadData(key, fallback ? 1 : 0, encipher) != 0;
}

void DataManager::saveDataSwitch(const std::string& key, const std::string& text, bool encipher) {
    switch (storageMode) {
        case StorageMode::Local:
            return saveDataLocal(key, text, encipher);
        case StorageMode::Cloud:
            // The flag is not passed on here; enciphering belongs to local entries.
            return saveDataCloud(key, text);
        case StorageMode::Database:
            return saveDataDatabase(key, text);
    }
}

void DataManager::saveDataLocal(const std::string& key, const std::string& text, bool encipher) {
    engine::store().setString(key, encipher ? DataEncryptor::getInstance().encrypt(text, cipherKey()) : text);
    // Flushed after every value, so a save does not depend on a later one to be written out.
    engine::store().flush();
}

void DataManager::saveDataCloud(const std::string& key, const std::string& text) {
    auto& allocator = cloudDocument.GetAllocator();
    // Given the allocator, RapidJSON copies the characters into the document, which outlives the
    // caller's strings.
    json::Value name(key.data(), static_cast<rapidjson::SizeType>(key.size()), allocator);
    json::Value value(text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator);
    // AddMember does not look for an existing name, so without this search a second save would
    // leave the key in the document twice. FindMember needs the document to be an object.
    if (const auto member = cloudDocument.FindMember(name); member != cloudDocument.MemberEnd()) {
        // Assigning a RapidJSON value moves it, so `value` is null afterwards and must not be used
        // again.
        member->value = value;
    } else {
        cloudDocument.AddMember(name, value, allocator);
    }
    // The slot receives the whole document each time, with every key gathered so far, not just the
    // changed one.
    engine::plugins().saveGame(cloudSlot, json::write(cloudDocument));
}

std::string DataManager::loadDataSwitch(const std::string& key, const std::string& fallback,
                                        bool encipher) const {
    return storageMode == StorageMode::Local ? loadDataLocal(key, fallback, encipher) : fallback;
}

std::string DataManager::loadDataLocal(const std::string& key, const std::string& fallback,
                                       bool encipher) const {
    std::string entry = engine::store().getString(key, fallback);
    // A missing key gives back the fallback, which was never enciphered; deciphering it would lose
    // it. An entry whose stored text equals the fallback is likewise returned as it stands.
    if (!encipher || entry == fallback) return entry;
    return DataEncryptor::getInstance().decrypt(entry, cipherKey());
}

void DataManager::onLoadGameData(const std::string& text) {
    json::Document loaded = json::parse(text);
    // The text is parsed aside, so damaged text or anything but an object leaves the present
    // document alone and keeps it an object for saveDataCloud. A good one replaces it entirely:
    // keys saved earlier but absent from the loaded text are gone. Swap exchanges the allocators
    // too, so the values stay with the memory that holds them.
    if (loaded.IsObject()) cloudDocument.Swap(loaded);
}

}  // namespace tessaroune
