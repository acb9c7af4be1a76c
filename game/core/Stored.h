#pragma once

#include "engine/prefs/Prefs.h"

namespace game {

/// A number that lives only in the preferences store: every read asks it and every write stores at once.
template <class T>
class Stored {
public:
    constexpr explicit Stored(const char* key, T fallback = 0) : key_(key), fallback_(fallback) {}
    Stored(const Stored&) = delete;
    Stored& operator=(const Stored&) = delete;

    operator T() const {
        if constexpr (std::is_same_v<T, int>)
            return eng::Prefs::GetInt(key_, fallback_);
        else
            return eng::Prefs::GetFloat(key_, fallback_);
    }
    Stored& operator=(T value) {
        if constexpr (std::is_same_v<T, int>)
            eng::Prefs::SetInt(key_, value);
        else
            eng::Prefs::SetFloat(key_, value);
        return *this;
    }
    Stored& operator+=(T amount) { return *this = *this + amount; }
    Stored& operator-=(T amount) { return *this = *this - amount; }

private:
    const char* key_;
    T fallback_;
};

}  // namespace game
