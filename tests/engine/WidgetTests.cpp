/*
 * Checks widgets from the outside: how pointer events find their object, and how joysticks, scroll
 * views, layouts and texts respond. Objects are built from JSON under one canvas, and gestures are
 * sent at them through the fixture's base class. `Recorder` turns the events into a string, so
 * that one comparison covers both which events came and their order. Layout results are read after
 * a step of the runtime.
 */
#include "engine/scene/Assembly.h"
#include "engine/scene/Screen.h"
#include "engine/widget/Joystick.h"
#include "engine/widget/Layout.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Text.h"
#include "tests/support/Gestures.h"

using namespace engine;

namespace {

/// Writes down the events it gets, one letter each.
struct Recorder : Component, IPressHandler, IClickHandler, IHoverHandler {
    void OnPointerEnter(const PointerEvent&) override { events += '('; }
    void OnPointerExit(const PointerEvent&) override { events += ')'; }
    void OnPointerDown(const PointerEvent&) override { events += 'd'; }
    void OnPointerUp(const PointerEvent&) override { events += 'u'; }
    void OnDrop(const PointerEvent&) override { events += 'o'; }
    void OnPointerClick(const PointerEvent&) override { events += 'c'; }
    std::string events;
};

class Widgets : public GestureTest {
protected:
    Widgets() { canvas.Add<Canvas>(); }

    /// `components` is a JSON map of classes and their settings.
    Object& Add(Object& parent, Vec2 size, const std::string& components = R"({"Graphic": {}})",
                const std::string& children = "[]") {
        const Value roots =
            Value::Parse(R"([{"name": "it", "components": )" + components + R"(, "children": )" + children + "}]");
        Assembly::BuildScene(roots, parent);
        // The new object is the last child, which also puts it in front of its earlier siblings.
        Object& object = *parent.Children().back();
        object.SetSize(size);
        return object;
    }

    // Holds for a pivot in the middle only, with y growing upwards.
    static Vec2 TopLeft(const Object& object) { return object.AnchoredPosition() + Vec2(-0.5f, 0.5f) * object.Size(); }

    Object& canvas = Object::Create("canvas");
};

TEST_F(Widgets, CanvasKeepsItsWidthAndGrowsTaller) {
    screen::SetDisplaySize({900, 2000});
    runtime.Step();
    EXPECT_EQ(canvas.Size(), Vec2(180, 400));
}

TEST_F(Widgets, EventsBubbleToTheNearestEnabledHandler) {
    auto& behind = Add(canvas, Vec2(100)).Add<Recorder>();
    Object& button = Add(canvas, Vec2(40));
    auto& front = button.Add<Recorder>();
    Object& icon = Add(button, Vec2(10));
    // A z scale of 0 leaves the object's matrix without an inverse in three dimensions, yet it
    // must still be hit.
    button.SetLocalScale({1, 1, 0});

    Tap(icon);
    // Enter, down, up, click, exit: the icon has no handler, so its parent gets them all.
    EXPECT_EQ(front.events, "(duc)");

    front.SetEnabled(false);
    Tap(icon);
    EXPECT_EQ(front.events, "(duc)");
    // Events climb to parents only. The icon still covers `behind`, which is a sibling of the
    // button and gets nothing.
    EXPECT_EQ(behind.events, "");
}

TEST_F(Widgets, ReleaseGoesToThePressedObjectAndClicksOnlyThere) {
    auto& behind = Add(canvas, Vec2(100)).Add<Recorder>();
    Object& button = Add(canvas, Vec2(20));
    auto& front = button.Add<Recorder>();

    Send(Type::Down, button);
    Send(Type::Move, button, {30, 0});
    Send(Type::Up, button, {30, 0});
    // At 30 the finger is outside the button, which reaches 10 from its middle, but inside
    // `behind`, which reaches 50. The pressed button still gets the release, without a click, and
    // the object below the finger gets the drop.
    EXPECT_EQ(front.events, "(d)u");
    EXPECT_EQ(behind.events, "(o)");
}

TEST_F(Widgets, MasksGroupsAndCanvasOrderDecideWhatIsHit) {
    Object& window = Add(canvas, Vec2(20), R"({"Mask": {}})");
    Object& wide = Add(window, Vec2(100));
    Add(Add(canvas, Vec2(100), R"({"AlphaGroup": {"hit": false}})"), Vec2(100));
    const auto hitAt = [&](Vec2 point) { return input::HitTest(Canvas::LocalToScreen(canvas, point)); };
    // The group is in front of the window and covers it, but lets the hit through.
    EXPECT_EQ(hitAt({5, 0}), &wide);
    // The wide child reaches this far, but the mask cuts it off at 10.
    EXPECT_EQ(hitAt({30, 0}), nullptr);

    auto& other = Object::Create("other").Add<Canvas>();
    Object& cover = Add(other.GetObject(), Vec2(100));
    EXPECT_EQ(hitAt({5, 0}), &cover);
    other.SetSortingOrder(-1);
    EXPECT_EQ(hitAt({5, 0}), &wide);
}

TEST_F(Widgets, JoystickFollowsItsOwnFingerWhileAnotherTaps) {
    Object& stick = Add(canvas, Vec2(50), R"({"Graphic": {}, "Joystick": {"range": 10}})", R"([{"name": "knob"}])");
    Object& button = Add(canvas, Vec2(20));
    button.SetAnchoredPosition({60, 0});
    auto& recorder = button.Add<Recorder>();
    const Joystick& joystick = *stick.Get<Joystick>();

    Send(Type::Down, stick, {}, 1);
    Send(Type::Move, stick, {0, 40}, 1);
    Tap(button);
    Tap(stick, {-10, 0});
    EXPECT_EQ(recorder.events, "(duc)");
    // The drag of 40 is held to the range of 10, so the direction has length 1. The taps, on the
    // stick as well, must not disturb it.
    EXPECT_NEAR(joystick.Direction().y, 1, 1e-4);

    stick.SetActive(false);
    EXPECT_EQ(joystick.Direction(), Vec2(0));
}

TEST_F(Widgets, ScrollDragCancelsTheClickGlidesAndStaysWithinItsEnds) {
    Object& view =
        Add(canvas, Vec2(100), R"({"ScrollView": {}})", R"([{"name": "content", "rect": [0,1,1,1,0,1,0,0,0,300]}])");
    // With the pivot at the top left, the wheel's {50, -50} below is the middle of the view.
    view.SetPivot({0, 1});
    Object& content = view.Get<ScrollView>()->Content();
    auto& row = Add(content, {100, 300}).Add<Recorder>();

    Send(Type::Down, view);
    for (const float y : {5, 10, 15, 20})
        Send(Type::Move, view, {0, y});
    EXPECT_NEAR(content.LocalPosition().y, 20, 0.01f);
    Send(Type::Up, view, {0, 20});
    // The drag scrolls, so the release brings no click.
    EXPECT_EQ(row.events, "(du)");
    runtime.Run(3);
    EXPECT_GT(content.LocalPosition().y, 40);

    input::Post({.type = Type::Wheel, .position = Canvas::LocalToScreen(view, {50, -50}), .wheel = {0, -99}});
    runtime.Step();
    // The end is where the content's bottom meets the view's: 300 - 100.
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 200);

