/*
 * Checks the test helpers that find, read, press and locate objects, using small scenes built by
 * hand instead of the game.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

class InspectionTest : public EngineTest {};

TEST_F(InspectionTest, PressesOnlyAButtonThatAPlayerCouldPress) {
  GameObject& canvas = ui::CanvasNode(Scene::Root());
  GameObject& play = ui::Node(canvas, "PlayButton", Place::Top({0, -200}, {400, 200}));
  ui::Node(play, "Label").Add<Text>("Play");
  int clicks = 0;
  play.Add<Button>().Clicked.Add([&] { ++clicks; });
  GameObject& cover = ui::Node(canvas, "Cover");
  cover.Add<Button>();
  Step();

  // The label is a child, yet its text is found through the button's path. A name must match in
  // full: "Button" does not find "PlayButton".
  EXPECT_EQ(TextOf("Canvas/PlayButton"), "Play");
  EXPECT_FALSE(Find("Button"));
  EXPECT_THROW(Press("PlayButton"), std::runtime_error);
  cover.SetActive(false);
  Press("PlayButton");
  EXPECT_EQ(clicks, 1);

  play.SetLocalScale(0);
  EXPECT_FALSE(Shows("Play"));
}

TEST_F(InspectionTest, PlacesAWorldObjectThroughTheCamera) {
  Scene::Root().AddChild("Camera", {0, 0, -10}).Add<Camera>().SetOrthographic(5);
  // Half the view's height is 5 units, so 1920 pixels span 10 units at 192 each: x = 540 + 192 =
  // 732, and y = 960 + 2.5 * 192 = 1440, counted upwards.
  const Vec2 at = ScreenPosition(Scene::Root().AddChild("Dot", {1, 2.5f, 0}));
  EXPECT_NEAR(at.x, 732, 0.1);
  EXPECT_NEAR(at.y, 1440, 0.1);
}

}  // namespace
}  // namespace zv
