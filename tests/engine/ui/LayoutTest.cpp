/*
 * Checks where layouts put their children by comparing screen edges with worked-out numbers, on a
 * canvas 1080 wide and at first 1920 high. Some checks follow a change directly and others step a
 * frame first.
 */
#include "engine/ui/Areas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace zv {
namespace {

using LayoutTest = CanvasFixture;

/// Left, bottom, right and top on the screen.
std::array<float, 4> Edges(GameObject& object) {
  // Rounding lets the tests compare whole numbers exactly.
  const Bounds2D bounds = ui::RectOf(object).ScreenBounds();
  return {std::round(bounds.min.x), std::round(bounds.min.y), std::round(bounds.max.x), std::round(bounds.max.y)};
}
using Box4 = std::array<float, 4>;

TEST_F(LayoutTest, PlacesHoldWithoutAFrameAndFollowTheirParent) {
  GameObject& card = ui::Node(canvas, "Card", Place::Top({0, -200}, {960, 260}).WithPivot({0, 1}));
  GameObject& inner = ui::Node(card.AddChild("Holder"), "Inner", Place::Fill({10, 20, 30, 40}));
  EXPECT_EQ(Edges(card), (Box4{60, 1590, 1020, 1850}));
  EXPECT_EQ(Edges(inner), (Box4{70, 1610, 990, 1810}));
  // The pivot is the top left corner, so the card keeps its left edge at 60 and its top at 1850
  // and now ends at 560 and 1750. The insets of 10, 20, 30 and 40 then give the inner edges.
  ui::RectOf(card).SetSize({500, 100});
  EXPECT_EQ(Edges(inner), (Box4{70, 1770, 530, 1810}));
}

TEST_F(LayoutTest, FollowsTheWindowAndItsSafeArea) {
  GameObject& safe = ui::Node(canvas, "Safe").Add<SafeArea>().Object();
  GameObject& row = ui::Node(safe, "Row", Place::TopRow(-50, 100, 60));
  EXPECT_EQ(Edges(row), (Box4{60, 1820, 1020, 1920}));
  // The canvas stays 1080 wide, so one window unit is two canvas units: the height becomes 2340,
  // and the insets take 80 off the top and 40 off the bottom.
  Platform().GetWindow().Resize({.width = 540, .height = 1170, .insetTop = 40, .insetBottom = 20});
  Step();
  EXPECT_EQ(Edges(safe), (Box4{0, 40, 1080, 2260}));
  EXPECT_EQ(Edges(row), (Box4{60, 2160, 1020, 2260}));
}

TEST_F(LayoutTest, AColumnGrowsWithItsTextAndClosesGaps) {
  GameObject& column = ui::Node(canvas, "Column", Place::Top({0, 0}, {400, 0}).WithPivot({0.5f, 1}));
  column.Add<Column>(10).SetPadding(20).SetStretch().SetFitContent();
  Text& text = ui::Node(column, "Text", Place::Center({0, 0})).Add<Text>("One", 80).SetFitContent(false, true);
  GameObject& last = ui::Node(column, "Last", Place::Center({50, 50}));
  ui::Node(column, "Backdrop").Add<IgnoreLayout>();
  EXPECT_EQ(Edges(last), (Box4{360, 1740, 720, 1790}));

  // The text wraps to a second line and grows from 100 to 200, so the column's bottom edge moves
  // down by 100.
  text.SetText("One and another");
  EXPECT_EQ(Edges(column), (Box4{340, 1620, 740, 1920}));
  EXPECT_EQ(Edges(*column.Find("Backdrop")), Edges(column));
  // A hidden child gives up its gap too: the last one moves up to 1920 - 20 = 1900.
  text.Object().SetActive(false);
  EXPECT_EQ(Edges(last), (Box4{360, 1850, 720, 1900}));
}

TEST_F(LayoutTest, RowsShareSpareRoomAndGridsWrap) {
  GameObject& row = Box(canvas, {500, 100}, {1000, 200});
  row.Add<Row>(20);
  GameObject& fixed = ui::Node(row, "Fixed", Place::Center({100, 100}));
  // The flexible child gets what is left: 1000 - 100 - 20 = 880.
  GameObject& rest = ui::Node(row, "Rest", Place::Center({0, 50})).Add<Flexible>().Object();
  EXPECT_EQ(Edges(rest), (Box4{120, 75, 1000, 125}));
  rest.SetSiblingIndex(0);
  Step();
  EXPECT_EQ(Edges(fixed), (Box4{900, 50, 1000, 150}));

  GameObject& grid = Box(canvas, {500, 500}, {1000, 1000});
  grid.Add<Grid>(2, Vec2(100), Vec2(20));
  for (int i = 0; i < 3; ++i) ui::Node(grid, "Cell", Place::Center({0, 0}));
  // The third cell starts the second row: its top is 1000 - 100 - 20 = 880. The two columns, 220
  // wide together, are centred, so it begins at 390.
  EXPECT_EQ(Edges(*grid.Children()[2]), (Box4{390, 780, 490, 880}));
}

}  // namespace
}  // namespace zv