    content.SetSizeDelta({0, 50});
    runtime.Run(1);
    // Content shorter than the view has nowhere to scroll and returns to the top.
    EXPECT_FLOAT_EQ(content.LocalPosition().y, 0);
}

TEST_F(Widgets, ColumnSkipsHiddenChildrenAndFollowsNestedText) {
    const char* fitted = R"({"Layout": {"column": 2, "padding": 5, "expand": true, "fit": "Height"}})";
    Object& box = Add(canvas, {100, 0}, fitted);
    Object& hidden = Add(box, Vec2(10));
    Text& text = *Add(Add(box, Vec2(0), fitted), Vec2(0), R"({"Text": {"fontSize": 8, "fit": "Height"}})").Get<Text>();
    Object& last = Add(box, Vec2(10));
    hidden.SetActive(false);
    runtime.Step();
    // Each of the two boxes takes a padding of 5 from both sides: 100 - 10 - 10 = 80.
    EXPECT_EQ(text.GetObject().Size(), Vec2(80, 10));
    // Padding 5, the nested box of 5 + 10 + 5 and a gap of 2 make 27. The hidden child takes
    // neither room nor a gap.
    EXPECT_EQ(TopLeft(last), Vec2(5, -27));

    text.SetText("one\ntwo\nthree");
    runtime.Step();
    // Three lines make the text 30 high and the nested box 40: 5 + 40 + 2 + 10 + 5 = 62.
    EXPECT_EQ(box.Size(), Vec2(100, 62));

    const uint32_t version = last.PlacementVersion();
    runtime.Run(0.1f);
    // A settled layout must not place its children anew every frame.
    EXPECT_EQ(last.PlacementVersion(), version);
}

TEST_F(Widgets, RowsShareOutTheirWidthAndGridsWrap) {
    Object& row = Add(canvas, {100, 20}, R"({"Layout": {"row": 4}})");
    Add(row, Vec2(10));
    Object& grown = Add(row, Vec2(10), R"({"LayoutItem": {"grow": 1}})");
    Add(row, Vec2(50), R"({"LayoutItem": {"ignore": true}})");
    Object& grid = Add(canvas, {34, 0}, R"({"Layout": {"grid": 10, "gap": 2, "fit": "Height"}})");
    for (int i = 0; i < 4; ++i)
        Add(grid, Vec2(1));
    runtime.Step();

    // What the fixed child and one gap leave: 100 - 10 - 4. The ignored child takes no part.
    EXPECT_EQ(grown.Size().x, 86);
    EXPECT_EQ(TopLeft(grown), Vec2(14, -5));
    // Three cells of 10 and two gaps of 2 fill the 34, so the fourth cell starts the second row.
    EXPECT_EQ(TopLeft(*grid.Children().back()), Vec2(0, -12));
    EXPECT_EQ(grid.Size().y, 22);
}

TEST_F(Widgets, TextShrinksToFitAndTellsWhenItStillOverflows) {
    Text& text = *Add(canvas, {40, 10}, R"({"Text": {"fontSize": 8, "wrap": false, "shrink": 5}})").Get<Text>();
    text.SetText("Twelve coins");
    // The preferred width is that of the full font size; the text fits only because it may shrink
    // to 5.
    EXPECT_GT(text.PreferredWidth(), 40);
    EXPECT_FALSE(text.Overflows());
    text.SetText("Far more than twelve coins");
    EXPECT_TRUE(text.Overflows());
}

} // namespace
