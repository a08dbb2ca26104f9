#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Current.h"
#include "engine/storage/Database.h"
#include "engine/storage/FolderLock.h"

namespace engine {

/// The player's save: texts by key, read from memory and kept in `settings.db`.
///
/// `flush` only marks what has been set so far. The engine commits everything flushed during one frame
/// or life-cycle call as one durable transaction, so a kill leaves the state before or after a step.
class KeyValueStore : public Current<KeyValueStore> {
public:
    /// A file that is no readable database is moved aside, and the player is told where it is. Throws
    /// `std::runtime_error` when another copy of the game uses the folder, or when the folder or a save
    /// in it cannot be reached, a link that leads nowhere included.
    explicit KeyValueStore(const std::filesystem::path& folder);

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
    /// memory, and they are tried again once a second.
    void commit();

    /// The same, without waiting for the next second.
    void commitBeforeClosing();

private:
    void moveAside();

    FolderLock lock_;
    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    /// The file holds a save, which no new one may replace.
    bool hasSave_ = false;
    Entries entries_;
    Entries unflushed_;
    Entries uncommitted_;
    std::optional<std::int64_t> failedAt_;
};

inline KeyValueStore& store() {
    return KeyValueStore::current();
}

}  // namespace engine
