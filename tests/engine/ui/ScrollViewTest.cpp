/*
 * Drives a scroll view with taps and drags, and judges by its offset and by the letters that the
 * pressed rows add to `clicks`.
 */
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace zv {
namespace {

/// Rows "a" to "t", 200 high, in a view from y = 500 to 1500.
class ScrollViewTest : public CanvasFixture {
 protected:
  ScrollViewTest() {
    view.Content().Add<Column>().SetFitContent();
    for (char name = 'a'; name <= 't'; ++name)
      AddButton(ui::Node(view.Content(), "Row", Place::TopRow(0, 200)), {name});
    LetButtonsAppear();
  }

  ScrollView& view = Box(canvas, {540, 1000}, {800, 1000}).Add<ScrollView>();
};

TEST_F(ScrollViewTest, TapsReachOnlyTheRowsThatShow) {
  // Twenty rows of 200 make 4000, less the 1000 in view.
  EXPECT_EQ(view.MaxOffset(), 3000);
  // A drag of only 10 still counts as a tap, here on row "a". The tap at 400 falls below the view,
  // where a clipped row lies.
  Drag({{540, 1400}, {540, 1410}});
  Tap({540, 400});
  view.ScrollToEnd();
  Tap({540, 600});
  EXPECT_EQ(clicks, "at");
}

TEST_F(ScrollViewTest, AFlingPressesNothingCoastsInStoppedTimeAndCanBeCaught) {
  Time::SetScale(0);
  Drag({{540, 600}, {540, 640}, {540, 680}, {540, 720}});
  const float released = view.Offset();
  EXPECT_GE(released, 120);
  Step(10);
  EXPECT_GT(view.Offset(), released + 100);

  // This touch stops the coasting and must not press the row under it.
  Tap({540, 1000});
  const float caught = view.Offset();
  Step(10);
  EXPECT_EQ(view.Offset(), caught);
  EXPECT_EQ(clicks, "");
}

TEST_F(ScrollViewTest, ResistsPastAnEndAndSpringsBack) {
  Down({540, 1400});
  Step();
  Move({540, 1000});
  Step(10);
  // The finger moved 400, but the content follows only part of the way.
  EXPECT_LT(view.Offset(), -50);
  EXPECT_GT(view.Offset(), -250);
  Up();
  StepSeconds(1);
  EXPECT_EQ(view.Offset(), 0);
}

}  // namespace
}  // namespace zv
