/*
 * Keeps values by key in memory and saves the changed ones to an SQLite file. The constructor
 * locks the folder and loads the rows into entries_, so the getters never touch the file. Write
 * queues a changed entry in dirty_ once, and Commit sends that queue in one transaction, called
 * from FlushIfDue, Flush and the destructor.
 */
#include "engine/prefs/Prefs.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace eng {
namespace {

// The value column has no type, so SQLite keeps integers, floats and texts apart.
constexpr const char* kSchema = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

}  // namespace

namespace fs = std::filesystem;

Prefs::Prefs(const fs::path& file) {
    if (file.empty()) return;
    // The lock comes first, since Open may move the file aside. A bare file name has no parent
    // path until it is made absolute.
    lock_.emplace(fs::absolute(file).parent_path());
    try {
        Open(file);
    } catch (const DatabaseError& error) {
        throw std::runtime_error(
            fmt::format("the saved game {} cannot be used ({}).\nIt was left as it is.\nCheck that the disk has room, "
                        "and that you may write to that file and its folder.",
                        file.string(), error.what()));
    }
}

// Members are destroyed in reverse order, so the database closes before the folder lock is
// released.
Prefs::~Prefs() {
    Commit();
}

void Prefs::Open(const fs::path& file) {
    try {
        Load(file);
    } catch (const DatabaseError& error) {
        if (!error.damaged) throw;
        KeepAside(file);
        Load(file);
    }
}

void Prefs::Load(const fs::path& file) {
    entries_.clear();
    database_.emplace(file);
    // Only the full check sees keys out of order, which is all that shows of a page written in the wrong place.
    if (database_->QueryText("PRAGMA integrity_check(1)") != "ok") throw DatabaseError("the file is damaged", true);
    // An empty schema means a new file. A further table or index would change the joined text and
    // fail the match.
    const std::string schema = database_->QueryText("SELECT group_concat(sql) FROM sqlite_master");
    if (!schema.empty() && schema != kSchema) throw DatabaseError("the file is not a saved game", true);

    database_->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (schema.empty()) database_->Execute(kSchema);
    // A TEXT column can still hold a blob, which would read as nothing; the cast makes the key
    // text.
    Database::Statement rows(*database_, "SELECT CAST(key AS TEXT), value FROM prefs");
    while (rows.Step())
        if (const auto key = rows.Column(0)) entries_[std::get<std::string>(*key)].value = rows.Column(1);
}

void Prefs::KeepAside(const fs::path& file) {
    // The connection must be closed before its files are renamed.
    database_.reset();
    int attempt = 0;
    do {
        keptAside_ = fmt::format("{}.unreadable-{}", file.string(), ++attempt);
    } while (fs::exists(keptAside_));
    // The log has to move with its database: left behind, it would lie beside the new file under
    // that file's name.
    for (const std::string suffix : {"", "-wal", "-shm"})
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, keptAside_.string() + suffix);
}

const Database::Value* Prefs::Find(std::string_view key) const {
    const auto found = entries_.find(key);
    // A deleted key keeps its entry, without a value, and reads as missing.
    return found != entries_.end() && found->second.value ? &*found->second.value : nullptr;
}

int Prefs::GetInt(std::string_view key, int fallback, Limits<int> limits) {
    const auto* value = std::get_if<int>(Get().Find(key));
    return value ? std::clamp(*value, limits.min, limits.max) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback, Limits<float> limits) {
    const auto* value = std::get_if<float>(Get().Find(key));
    // A clamp alone would let NaN through.
    return value && std::isfinite(*value) ? std::clamp(*value, limits.min, limits.max) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(Get().Find(key));
    return value ? *value : std::string(fallback);
}

void Prefs::Write(std::string_view key, std::optional<Database::Value> value) {
    auto found = entries_.find(key);
    if (found == entries_.end()) found = entries_.emplace(key, Entry{}).first;
    Entry& entry = found->second;
    // The type counts too: a stored int 1 and a float 1 differ.
    if (entry.value == value) return;
    entry.value = std::move(value);
    // Rehashing does not move the map's elements, so these pointers stay valid as keys are added.
    if (!std::exchange(entry.dirty, true)) dirty_.push_back(&*found);
}

void Prefs::FlushIfDue(double now) {
    if (now - lastFlush_ < 0.5) return;
    lastFlush_ = now;
    Commit();
}

bool Prefs::Commit() {
    if (!database_ || dirty_.empty()) return true;
    try {
        Database::Statement put(*database_, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
        Database::Statement erase(*database_, "DELETE FROM prefs WHERE key = ?");
        // Takes the write lock at once, so a busy database fails before any row is written.
        database_->Execute("BEGIN IMMEDIATE");
        for (const auto* item : dirty_) {
            const auto& [key, entry] = *item;
            (entry.value ? put.Bind(2, *entry.value) : erase).Bind(1, key).Step();
        }
        database_->Execute("COMMIT");
    } catch (const DatabaseError& error) {
        database_->Rollback();
        saveError_ = error.what();
        return false;
    }
    // Reached only after COMMIT; a failure leaves the flags and the queue whole for the next try.
    for (auto* item : dirty_) item->second.dirty = false;
    dirty_.clear();
    saveError_.clear();
    return true;
}

}  // namespace eng
