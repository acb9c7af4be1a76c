#pragma once

#include <array>

#include "engine/platform/Localization.h"
#include "engine/prefs/Prefs.h"

namespace game {

/// The languages on offer, and the stored choice among them.
struct Language {
    /// As the localisation table names it.
    const char* name;
    /// As its speakers do.
    const char* caption;

    static const std::array<Language, 2> all;

    /// The chosen one's index; a stored name that is not on offer counts as the first.
    static int Current() {
        const auto stored = std::ranges::find(all, eng::Prefs::GetString("Language"), &Language::name);
        return stored == all.end() ? 0 : static_cast<int>(stored - all.begin());
    }
    static void Choose(int index) {
        eng::Prefs::SetString("Language", all.at(index).name);
        eng::Localization::SetLanguage(all.at(index).name);
    }
};

inline const std::array<Language, 2> Language::all{{{"English", "English"}, {"Spanish", "Español"}}};

}  // namespace game
