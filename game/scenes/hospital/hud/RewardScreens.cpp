/*
 * Builds the daily missions and the achievements from rewards.json. BuildRewards loads the file
 * and passes each half its data; each half makes a manager and its view on one object, links them,
 * and registers the row builder under a name the view keeps, with a scroll list as the place for
 * the rows. Both kinds of row start from MakeGoalRow and share the same icons. The tablet's
 * screens and buttons and the AchievementsPanel must exist beforehand, and goals below 1 are
 * refused with an exception.
 */
#include "engine/core/SceneManager.h"
#include "engine/platform/Assets.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Shapes.h"
#include "game/scenes/kit/ShopRow.h"
#include "game/store/AchievementsUI.h"
#include "game/store/DailyTasksUIManager.h"

namespace game {
namespace {

using namespace palette;
using Align = Text::Align;

const Color kDone = Rgb(0x1E8A4C);

// Like the other shapes here, a signed distance: below 0 inside, above 0 outside. std::min joins
// shapes, and std::max with a negated one cuts it out. At d = (0.7, 0) the head gives 0.3 - 0.34 =
// -0.04, inside, but the jaws cover that point, so -jaws is above 0 and it is cut away.
float Wrench(Vec2 p) {
    const Vec2 d = sprites::Diagonal(p);
    const float head = glm::distance(d, Vec2(0.4f, 0)) - 0.34f;
    const float jaws = sprites::Stroke(d, {0.45f, 0}, {1, 0}, 0.14f);
    return std::max(std::min(head, sprites::Stroke(d, {-0.62f, 0}, {0.2f, 0}, 0.13f)), -jaws);
}

float Broom(Vec2 p) {
    const Vec2 d = sprites::Diagonal(p);
    // Half the width is 0.1 - 0.38 * x, and x runs from -0.64 to -0.12, so the bristles narrow
    // from about 0.34 at the tip to 0.15 at the handle.
    const float bristles = std::max(std::abs(d.y) - 0.1f + d.x * 0.38f, std::abs(d.x + 0.38f) - 0.26f);
    return std::min(bristles, sprites::Stroke(d, {-0.1f, 0}, {0.78f, 0}, 0.07f));
}

float Fumes(Vec2 p) {
    const float sway = p.x - 0.1f * std::sin(p.y * 6);
    // The nested abs folds x so that one box appears three times, about sway = -0.4, 0 and 0.4.
    // The sine above bends all three alike.
    return sprites::Box({std::abs(std::abs(sway) - 0.2f) - 0.2f, p.y}, {0.08f, 0.56f}, 0.08f);
}

float Bin(Vec2 p) {
    const float body = std::max(std::abs(p.x) - 0.38f - p.y * 0.1f, std::abs(p.y + 0.18f) - 0.42f);
    // Mirrored by abs, so one stroke cuts two grooves.
    const float ribs = sprites::Stroke({std::abs(p.x), p.y}, {0.14f, -0.42f}, {0.16f, 0.08f}, 0.04f);
    return std::min({std::max(body, -ribs), sprites::Stroke(p, {-0.46f, 0.4f}, {0.46f, 0.4f}, 0.07f),
                     sprites::Stroke(p, {-0.12f, 0.53f}, {0.12f, 0.53f}, 0.07f)});
}

/// By TaskType, which AchievementType follows.
const std::vector<Sprite>& ChoreIcons() {
    // Drawn once, on the first call. A new TaskType needs its icon at the same position here.
    static const std::vector icons{sprites::TileIcon(kAmber, Wrench), sprites::TileIcon(kTeal, sprites::Person),
                                   sprites::TileIcon(kBlue, Broom),   sprites::TileIcon(kViolet, Fumes),
                                   sprites::TileIcon(kGreen, Bin),    sprites::GlyphIcon(kRed, "$")};
    return icons;
}

/// What the rows of missions and of achievements have in common.
struct GoalRow {
    Image &icon, &fill;
    Text &title, &progress;
};

GoalRow MakeGoalRow(GameObject& row, float barWidth) {
    row.AddComponent<RectTransform>();
    row.AddComponent<Image>().sprite = sprites::Panel();
    Image& icon = Picture("Icon", row, {kMidLeft, {16, 0}, Vec2(80)}, nullptr);
    Text& title = Label("Title", row, {kMidLeft, {112, 30}, {310, 30}}, "", 21, kInk, Align::Left);
    Image& fill = Bar("Progress", row, {kMidLeft, {112, -28}, {barWidth, 26}}, kGreen);
    // Hung on the bar's track rather than on the fill, so it is centred on the whole bar at any
    // progress.
    Text& progress = Label("ProgressText", *fill.gameObject().parent(), {}, "", 16);
    return {icon, fill, title, progress};
}

/// A reward's unit on a disc; returns the label for its amount.
Text& Reward(GameObject& parent, Vec2 offset, const char* unit, Color color) {
    Image& disc = Picture("Reward", parent, {kMidRight, offset - Vec2(78, 0), Vec2(32)}, sprites::Disc(), color);
    Label("Unit", disc.gameObject(), {}, unit, 15);
    return Label("Amount", parent, {kMidRight, offset, {72, 30}}, "", 19, kInk, Align::Left);
}

void BuildMissionRow(GameObject& object) {
    const GoalRow goal = MakeGoalRow(object, 600);
    auto& row = object.AddComponent<TaskUI>();
    row.icons = ChoreIcons();
    row.icon = &goal.icon;
    row.taskDescription = &goal.title;
    row.progressfill = &goal.fill;
    row.progressText = &goal.progress;
    row.cashText = &Reward(object, {-210, 20}, "$", kAmber);
    row.xpText = &Reward(object, {-210, -20}, "XP", kViolet);

    // Three faces share this spot, each covering the ones before it: In progress at the bottom,
    // then the claim button, then Claimed. The row gets no pointer to the first, which shows
    // whenever the other two are hidden.
    const Spot right{kMidRight, {-20, 0}, {170, 64}};
    Label("Caption", Card("Open", object, right, Rgb(0xE6F1F3)), {}, "In progress", 17, kSlate);
    row.claimBtn = &PushButton("claimBtn", object, right, "Claim", kGreen);
    row.progressIcon = &Picture("Claimed", object, right, sprites::Panel(), Rgb(0xD2F3DD));
    Label("Caption", row.progressIcon->gameObject(), {}, "✔ Claimed", 21, kDone);
}

void BuildAchievementRow(GameObject& object) {
    const GoalRow goal = MakeGoalRow(object, 190);
    auto& row = object.AddComponent<AchievementItem>();
    row.icons = ChoreIcons();
    row.icon = &goal.icon;
    row.Name = &goal.title;
    row.ProgressFill = &goal.fill;
    row.Progress = &goal.progress;
    row.Type = &Label("Type", object, {kMidLeft, {112, 3}, {200, 22}}, "", 15, kSlate, Align::Left);
    row.Type->bold = false;
    // Grouped under one object, so both rewards can be hidden at once; completedMark lies over the
    // same end of the row.
    row.reward = &Widget("Rewards", object);
    row.cash = &Reward(*row.reward, {-6, 20}, "$", kAmber);
    row.xp = &Reward(*row.reward, {-6, -20}, "XP", kViolet);
    row.completedMark = &Label("CompletedMark", object, {kMidRight, {-20, 0}, Vec2(80)}, "✔", 56, kDone).gameObject();

    // One metal per tier, so kTiers must not exceed three.
    const Color metals[] = {Rgb(0xC9803F), Rgb(0x94A5B2), Rgb(0xF2B705)};
    for (int tier = 0; tier < Achievement::kTiers; ++tier) {
        // Medals start at 312, 347 and 382, clear of the bar, which ends at 112 + 190 = 302.
        const Spot spot{kMidLeft, {312 + 35 * static_cast<float>(tier), -26}, Vec2(32)};
        GameObject& socket = Picture("Socket", object, spot, sprites::Disc(), Rgb(0xE6EEF1)).gameObject();
        row.Medals[tier] = &Picture("Medal", socket, {}, sprites::Disc(), metals[tier]).gameObject();
        Label("Star", *row.Medals[tier], {}, "★", 23);
    }
}

GameObject* Dot(const char* name, const Button& button) {
    GameObject& dot =
        Picture(name, button.gameObject(), {kTopLeft, {-8, 8}, Vec2(26)}, sprites::Disc(), kAmber).gameObject();
    Label("Caption", dot, {}, "!", 18);
    return Hidden(dot);
}

void BuildMissions(Hospital& hospital, const nlohmann::json& data) {
    const DailyMissionsManager::Rules rules{data.at("perDay"), data.at("leastGoal"), data.at("mostGoal"),
                                            data.at("cash"), data.at("xp")};
    // Checked before anything is created here: a leastGoal of 1 passes, 0 throws and leaves no
    // mission objects half built.
    if (rules.leastGoal < 1) throw std::invalid_argument("a mission's goal must be above 0");
    GameObject& object = GameObject::Create("DailyMissionsManager");
    auto& view = object.AddComponent<DailyTasksUIManager>();
    object.AddComponent<DailyMissionsManager>(rules).dailyTasksUIManager = &view;

    view.taskUIPrefab = "MissionRow";
    SceneManager::RegisterTemplate(view.taskUIPrefab, BuildMissionRow);
    GameObject& screen = *hospital.tablet.Screens[TabletHandler::kMissions];
    view.taskListContainer = &ScrollList("MissionList", screen, 1, 132).content->transform();
    view.NotificationDot = Dot("NotificationDot", *hospital.ui.TabletButton);
    view.tabDot = Dot("MissionsTabDot", *hospital.tablet.HeaderButtons[TabletHandler::kMissions]);
}

void BuildAchievements(Hospital& hospital, const nlohmann::json& data) {
    GameObject& object = GameObject::Create("AchievementManager");
    auto& view = object.AddComponent<AchievementsUI>();
    auto& manager = object.AddComponent<AchievementManager>();
    manager.achievementsUI = &view;
    for (const auto& entry : data.at("achievements")) {
        const Achievement achievement{Member<AchievementType>(entry, "name"), entry.at("titles"), entry.at("goals"),
                                      data.at("tierCash"), data.at("tierXp")};
        // The smallest goal decides: goals of 10, 0 and 50 throw because of the 0.
        if (std::ranges::min(achievement.levelRequirements) < 1)
            throw std::invalid_argument("an achievement's goals must be above 0");
        manager.achievements.push_back(achievement);
    }

    view.achievementPrefab = "AchievementRow";
    SceneManager::RegisterTemplate(view.achievementPrefab, BuildAchievementRow);
    GameObject& area = Widget("Achievements", BodyOf(*hospital.ui.AchievementsPanel), {kTop, {10, -80}, {1128, 392}});
    view.achievementPanel = &ScrollList("AchievementList", area, 2, 122).content->transform();
}

}  // namespace

void BuildRewards(Hospital& hospital) {
    const nlohmann::json data = Assets::LoadJson("rewards.json");
    BuildMissions(hospital, data.at("missions"));
    // Gets the whole document, as tierCash and tierXp stand beside the list and apply to every
    // achievement in it.
    BuildAchievements(hospital, data);
}

}  // namespace game
