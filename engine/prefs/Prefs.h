#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/prefs/Database.h"
#include "engine/prefs/FolderLock.h"

namespace eng {

/// The range of a stored number. The default one leaves room to add two such numbers without overflow.
template <class T>
struct Limits {
    T min = -1'000'000'000;
    T max = 1'000'000'000;
};

/// The game's only persistence: values by key, read from memory and committed to one SQLite file.
class Prefs : public Service<Prefs> {
public:
    /// An empty path stores nothing. A damaged or foreign file is kept aside and a new one begun.
    /// Throws, leaving the file as it is, when it cannot be used just now.
    explicit Prefs(const std::filesystem::path& file);
    ~Prefs();

    /// A missing key, one that holds another type and a float that is not finite read as the default.
    /// A number outside its limits reads as the nearer limit.
    static int GetInt(std::string_view key, int fallback = 0, Limits<int> limits = {});
    static float GetFloat(std::string_view key, float fallback = 0, Limits<float> limits = {});
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value) { Get().Write(key, value); }
    static void SetFloat(std::string_view key, float value) { Get().Write(key, value); }
    static void SetString(std::string_view key, std::string value) { Get().Write(key, std::move(value)); }
    static bool HasKey(std::string_view key) { return Get().Find(key) != nullptr; }
    static void DeleteKey(std::string_view key) { Get().Write(key, std::nullopt); }
    /// Commits the changes in one transaction. On failure it returns false and they wait for the next flush.
    static bool Flush() { return Get().Commit(); }

    /// Called every frame with the real time; flushes twice a second.
    void FlushIfDue(double now);
    /// Where an unreadable file was moved at start-up; empty when all was well.
    const std::filesystem::path& keptAside() const { return keptAside_; }
    /// Why the last flush failed; empty while saving works.
    const std::string& saveError() const { return saveError_; }

private:
    struct Entry {
        std::optional<Database::Value> value;
        bool dirty = false;
    };
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Entries = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

    void Open(const std::filesystem::path& file);
    void Load(const std::filesystem::path& file);
    void KeepAside(const std::filesystem::path& file);
    const Database::Value* Find(std::string_view key) const;
    void Write(std::string_view key, std::optional<Database::Value> value);
    bool Commit();

    std::optional<FolderLock> lock_;
    std::optional<Database> database_;
    Entries entries_;
    std::vector<Entries::value_type*> dirty_;
    std::filesystem::path keptAside_;
    std::string saveError_;
    double lastFlush_ = 0;
};

}  // namespace eng
