/*
 * Wraps an SQLite connection and its prepared statements. Result codes pass through Check, which
 * turns failures into DatabaseError and marks those that suggest a damaged file; Rollback alone
 * ignores its result. A Statement is bound, stepped and read by column, and must be gone before
 * its Database, because sqlite3_close refuses while statements remain.
 */
#include "engine/prefs/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>

namespace eng {

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands back a connection even when opening fails. It is stored before the
    // check, which reads the message from it and may throw.
    connection_.reset(connection);
    Check(result);
    // SQLite quietly falls back to reading when it may not write, so this fails now and not at the
    // first change.
    if (sqlite3_db_readonly(connection, "main") == 1) throw DatabaseError("the file is read-only", false);
    sqlite3_busy_timeout(connection, 250);
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

std::string Database::QueryText(const char* sql) {
    Statement query(*this, sql);
    const auto value = query.Step() ? query.Column(0) : std::nullopt;
    // No row, a NULL and a number all give an empty text.
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : "";
}

void Database::Rollback() noexcept {
    // The result is ignored because SQLite may have rolled back by itself after an error, and a
    // second rollback then fails.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    // Our statements are fixed, so a plain error means that the file is not what they were written for.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    const int cause = result == SQLITE_IOERR ? sqlite3_system_errno(connection_.get()) : 0;
    throw DatabaseError(cause ? std::generic_category().message(cause) : sqlite3_errmsg(connection_.get()), damaged);
}

Database::Statement::Statement(Database& database, const char* sql)
    : database_(database), statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    database.Check(sqlite3_prepare_v2(database.connection_.get(), sql, -1, &statement, nullptr));
    statement_.reset(statement);
}

// Parameters count from 1, while Column counts from 0.
Database::Statement& Database::Statement::Bind(int index, const Value& value) {
    if (const auto* integer = std::get_if<int>(&value)) {
        database_.Check(sqlite3_bind_int(statement_.get(), index, *integer));
    } else if (const auto* real = std::get_if<float>(&value)) {
        database_.Check(sqlite3_bind_double(statement_.get(), index, *real));
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive this call.
        database_.Check(
            sqlite3_bind_text(statement_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    return *this;
}

bool Database::Statement::Step() {
    if (sqlite3_step(statement_.get()) == SQLITE_ROW) return true;
    // The reset also readies the statement for another run with its bindings kept.
    database_.Check(sqlite3_reset(statement_.get()));  // repeats the step's error, if it had one
    return false;
}

std::optional<Database::Value> Database::Statement::Column(int index) const {
    sqlite3_stmt* statement = statement_.get();
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_INTEGER:
            // Larger numbers stop at the limits: 3,000,000,000 reads as 2,147,483,647.
            return static_cast<int>(std::clamp<int64_t>(sqlite3_column_int64(statement, index), INT_MIN, INT_MAX));
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(statement, index));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            // The byte count is asked for after the text, so it measures the UTF-8 form, and
            // embedded zeros survive.
            return std::string(text, sqlite3_column_bytes(statement, index));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace eng
