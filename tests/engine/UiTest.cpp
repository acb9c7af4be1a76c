/*
 * Drives widgets with simulated touches, keys and text, and checks what they report and where they
 * are drawn. The fixture puts a canvas in the scene, and its helpers add panels to it that can be
 * hit by name. Clicks are written to a shared log string, so one comparison covers both which
 * listeners ran and in what order. The text cases paint a label into a mesh and measure its bounds
 * instead of going through touches.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Painter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Typewriter.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

struct Ui : EngineTest {
    // The canvas member is declared further down but is already initialised when this body runs.
    Ui() { canvas.AddComponent<Canvas>(); }

    // Without a parent the panel goes straight onto the canvas, where panels of the same size lie
    // exactly over one another. The Image is made a raycast target so that touches can hit the
    // panel.
    GameObject& Panel(const std::string& name, Vec2 size = {200, 100}, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name, parent ? parent : &canvas);
        object.AddComponent<RectTransform>().sizeDelta = size;
        object.AddComponent<Image>().raycastTarget = true;
        return object;
    }
    /// A button that notes its name in `log` when clicked.
    Button& Logging(const std::string& name, GameObject* parent = nullptr) {
        auto& button = Panel(name, {200, 100}, parent).AddComponent<Button>();
        // The name is captured by value, because the parameter may be gone by the time of a click.
        button.onClick.AddPersistent([this, name] { log += name; });
        return button;
    }

    GameObject& canvas = GameObject::Create("canvas");
    std::string log;
};

TEST_F(Ui, ClearingListenersKeepsTheScenesOwn) {
    Button& button = Logging("a");
    button.onClick.Add([&] { log += "1"; });
    Tap("a");
    button.onClick.RemoveAllListeners();
    Tap("a");
    // The first tap runs both listeners. RemoveAllListeners drops the one from Add and leaves the
    // persistent one.
    EXPECT_EQ(log, "a1a");
}

TEST_F(Ui, ListenersMayLeaveDuringADispatchAndEndWithTheirOwner) {
    Button& button = Logging("a");
    // The lambda refers to the token it is about to be stored in. That works because the token is
    // read only on a click, after the assignment.
    const Token once = button.onClick.Add([&] {
        button.onClick.Remove(once);
        log += "1";
    });
    button.onClick.Add(&GameObject::Create("owner"), [&] { log += "2"; });
    Tap("a");
    Tap("a");
    Destroy(&Named("owner"));
    Tap("a");
    // The first tap runs all three listeners, the second lacks the one that removed itself, and
    // the third also lacks the one whose owner was destroyed. Removal during the dispatch must not
    // skip the listener that follows.
    EXPECT_EQ(log, "a12a2a");
}

TEST_F(Ui, TheTopmostWidgetTakesThePress) {
    Logging("a");
    // Made later in the same place, "b" covers "a", so a tap at the centre of "a" lands on "b".
    Button& top = Logging("b");
    Tap("a");
    // A button that is not interactable still takes the press, so this tap logs nothing. Only
    // blocksRaycasts = false lets it through to "a".
    top.interactable = false;
    Tap("a");
    EXPECT_EQ(log, "b");
    top.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Tap("a");
    EXPECT_EQ(log, "ba");
}

TEST_F(Ui, AClickNeedsTheFingerToLiftOverTheButton) {
    Logging("a");
    Press("a");
    // The button reaches 100 from its centre, so the finger lifts well outside it.
    DragBy({300, 0});
    Release();
    Press("a");
    Release(0, TouchPhase::Canceled);
    EXPECT_EQ(log, "");

    // Both phases are queued before a frame runs, so the press and the lift have to be handled in
    // order rather than only the latest state.
    Input::PushTouch(0, TouchPhase::Began, CenterOf("a"));
    Input::PushTouch(0, TouchPhase::Ended, CenterOf("a"));
    Step(2);
    EXPECT_EQ(log, "a") << "a tap shorter than a frame";
}

TEST_F(Ui, AHoldEndsEvenWhenItsWidgetHidItself) {
    auto& trigger = Panel("hold").AddComponent<EventTrigger>();
    // The widget is inactive by the time the finger lifts, so the release must go to whatever took
    // the press and not to what is under the finger now.
    trigger.pointerDown.Add([&](const auto&) { trigger.gameObject().SetActive(false); });
    trigger.pointerUp.Add([&](const auto&) { log += "up"; });
    Press("hold", 1);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(1));
    Press(Vec2(5, 5), 2);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(2));
    Release(1);
    EXPECT_EQ(log, "up");
}

TEST_F(Ui, AnchorsAndTheCanvasScalePlaceAWidget) {
    auto& rect = *Panel("corner").GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
    rect.anchoredPosition = {-10, -20};
    Application::SetScreenSize({2560, 1600});
    // The canvas scale is 2 here, so the offsets of 10 and 20 become 20 and 40 pixels: 2560 - 20
    // and 1600 - 40.
    EXPECT_EQ(rect.screenRect().max, Vec2(2540, 1560));
    EXPECT_EQ(rect.screenRect().size(), Vec2(400, 200));
}

TEST_F(Ui, ASliderFollowsADragAndCanBeSetQuietly) {
    auto& slider = Panel("slider").AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float value) { heard.push_back(value); });
    slider.SetValueWithoutNotify(0.1f);
    Press("slider");
    DragBy({50, 0});
    DragBy({500, 0});
    // The press in the middle gives 0.5, 50 of the 200 width adds 0.25, and the long drag stops at
    // 1. The quiet 0.1 is missing from the list.
    EXPECT_THAT(heard, testing::ElementsAre(0.5f, 0.75f, 1));
}

TEST_F(Ui, DraggingARowScrollsItsListInsteadOfClicking) {
    GameObject& list = Panel("list", {200, 200});
    GameObject& content = Panel("content", {200, 0}, &list);
    auto& rect = *content.GetComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
    list.AddComponent<ScrollView>().content = &rect;
    content.AddComponent<GridLayout>().cellSize = {200, 100};
    for (const char* name : {"a", "b", "c"}) Logging(name, &content);
    // Lets the layout place the rows before they are touched.
    Step();

    Tap("c");
    EXPECT_EQ(log, "") << "clipped away";
    Press("b");
    DragBy({0, 120});
    Release();
    // Three rows of 100 in a list 200 high leave 100 to scroll, so the drag of 120 stops there.
    // The same drag must not click "b".
    EXPECT_EQ(rect.anchoredPosition.y, 100);
    Tap("c");
    EXPECT_EQ(log, "c");
}

TEST_F(Ui, ToggleTextFieldAndColourPickerReportWhatThePlayerDid) {
    auto& toggle = Panel("toggle").AddComponent<Toggle>();
    Tap("toggle");
    EXPECT_TRUE(toggle.isOn());

    Color picked{};
    Panel("picker").AddComponent<ColorPicker>().onColorPicked.Add([&](Color color) { picked = color; });
    Tap("picker");
    // The tap lands in the middle of the picker, and cyan is halfway round the hues, at 180 of 360
    // degrees.
    EXPECT_THAT(picked, IsNear(Color(0, 1, 1, 1), 0.01));

    auto& field = Panel("field").AddComponent<InputField>();
    field.characterLimit = 4;
    field.onEndEdit.Add([&](const std::string& text) { log = text; });
    Tap("field");
    Input::PushText("Cäfés");
    Step();
    SetKey(Key::Backspace, true);
    SetKey(Key::Return, true);
    // The limit counts characters, not bytes: "Cäfé" fits although it takes six bytes in UTF-8.
    // Backspace then removes the whole two-byte "é". Cutting at four bytes would have left "Cä" in
    // the end.
    EXPECT_EQ(log, "Cäf");
}

TEST_F(Ui, LongTextWrapsInsideItsRectangle) {
    GameObject& label = GameObject::Create("label", &canvas);
    auto& rect = label.AddComponent<RectTransform>();
    rect.sizeDelta = {150, 200};
    label.AddComponent<Text>().text = "All our rooms are busy, please wait";
    Font font;
    Painter painter(font);
    painter.Paint(Canvas::VisibleGraphics().at(0));

    const Bounds ink = painter.mesh()->bounds;
    EXPECT_TRUE(rect.screenRect().Contains(ink.min) && rect.screenRect().Contains(ink.max));
    // The ink has to be taller than 55, which shows that the text went onto further lines instead
    // of being cut or squeezed.
    EXPECT_GT(ink.size().y, 55);
}

TEST_F(Ui, ALabelTellsWhereItsLettersAreDrawn) {
    GameObject& label = GameObject::Create("label", &canvas);
    label.AddComponent<RectTransform>().sizeDelta = {150, 200};
    auto& text = label.AddComponent<Text>();
    text.text = "All our rooms are busy, please wait";
    Font font;
    Painter painter(font);
    const Canvas::Item item = Canvas::VisibleGraphics().at(0);
    painter.Paint(item);
    // SetOut gets the same painter and placement as the painting, so its layout can be compared
    // with the mesh.
    const Text::Layout layout = text.SetOut(painter, item.placement);

    const Bounds drawn = painter.mesh()->bounds;
    EXPECT_EQ(layout.lines.size(), 3);
    EXPECT_NEAR(layout.ink.min.x, drawn.min.x, 2);
    EXPECT_NEAR(layout.ink.max.x, drawn.max.x, 2);
    // Only the last line's tails hang below, and only leading lies above the capitals.
    EXPECT_NEAR(layout.ink.min.y, drawn.min.y, 0.3f * text.fontSize);
    EXPECT_NEAR(layout.ink.max.y, drawn.max.y, 0.3f * text.fontSize);
}

TEST_F(Ui, TypingShowsWholeLettersAndKeepsPaceAtAnyFrameRate) {
    const std::string line = "¿Está aquí? Sí";
    for (const double fps : {30.0, 144.0}) {
        clock.step = 1 / fps;
        GameObject& label = GameObject::Create("label", &canvas);
        auto& text = label.AddComponent<Text>();
        GameObject::Create("host").AddComponent<Component>().StartCoroutine(TypeOut(&text, line, 1));
        std::set<std::string> shown;
        float seconds = 0;
        for (; text.text != line; seconds += static_cast<float>(clock.step)) {
            // Stops the loop if the line never completes.
            ASSERT_LT(seconds, 2) << fps;
            shown.insert(text.text);
            Step();
        }
        // The first letter shows at once, so the last comes one letter's share before the second is up.
        EXPECT_NEAR(seconds, 1 - 1.f / 14, 0.04) << fps;
        // Counts the characters shown and compares with the same number taken from the full line.
        // Half of a two-byte letter such as "á" would fail.
        for (const std::string& part : shown) EXPECT_EQ(part, FirstCharacters(line, DecodeUtf8(part).size())) << fps;
    }
}

TEST_F(Ui, ALineIsAsLongInCanvasUnitsOnEveryScreen) {
    GameObject& label = GameObject::Create("label", &canvas);
    label.AddComponent<RectTransform>().sizeDelta = {400, 40};
    auto& text = label.AddComponent<Text>();
    text.text = "Rent for day";
    text.alignment = Text::Align::Left;
    text.fontSize = 20;
    Font font;
    std::vector<float> widths;
    // Scales of 1, 0.625 (where 20 px is 12.5) and 1.5.
    for (const glm::ivec2& screen : {glm::ivec2(1280, 720), glm::ivec2(800, 600), glm::ivec2(1920, 1080)}) {
        Application::SetScreenSize(screen);
        Painter painter(font);
        painter.Paint(Canvas::VisibleGraphics().at(0));
        // Dividing by the scale turns pixels back into canvas units, the only measure in which the
        // three screens can be compared.
        widths.push_back(painter.mesh()->bounds.size().x / canvas.GetComponent<Canvas>()->scaleFactor());
    }
    EXPECT_THAT(widths, testing::Each(testing::FloatNear(widths[0], widths[0] * 0.02f)));
}

}  // namespace
