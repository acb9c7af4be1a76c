/*
 * Checks the services around the game: number and date formats, window placement, translation, key
 * axes, the record of service calls, sound without a device, limbs and timelines. The first two
 * groups call plain functions and need no engine. The others use the fixture's engine, and the two
 * on service calls replace it with one that writes to a temporary folder, so that they can read
 * the files back.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Format.h"
#include "engine/platform/Window.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"

using namespace eng;

namespace {

TEST(Formats, WriteNumbersTheWayTheDisplayShowsThem) {
    // Money pads the whole part to two digits, with the sign not counted: -3 gives -03.00. An
    // amount that rounds to zero loses its minus, so -0.001 gives 00.00, and 0.125 rounds up to
    // 00.13.
    const std::pair<std::string, const char*> cases[] = {
        {Format::Money(5), "05.00"},      {Format::Money(-3), "-03.00"},     {Format::Money(1234.5f), "1234.50"},
        {Format::Money(0.125f), "00.13"}, {Format::Money(-0.001f), "00.00"}, {Format::TwoDigits(3), "03"},
        {Format::TwoDigits(123), "123"},  {Format::TwoDigits(-3), "-03"},    {Format::General(25), "25"},
        {Format::General(2.5f), "2.5"},   {Format::General(0.1f), "0.1"},    {Format::General(1250000), "1250000"},
        {Format::General(-0.f), "0"}};
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Windows, OpenAsWantedWhereTheyFitAndOtherwiseFillTheScreenCentred) {
    using Area = Window::Area;
    const glm::ivec2 wanted{1280, 720};
    // The opened area excludes the borders, whose first pair is left and top and second right and
    // bottom. On 1920x1080 a top border of 30 leaves (1080 - 30 - 720) / 2 = 165 above the frame,
    // so the content starts at 165 + 30 = 195. Where 1024x573 is usable from y = 27, borders of 37
    // and 2 leave 573 - 39 = 534, starting at 27 + 37 = 64.
    const struct {
        Area usable;
        Window::Borders borders;
        Area opened;
    } cases[] = {
        {{{0, 0}, {1920, 1080}}, {}, {{320, 180}, {1280, 720}}},
        {{{0, 0}, {1280, 720}}, {}, {{0, 0}, {1280, 720}}},
        {{{0, 0}, {800, 600}}, {}, {{0, 0}, {800, 600}}},
        {{{0, 0}, {1024, 600}}, {}, {{0, 0}, {1024, 600}}},
        {{{0, 0}, {1366, 768}}, {}, {{43, 24}, {1280, 720}}},
        // A second screen to the right, and a desktop with a panel along the top.
        {{{1920, 0}, {1280, 1024}}, {}, {{1920, 152}, {1280, 720}}},
        {{{0, 27}, {1024, 573}}, {}, {{0, 27}, {1024, 573}}},
        // The window's own title bar and edges fit too.
        {{{0, 27}, {1024, 573}}, {{2, 37}, {2, 2}}, {{2, 64}, {1020, 534}}},
        {{{0, 0}, {1920, 1080}}, {{0, 30}, {0, 0}}, {{320, 195}, {1280, 720}}},
    };
    for (const auto& [usable, borders, opened] : cases) {
        const Area fit = Window::Fit(wanted, usable, borders);
        EXPECT_EQ(fit.position, opened.position) << "on " << usable.size.x << "x" << usable.size.y;
        EXPECT_EQ(fit.size, opened.size) << "on " << usable.size.x << "x" << usable.size.y;
    }
}

using Platform = EngineTest;

TEST_F(Platform, TermsFallBackToEnglishAndThenToThemselves) {
    Localization::Load({{"hi", {{"English", "Hello"}, {"German", "Hallo"}}}, {"bye", {{"English", "Goodbye"}}}});
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::Translate("hi"), "Hallo");
    // This term has no German text, so the English one is used. An unknown term comes back
    // unchanged.
    EXPECT_EQ(Localization::Translate("bye"), "Goodbye");
    EXPECT_EQ(Localization::Translate("huh"), "huh");
}

TEST_F(Platform, OppositeKeysCancelOnAnAxis) {
    SetKey(Key::Left, true);
    SetKey(Key::W, true);
    EXPECT_EQ(Vec2(Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")), Vec2(-1, 1));
    // Left and D belong to different key pairs but feed the same axis, so -1 and 1 add up to 0.
    SetKey(Key::D, true);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    // W is still held, but its press came earlier, so it no longer counts as just pressed.
    EXPECT_TRUE(Input::GetKeyDown(Key::D) && !Input::GetKeyDown(Key::W));
}

TEST_F(Platform, ServiceCallsAreWrittenAsJsonLines) {
    const TempDir dir;
    // Replaces the fixture's engine, so that the calls below go to a file in this folder.
    engine.emplace(clock, EngineOptions{.dataDir = dir.path});
    Haptics::Get().Pop();
    // The quotes and the line break have to be escaped in the file. A raw line break would cut the
    // record in two, and parsing the halves would throw.
    LinkHandler::Get().Open("a \"quoted\"\nlink");
    EXPECT_EQ(RecordingServices::calls().size(), 2);

    std::ifstream file(dir.path / "services.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]["call"], "haptics.pop");
    EXPECT_EQ(lines[1]["arguments"]["link"], "a \"quoted\"\nlink");
}

TEST_F(Platform, TheRecordOfServiceCallsStaysBoundedAndKeepsTheNewest) {
    const TempDir dir;
    engine.emplace(clock, EngineOptions{.dataDir = dir.path});
    // With the pop that follows, this makes one call more than the record may hold, so an old one
    // has to go while the newest stays.
    for (size_t i = 0; i < RecordingServices::kMostCalls; ++i) LinkHandler::Get().Open(std::string(60, 'x'));
    Haptics::Get().Pop();
    EXPECT_LE(RecordingServices::calls().size(), RecordingServices::kMostCalls);
    EXPECT_EQ(RecordingServices::calls().back().name, "haptics.pop");
    // The lines are spread over a current and an older file. Asking for the size of a missing file
    // throws, so this also shows that both exist.
    for (const char* file : {"services.jsonl", "services.jsonl.old"})
        EXPECT_LT(std::filesystem::file_size(dir.path / file), RecordingServices::kMostBytes + 200) << file;
}

TEST_F(Platform, DatesHaveOneTextFormAndNothingElseParses) {
    using namespace std::chrono;
    // Local time is 90 minutes ahead: 23:05:09 becomes 00:35:09 on the next day, which is 29
    // February because 2024 is a leap year.
    DateTime::Set(sys_days(2024y / February / 28) + 23h + 5min + 9s, 90min);
    EXPECT_EQ(DateTime::ToText(DateTime::UtcNow()), "2024-02-28 23:05:09");
    EXPECT_EQ(DateTime::ToText(DateTime::Now()), "2024-02-29 00:35:09");
    EXPECT_EQ(DateTime::ParseLocal("2024-02-29 00:35:09"), DateTime::Now());
    // The refused texts include a day that 2023 lacks, hour 24, a month without its zero, trailing
    // text, another order, and a minus sign filling out the month's two places.
    for (const char* text : {"", "2023-02-29 00:00:00", "2024-02-28 24:00:00", "2024-2-28 23:05:09",
                             "2024-02-28 23:05:09 PM", "28/02/2024 23:05:09", "2024--2-28 23:05:09"})
        EXPECT_FALSE(DateTime::ParseUtc(text)) << text;
}

TEST_F(Platform, WithoutASoundDeviceSourcesStillPlayForTheLengthOfTheirClips) {
    const auto clip = std::make_shared<AudioClip>(AudioClip{"beep", 0.5f});
    auto& source = GameObject::Create("source").AddComponent<AudioSource>(clip, true);
    source.PlayOneShot(clip);
    // The source loops, yet a one-shot ends with its clip, within a frame and a half of 0.5
    // seconds. Play does loop: it is still going after 2 seconds, four times the clip's length.
    EXPECT_NEAR(WaitFor([&] { return !source.isPlaying(); }), 0.5, 1.5 * kFrame);
    source.Play();
    Wait(2);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
}

using Animating = EngineTest;

TEST_F(Animating, ALimbReachesItsGoalAndLetsGoAgain) {
    GameObject& shoulder = GameObject::Create("shoulder");
    GameObject& elbow = GameObject::Create("elbow", &shoulder);
    GameObject& hand = GameObject::Create("hand", &elbow);
    elbow.transform().SetLocalPosition({0, -0.3f, 0});
    hand.transform().SetLocalPosition({0, -0.3f, 0});
    auto& animator = GameObject::Create("body").AddComponent<Animator>();
    // Puts the joints back to their rest pose, so the reach has to be applied on top of it. Once
    // the weight is 0, the arm hangs straight again at -0.3 - 0.3 = -0.6.
    animator.controller = [&](Animator&, float) {
        for (GameObject* joint : {&shoulder, &elbow}) joint->transform().SetLocalRotation({});
    };
    animator.SetLimb(IKGoal::RightHand, {&shoulder.transform(), &elbow.transform(), &hand.transform()});
    // The goal is about 0.37 from the shoulder, within the arm's full length of 0.6, so the hand
    // can reach it exactly.
    animator.SetIKPosition(IKGoal::RightHand, {0.2f, 0.1f, 0.3f});
    animator.SetIKPositionWeight(IKGoal::RightHand, 1);
    Wait(0.5f);
    EXPECT_THAT(hand.transform().position(), IsNear(Vec3(0.2f, 0.1f, 0.3f), 1e-3));
    animator.SetIKPositionWeight(IKGoal::RightHand, 0);
    Wait(0.5f);
    EXPECT_THAT(hand.transform().position(), IsNear(Vec3(0, -0.6f, 0), 1e-3));
}

TEST_F(Animating, ATimelinePlaysEachTimeItIsShown) {
    float progress = -1;
    GameObject& scene = GameObject::Create("cut-scene");
    scene.SetActive(false);
    // Added while the object is inactive, so playing starts only when it is shown. One second of
    // two gives 0.5, and past the end the value rests at 1. The second showing has to begin from
    // the start again to give 0.5.
    scene.AddComponent<Timeline>(2.f, [&](float t) { progress = t; });
    for (int showing = 0; showing < 2; ++showing) {
        scene.SetActive(true);
        Wait(1);
        EXPECT_NEAR(progress, 0.5, 0.01);
        Wait(2);
        EXPECT_EQ(progress, 1);
        scene.SetActive(false);
    }
}

}  // namespace
