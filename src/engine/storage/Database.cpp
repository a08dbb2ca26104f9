#include "engine/storage/Database.h"

#include <sqlite3.h>

#include <vector>

namespace engine {
namespace {

/// Long enough for another program that is just reading the save.
constexpr int busyMilliseconds = 200;

std::string column(sqlite3_stmt* row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, index));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, index))) : "";
}

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

bool DatabaseError::isDamage() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

Database::Database(const std::filesystem::path& file, Opening opening)
    : connection_(nullptr, &sqlite3_close) {
    // SQLite would take a file of one byte for an empty database, and write over it.
    if (std::error_code missing; file_size(file, missing) == 1) {
        throw DatabaseError(SQLITE_NOTADB, sqlite3_errstr(SQLITE_NOTADB));
    }
    sqlite3* opened = nullptr;
    const int create = opening == Opening::orCreate ? SQLITE_OPEN_CREATE : 0;
    const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | create, nullptr);
    connection_.reset(opened);
    check(code);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    // A rollback journal, unlike a write-ahead log, leaves the whole save in the one file after every
    // commit, so that a player can copy it at any time. Keeping the journal spares a sync of the folder.
    run("PRAGMA journal_mode = PERSIST");
    run("PRAGMA synchronous = FULL");
}

Entries Database::readAll() {
    Entries entries;
    if (!step(prepare("SELECT 1 FROM sqlite_master"))) return entries;

    // Damage to the index alone would pass the reading below and then fail every commit.
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    if (step(verdict) && column(verdict.get(), 0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT, column(verdict.get(), 0));
    }
    // The game writes one table, keyed by `key`. Without that key every commit would add rows, a view
    // would refuse every commit, and a trigger would run on each of the game's writes.
    const Statement objects = prepare(
        "SELECT type || ' ' || lower(name) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    std::vector<std::string> found;
    while (step(objects)) found.push_back(column(objects.get(), 0));
    const Statement columns =
        prepare("SELECT lower(name) || ' ' || pk FROM pragma_table_info('entries') ORDER BY lower(name)");
    while (step(columns)) found.push_back(column(columns.get(), 0));
    if (found != std::vector<std::string>{"table entries", "key 1", "value 0"}) {
        throw DatabaseError(SQLITE_NOTADB, "its table of entries is not the game's");
    }
    const Statement rows = prepare("SELECT key, value FROM entries");
    while (step(rows)) entries[column(rows.get(), 0)] = column(rows.get(), 1);
    return entries;
}

void Database::write(const Entries& entries) {
    try {
        run("BEGIN IMMEDIATE");
        run("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        const Statement insert = prepare("INSERT OR REPLACE INTO entries(key, value) VALUES (?, ?)");
        for (const auto& [key, value] : entries) {
            check(bindText(insert.get(), 1, key));
            check(bindText(insert.get(), 2, value));
            step(insert);
            sqlite3_reset(insert.get());
        }
        run("COMMIT");
    } catch (const DatabaseError&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::move(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* suffix : {"-journal", "-wal", "-shm", ""}) {
        const std::filesystem::path file = from.string() + suffix;
        if (exists(file)) std::filesystem::rename(file, to.string() + suffix);
    }
}

Database::Statement Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

bool Database::step(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    check(code);
    return code == SQLITE_ROW;
}

void Database::run(const char* sql) {
    step(prepare(sql));
}

void Database::check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw DatabaseError(code, sqlite3_errmsg(connection_.get()));
}

}  // namespace engine
