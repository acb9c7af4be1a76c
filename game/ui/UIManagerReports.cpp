#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/BillsHandler.h"
#include "game/core/LevelUpManager.h"
#include "game/core/TimeManager.h"
#include "game/services/BBInitializer.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kPauseFade = 0.3f;

std::string Dollars(float amount) {
    return Format::Money(amount) + "$";
}

}  // namespace

void UIManager::PauseGame() {
    // The fade of a Resume just before would hide the panel while time stands still.
    resumeFade_.Kill();
    Show(PausePanel);
    tween::Fade(*PausePanel->GetComponent<CanvasGroup>(), 1, kPauseFade).From(0.f).SetUnscaled();
    Hide(PlayerCanvas);
    Time::SetTimeScale(0);
}

void UIManager::ResumeGame() {
    resumeFade_.Kill();
    resumeFade_ = tween::Fade(*PausePanel->GetComponent<CanvasGroup>(), 0, kPauseFade).SetUnscaled().OnComplete([this] {
        Hide(PausePanel);
    });
    Show(PlayerCanvas);
    ReleaseTime();
}

void UIManager::ReleaseTime() {
    // A level reached in the frame that another screen opened brings its own over it.
    const bool pausing = PausePanel->activeSelf() && !resumeFade_.IsActive();
    Time::SetTimeScale(pausing || DayEndPanel->activeSelf() || levelUpPanel->activeSelf() ? 0 : 1);
}

void UIManager::MainMenu() {
    Time::SetTimeScale(1);
    SceneManager::LoadScene("MainMenu");
}

void UIManager::SetDay(int day) {
    Prefs::SetInt("Day", day);
    UpdateDay();
}

void UIManager::UpdateDay() {
    ShowTerm(*dayText, "Day {}", {std::to_string(Day())});
}

void UIManager::NewDay() {
    const int ended = Day();
    SetDay(ended + 1);
    // The count stops at its last day, and so do the bills.
    if (Day() > ended) BillsHandler::instance->GenerateBill(ended);
}

Routine UIManager::ShowDayEndScreen(float wait) {
    const float profit = EarningPerDay - SpentPerDay;
    DayText->text = Format::TwoDigits(Day());
    CustomersText->text = std::to_string(CustomersPerDay);
    EarningsText->text = Dollars(EarningPerDay);
    SpentText->text = Dollars(SpentPerDay);
    ProfitText->color = ParseColor(profit < 0 ? "#FF4440" : "#53FF60");
    ProfitText->text = (profit < 0 ? "" : "+") + Dollars(profit);
    CustomersPerDay = 0;
    EarningPerDay = 0;
    SpentPerDay = 0;
    // Up at once when asked for without a wait, so that a second finger on End day finds it in the way.
    if (wait > 0) co_await WaitForSeconds(wait);
    Time::SetTimeScale(0);
    Show(DayEndPanel);
}

void UIManager::CloseDayScreen() {
    Hide(DayEndPanel);
    ReleaseTime();
    if (BBInitializer::DayEnd != 1) return;
    TimeManager::instance->IsDayCycleOn = true;
    Hide(EndDayBtn);
    NewDay();
    TimeManager::instance->ResetEvents();
    TimeManager::SetTimeOfDay(8.5f);
}

Routine UIManager::ShowLevelUpScreen() {
    // A gain that passes several levels starts one of these for each: the figures are taken now, for the level that
    // has just ended, and shown in turn.
    const int level = LevelUpManager::Level;
    const std::string customers = std::to_string(CustomersPerLevel);
    const std::string earnings = Dollars(EarningPerLevel);
    std::string news = static_cast<size_t>(level) < LicencesMsgs.size() ? LicencesMsgs[level] : "Coming Soon...";
    std::ranges::replace(news, '-', '\n');
    CustomersPerLevel = 0;
    EarningPerLevel = 0;
    const int turn = levelUpsStarted_++;
    co_await WaitForSeconds(3);
    // Not before the screens started earlier have been closed; nor during a cut-scene, where a report that stopped
    // the time could be neither seen nor closed.
    const auto due = [this, turn] { return levelUpsClosed_ == turn && MainCanvas->activeSelf(); };
    if (!due()) co_await WaitUntil(due);
    ShowTerm(*LevelText, "LEVEL {}", {Format::TwoDigits(level + 1)});
    LevelCustomersText->text = customers;
    LevelEarningsText->text = earnings;
    ShowTerm(*LicencesText, std::move(news));
    Show(levelUpPanel);
    Time::SetTimeScale(0);
}

void UIManager::CloseLevelUpScreen() {
    if (levelUpPanel->activeSelf()) ++levelUpsClosed_;
    Hide(levelUpPanel);
    ReleaseTime();
    // A lesson begun between two screens of one gain would be covered by the next.
    if (levelUpsClosed_ >= levelUpsStarted_) TutorialManager::instance->LevelUpClosed();
}

void UIManager::UpdateSatisfaction() {
    const float satisfaction = Satisfaction;
    SatisfySlider->SetValue(satisfaction);
    tempEmoji = emojis.at(satisfaction < 0.3f ? 0 : satisfaction < 0.7f ? 1 : 2);
    // A pulse that began in the middle of another would leave the face swollen.
    emojiPulse_.Kill();
    Emoji->transform().SetLocalScale(Vec3(1));
    emojiPulse_ = tween::Scale(Emoji->transform(), Vec3(0.2f), 1)
                      .SetRelative()
                      .SetEase(Ease::OutBack)
                      .SetLoops(2, LoopType::Yoyo)
                      .OnComplete([this] { Emoji->sprite = tempEmoji; });
}

void UIManager::CustomerSatisfied() {
    SfxManager::instance->Play(SfxManager::instance->happy);
    ChangeSatisfaction(0.02f, emojis.at(2));
}

void UIManager::CustomerUnSatisfied() {
    ChangeSatisfaction(-0.02f, emojis.at(0));
}

void UIManager::ChangeSatisfaction(float change, const Sprite& face) {
    Satisfaction = Clamp01(Satisfaction + change);
    Emoji->sprite = face;
    UpdateSatisfaction();
}

}  // namespace game
