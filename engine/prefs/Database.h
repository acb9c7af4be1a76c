#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), damaged(isDamage) {}
    /// The fault is in the file itself, not in the disk, the rights or another process.
    bool damaged;
};

/// An SQLite file, open for reading and writing. Every failure is a DatabaseError.
class Database {
public:
    using Value = std::variant<int, float, std::string>;

    /// A prepared statement; values only ever reach SQL through Bind.
    class Statement {
    public:
        Statement(Database& database, const char* sql);

        /// Parameters count from 1.
        Statement& Bind(int index, const Value& value);
        /// Steps to the next row; after the last one the statement is ready to run again.
        bool Step();
        /// Columns count from 0; null and blobs read as nothing.
        std::optional<Value> Column(int index) const;

    private:
        Database& database_;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    };

    explicit Database(const std::filesystem::path& file);

    void Execute(const char* sql);
    /// The text that a query of one row and one column gives; empty for anything else.
    std::string QueryText(const char* sql);
    /// Abandons the open transaction, if there is one.
    void Rollback() noexcept;

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace eng
