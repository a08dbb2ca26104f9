#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Current.h"

namespace engine {

/// The player's save: texts by key, read from memory and kept in `settings.db`.
///
/// `flush` only marks what has been set so far. The engine commits everything flushed during one frame
/// or life-cycle call as one durable transaction, so a kill leaves the state before or after a step.
class KeyValueStore : public Current<KeyValueStore> {
public:
    /// Throws `std::runtime_error` when another copy of the game uses the folder, or when the folder
    /// cannot be made.
    explicit KeyValueStore(const std::filesystem::path& folder);
    ~KeyValueStore();

    /// A missing entry, or one that does not hold the type, reads as the fallback.
    std::string getString(std::string_view key, const std::string& fallback = {}) const;
    bool getBool(std::string_view key, bool fallback) const;
    int getInt(std::string_view key, int fallback) const;
    float getFloat(std::string_view key, float fallback) const;

    void setString(const std::string& key, const std::string& value);
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);

    void flush();

    /// Writes what has been flushed. After a failure the player is told once, the entries stay in
    /// memory, and a later call tries again.
    void commit();

private:
    class Database;
    class FolderLock;

    void open();
    void moveAside(const std::string& reason);
    void reportFailure(const std::string& reason);

    std::filesystem::path file_;
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Database> database_;
    std::map<std::string, std::string, std::less<>> entries_;
    std::set<std::string> unflushed_;
    std::map<std::string, std::string> uncommitted_;
    bool failing_ = false;
};

inline KeyValueStore& store() {
    return KeyValueStore::current();
}

}  // namespace engine
