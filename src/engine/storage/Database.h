#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using Entries = std::map<std::string, std::string, std::less<>>;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    /// The file's content is at fault, and not the disk, the permissions or another program.
    bool isDamage() const;

private:
    int code_;
};

/// An SQLite file with the one table `entries`. Every operation throws `DatabaseError`.
class Database {
public:
    enum class Opening { orCreate, existing };

    explicit Database(const std::filesystem::path& file, Opening opening = Opening::orCreate);

    /// Writes nothing, so it also works on a full disk.
    Entries readAll();

    /// All of them or none, and on the disk when it returns.
    void write(const Entries& entries);

    /// Renames a closed database together with its journal.
    static void move(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const char* sql);
    bool step(const Statement& statement);
    void run(const char* sql);
    void check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
