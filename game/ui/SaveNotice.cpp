/*
 * Tells the player, through one shared banner, of an unreadable save at start and of failing saves
 * later.
 */
#include "game/ui/SaveNotice.h"

namespace game {

void SaveNotice::Start() {
    const std::filesystem::path& old = Prefs::Get().keptAside();
    if (old.empty()) return;
    Tell("Your saved game could not be read", "A new game begins. The old file was kept as {}.",
         old.filename().string());
}

void SaveNotice::Update() {
    // The store tries again twice a second; the player hears of it once.
    const std::string& error = Prefs::Get().saveError();
    // Passes only when failure begins or ends. With `failing_` false and an error present, false
    // == true fails and the banner appears; a changed reason during the same failure is not shown.
    if (failing_ == !error.empty()) return;
    failing_ = !failing_;
    if (!failing_) return Hide(banner);
    Tell("Your progress is not being saved",
         "Reason: {}. The game keeps trying; if you quit now, your latest progress is lost.", error);
}

void SaveNotice::Tell(std::string headline, std::string text, std::string detail) {
    ShowTerm(*title, std::move(headline));
    ShowTerm(*explanation, std::move(text), {std::move(detail)});
    Show(banner);
}

}  // namespace game
