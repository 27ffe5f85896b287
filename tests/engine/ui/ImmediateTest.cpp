/*
 * Drives the immediate-mode controls through simulated touches and keys. The tests add a function
 * to the pass that declares the controls anew each time it runs; they then step frames and read
 * what the function noted in local variables captured by reference. The last test needs no pass:
 * it asks a text object directly which link lies under a point.
 */
#include "engine/ui/Immediate.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace zv {
namespace {

using ImmediateTest = CanvasFixture;

TEST_F(ImmediateTest, ARepeatingButtonActsOnThePressAndAgainWhileHeld) {
  int acts = 0;
  Immediate::Pass().Add([&](Immediate& gui) {
    if (gui.RepeatButton({{400, 400}, {600, 600}}, "T+")) ++acts;
  });
  LetButtonsAppear();
  Down({500, 500});
  Step(2);
  EXPECT_EQ(acts, 1);
  // Stops 0.05 s short of the first repeat; the next wait makes up that time and adds five
  // intervals. Seven acts would be the ideal count, and asking for five leaves room for frame
  // rounding.
  StepSeconds(Immediate::kRepeatDelay - 0.05);
  EXPECT_EQ(acts, 1) << "before the first repeat";
  StepSeconds(0.05 + Immediate::kRepeatInterval * 5);
  EXPECT_GE(acts, 5);
  Up();
  const int released = acts;
  StepSeconds(1);
  EXPECT_EQ(acts, released);
}

TEST_F(ImmediateTest, ATextFieldTakesTypingAndFollowsItsText) {
  std::string text = "AD_";
  std::vector<std::string> changes;
  Immediate::Pass().Add([&](Immediate& gui) {
    if (gui.TextField({{100, 400}, {900, 520}}, text)) changes.push_back(text);
  });
  LetButtonsAppear();
  Tap({500, 460});
  Step();
  Type("x");
  Step(2);
  // Both keys come before the next step, so "AD_x" loses two letters at once and the field reports
  // a single change, to "AD".
  PressKey(platform::EditKey::Backspace);
  PressKey(platform::EditKey::Backspace);
  Step(2);
  EXPECT_EQ(changes, (std::vector<std::string>{"AD_x", "AD"}));
  text = "set";
  Step(2);
  EXPECT_EQ(changes.size(), 2u) << "a change from outside is no typing";
}

TEST_F(ImmediateTest, AScrollAreaClipsItsContentAndTellsWhatIsInView) {
  Bounds2D visible;
  int taps = 0;
  Immediate::Pass().Add([&](Immediate& gui) {
    // Content coordinates count up from the bottom. The area shows 1000 of 3000 and starts at the
    // top, so 2000 to 3000 is in view.
    gui.ScrollArea({{0, 500}, {1080, 1500}}, 3000, [&](Immediate& content, const Bounds2D& inView) {
      visible = inView;
      if (content.Button({{100, 2800}, {500, 2950}}, "Top")) ++taps;
      content.Label({{100, 100}, {500, 200}}, "Bottom");
    });
  });
  LetButtonsAppear();
  Step();
  EXPECT_FLOAT_EQ(visible.max.y, 3000);
  EXPECT_FLOAT_EQ(visible.min.y, 2000);
  // The top button lies at 1500 - 200 + 75 on the screen.
  Tap({300, 1375});
  Step();
  EXPECT_EQ(taps, 1);
  Down({540, 900});
  for (int i = 1; i <= 6; ++i) {
    Move({540, 900 + 50.0f * i});
    Step();
  }
  // Resting before the release keeps the drag from turning into a fling. Six moves of 50 should
  // then shift the view by about 300.
  StepSeconds(0.3);
  Up();
  StepSeconds(0.5);
  EXPECT_NEAR(visible.max.y, 3000 - 300, 40);
  EXPECT_NEAR(visible.Size().y, 1000, 0.01);
}

TEST_F(ImmediateTest, AScrollAreasBarShowsWhichPartIsInView) {
  // The pass reads this by reference, so the test can shrink the content later.
  float contentHeight = 3000;
  Immediate::Pass().Add([&](Immediate& gui) {
    gui.ScrollArea(
        {{0, 500}, {1080, 1500}}, contentHeight, [](Immediate&, const Bounds2D&) {}, 54);
  });
  Step(2);
  const auto thumb = [] { return Scene::Root().Find("Immediate/Item2")->Get<Rect>()->ScreenBounds(); };
  const GameObject* bar = Scene::Root().Find("Immediate/Item2");
  ASSERT_TRUE(bar && bar->IsActiveInScene());
  EXPECT_NEAR(thumb().max.y, 1500, 0.5);
  // The thumb takes the same share of the bar as the view takes of the content: 1000 / 3000 of
  // 1000, about 333.
  EXPECT_NEAR(thumb().Size().y, 1000.0f / 3, 0.5);
  EXPECT_NEAR(thumb().min.x, 1080 - 54, 0.5);
  // Three drags of 720 make 2160, more than the 2000 there is to scroll.
  for (int drag = 0; drag < 3; ++drag) {
    Down({540, 700});
    for (int i = 1; i <= 6; ++i) {
      Move({540, 700 + 120.0f * i});
      Step();
    }
    StepSeconds(0.3);
    Up();
    StepSeconds(1);
  }
  EXPECT_NEAR(thumb().min.y, 500, 0.5) << "at the end of the content";
  contentHeight = 800;
  Step(2);
  EXPECT_FALSE(Scene::Root().Find("Immediate/Item1")->IsActiveInScene()) << "no bar while everything is in view";
}

TEST_F(ImmediateTest, ALinkIsFoundUnderItsOwnLettersOnly) {
  Text& text = ui::Node(canvas, "Text", Place::BottomLeft({540, 1000}, {1000, 100}))
                   .Add<Text>("See <link=\"https://example.org/a\">this page</link> or <link=b>that</link>.", 48);
  // One unwrapped line at its full size keeps the words at steady fractions of the ink's width.
  text.SetWrap(false).SetShrinkToFit(false).SetAlign(Align::Left);
  Step();
  const Bounds2D ink = text.InkBounds();
  // Turns the text's own coordinates, in which the ink is measured, into screen coordinates.
  const Vec2 origin = text.GetRect().ScreenBounds().min - text.GetRect().Bounds().min;
  const auto at = [&](float fraction) {
    return text.LinkAt(origin + Vec2(ink.min.x + ink.Size().x * fraction, ink.Center().y));
  };
  EXPECT_EQ(at(0.02f), std::nullopt) << "\"See\"";
  EXPECT_EQ(at(0.3f), "https://example.org/a");
  EXPECT_EQ(at(0.68f), std::nullopt) << "\"or\"";
  EXPECT_EQ(at(0.85f), "b");
  EXPECT_EQ(text.LinkAt(origin + Vec2(ink.Center().x * 0.6f, ink.max.y + 200)), std::nullopt);
}

}  // namespace
}  // namespace zv
