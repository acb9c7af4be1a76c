#pragma once

#include "engine/prefs/Prefs.h"

namespace game {

/// A number that lives only in the preferences store: every read asks it and every write stores at once.
/// Whatever is stored, it reads within its limits: `Stored<float> volume{"volume", 1, {0, 1}}`.
template <class T>
class Stored {
public:
    constexpr explicit Stored(const char* key, T fallback = 0, eng::Limits<T> limits = {})
        : key_(key), fallback_(fallback), limits_(limits) {}
    Stored(const Stored&) = delete;
    Stored& operator=(const Stored&) = delete;

    operator T() const {
        if constexpr (std::is_same_v<T, int>)
            return eng::Prefs::GetInt(key_, fallback_, limits_);
        else
            return eng::Prefs::GetFloat(key_, fallback_, limits_);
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
    eng::Limits<T> limits_;
};

}  // namespace game
