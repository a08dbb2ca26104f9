/*
 * Serves the save from a map in memory and writes changes to an SQLite file in batches. The
 * constructor reads the whole file once, and from then on the getters look only at `entries_`. A
 * changed value goes into `entries_` and `unflushed_`, `flush` moves it on to `uncommitted_`, and
 * a commit writes that batch. A value that has been set but not flushed can thus be read at once,
 * yet no commit writes it.
 */
#include "engine/storage/KeyValueStore.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// The whole text has to be the number: "12" gives 12, while "12px", " 12" and a number out of the
// type's range give nothing.
template <class Number>
std::optional<Number> wholeTextAs(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

// Counts up from 1, so an earlier damaged file keeps its name: beside "settings.db.damaged-1" the
// next one ends in "-2".
std::filesystem::path unusedNameBeside(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = format("%s.damaged-%d", file.c_str(), number);
        if (!exists(name)) return name;
    }
}

}  // namespace

// The lock is the first member, so the folder exists and is held before the file is looked at. It
// is also destroyed last, after the database has been closed.
KeyValueStore::KeyValueStore(const std::filesystem::path& folder)
    : lock_(folder), file_(absolute(folder) / "settings.db") {
    if (!exists(file_)) {
        // It may lead to a drive that is mounted later, where a new game would go over the save.
        if (is_symlink(symlink_status(file_))) {
            throw std::runtime_error(format("cannot read %s: it links to %s, which is missing", file_.c_str(),
                                            read_symlink(file_).c_str()));
        }
        // A new game makes no file yet. The first commit that has something to write does.
        return;
    }
    try {
        database_ = std::make_unique<Database>(file_, Database::Opening::existing);
        hasSave_ = true;
        entries_ = database_->readAll();
    } catch (const DatabaseError& error) {
        // A save that is merely out of reach is left alone: playing on without it would overwrite it.
        if (!error.isDamage())
            throw std::runtime_error(format("cannot read %s: %s", file_.c_str(), error.what()));
        log("%s is damaged: %s", file_.c_str(), error.what());
        moveAside();
    }
}

void KeyValueStore::moveAside() {
    // The connection has to be closed before its file is renamed.
    database_.reset();
    // Lets the next commit create a file under the old name.
    hasSave_ = false;
    const auto aside = unusedNameBeside(file_);
    Database::move(file_, aside);
    showMessage("The save could not be read",
                format("A new game has been started. The damaged file has been kept as\n%s", aside.c_str()));
}

std::string KeyValueStore::getString(std::string_view key, const std::string& fallback) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? fallback : found->second;
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    return fallback;
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return wholeTextAs<int>(getString(key)).value_or(fallback);
}

float KeyValueStore::getFloat(std::string_view key, float fallback) const {
    const float value = wholeTextAs<float>(getString(key)).value_or(fallback);
    // `from_chars` also reads "inf" and "nan", which are turned down here.
    return std::isfinite(value) ? value : fallback;
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = entries_.try_emplace(key, value);
    // `try_emplace` leaves an existing entry alone, so setting the same value again returns here
    // and causes no write.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    unflushed_[key] = value;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    setString(key, value ? "1" : "0");
}

void KeyValueStore::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    setString(key, formatReal(value, std::numeric_limits<float>::max_digits10));
}

void KeyValueStore::flush() {
    // A newer value replaces one still waiting under the same key, so a batch holds each key once.
    for (auto& [key, value] : unflushed_) uncommitted_[key] = std::move(value);
    unflushed_.clear();
}

void KeyValueStore::commit() {
    // Commits that follow a failure do nothing until the clock shows another value.
    if (failedAt_ && *failedAt_ == now()) return;
    commitBeforeClosing();
}

void KeyValueStore::commitBeforeClosing() {
    if (uncommitted_.empty()) return;
    try {
        // A save that has gone out of reach since is not replaced by the few entries of one commit.
        const auto opening = hasSave_ ? Database::Opening::existing : Database::Opening::orCreate;
        if (!database_) database_ = std::make_unique<Database>(file_, opening);
        database_->write(uncommitted_);
        hasSave_ = true;
        // Cleared only once the write has returned. A failed batch stays whole, and later flushes
        // are merged into it.
        uncommitted_.clear();
        failedAt_.reset();
    } catch (const DatabaseError& error) {
        // SQLite opens a file that it may not write read-only, and the connection stays so once the file
        // can be written. Each retry opens it afresh.
        database_.reset();
        // Later failures in a row only renew the time. A commit that succeeds clears it, after
        // which a new failure is reported again.
        if (!failedAt_) {
            log("cannot write %s: %s", file_.c_str(), error.what());
            showMessage(
                "Your progress could not be saved",
                format("%s: %s.\nIt is kept while the game runs, and saved as soon as that is possible.",
                       file_.c_str(), error.what()));
        }
        failedAt_ = now();
    }
}

}  // namespace engine
