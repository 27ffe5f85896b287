#include "engine/ui/Areas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Immediate.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace zv {
namespace {

using ButtonTest = CanvasFixture;

TEST_F(ButtonTest, MayDestroyItsOwnCanvasFromAnyOfItsEvents) {
  for (const bool onPress : {false, true}) {
    const Ref<GameObject> screen = ui::CanvasNode(Scene::Root());
    Button& button = Box(*screen, {500, 500}, {200, 200}).Add<Button>();
    button.PressedChanged.Add(&button, [&] {
      if (onPress) screen->Destroy();
    });
    button.Clicked.Add(&button, [&] { screen->Destroy(); });
    button.Clicked.Add(&button, [&] { clicks += "after its death"; });
    LetButtonsAppear();
    Tap({500, 500});
    Step();
    EXPECT_FALSE(screen);
    EXPECT_EQ(clicks, "");
  }
}

TEST_F(ButtonTest, BearsAWobbleButNotLeavingOrASecondFinger) {
  Button& button = AddButton(Box(canvas, {500, 500}, {200, 200}), "a");
  LetButtonsAppear();
  Drag({{595, 500}, {620, 500}});
  EXPECT_EQ(clicks, "a");
  Drag({{500, 500}, {800, 500}, {500, 500}});
  EXPECT_EQ(clicks, "a");

  Down({500, 500});
  Down({510, 500}, 1);
  Up(1);
  Step();
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(clicks, "a");
  Up();
  Step();
  EXPECT_EQ(clicks, "aa");
}

TEST_F(ButtonTest, ASmallOneReachesOverTheBackdropButNotOverItsNeighbour) {
  AddButton(ui::Node(canvas, "Backdrop"), "-");
  AddButton(Box(canvas, {500, 500}, {60, 60}), "a");
  AddButton(Box(canvas, {570, 500}, {60, 60}), "b");
  LetButtonsAppear();
  for (const float x : {430, 440, 525, 545, 630, 640}) Tap({x, 500});
  EXPECT_EQ(clicks, "-aabb-");
}

TEST_F(ButtonTest, OneTurnedEdgeOnOrScaledToNothingLetsTheTouchThrough) {
  AddButton(ui::Node(canvas, "Behind"), "b");
  GameObject& card = Box(canvas, {500, 500}, {200, 200});
  AddButton(card, "c");
  LetButtonsAppear();
  const auto tapped = [&] {
    Tap({500, 500});
    return std::exchange(clicks, "");
  };
  card.SetLocalEuler({0, 80, 0});
  EXPECT_EQ(tapped(), "c") << "a card that is turning still shows a face";
  card.SetLocalEuler({0, -90, 0});
  EXPECT_EQ(tapped(), "b");
  card.SetLocalEuler({90, 0, 0});
  EXPECT_EQ(tapped(), "b");
  card.SetLocalEuler({0, 0, 90});
  EXPECT_EQ(tapped(), "c") << "a turn in the screen's plane keeps the face";
  card.SetLocalScale({1, 0, 1});
  EXPECT_EQ(tapped(), "b");
}

TEST_F(ButtonTest, TheTopMostThingThatTakesTouchesWins) {
  GameObject& popup = ui::CanvasNode(canvas, "Popup", 5);
  AddButton(ui::Node(canvas, "Behind"), "b");
  Image& veil = ui::Node(canvas, "Veil").Add<Image>();
  Button& front = AddButton(ui::Node(popup, "Front"), "f");
  TouchGroup& group = popup.Add<TouchGroup>();
  LetButtonsAppear();
  const auto tapped = [&] {
    Tap({500, 500});
    return std::exchange(clicks, "");
  };

  EXPECT_EQ(tapped(), "f");
  front.SetInteractable(false);
  EXPECT_EQ(tapped(), "");
  front.SetInteractable(true);
  group.SetInteractable(false);
  EXPECT_EQ(tapped(), "");
  group.SetBlocksTouches(false);
  EXPECT_EQ(tapped(), "b");
  veil.SetBlocksTouches();
  EXPECT_EQ(tapped(), "");
}

TEST_F(ButtonTest, AnImmediateButtonLiesOnTopForAsLongAsItIsStated) {
  AddButton(ui::Node(canvas, "Behind"), "b");
  Immediate::Pass().Add([&](Immediate& gui) {
    gui.Label({{0, 0}, {1080, 1920}}, "Labels take no touches");
    if (clicks.size() < 2 && gui.Button({{400, 400}, {600, 600}}, "Hide")) clicks += "i";
  });
  LetButtonsAppear();
  for (const float x : {100, 500, 500}) {
    Tap({x, 500});
    Step();
  }
  EXPECT_EQ(clicks, "bib");
}

TEST_F(ButtonTest, TakesPressesOnlyOnceItHasAppearedAndNeverFromAFingerThatCameFirst) {
  GameObject& box = Box(canvas, {500, 500}, {200, 200});
  AddButton(box, "a");
  for (const bool isShownAgain : {false, true}) {
    SCOPED_TRACE(isShownAgain ? "shown again" : "shown");
    if (isShownAgain) {
      box.SetActive(false);
      Step();
      box.SetActive(true);
    }
    Step();
    Tap({500, 500});
    EXPECT_EQ(clicks, "") << "in its first frames";
    Down({500, 500});
    LetButtonsAppear();
    Up();
    Step();
    EXPECT_EQ(clicks, "") << "from a finger that came down while it appeared";
    Tap({500, 500});
    EXPECT_EQ(std::exchange(clicks, ""), "a");
  }
}

}  // namespace
}  // namespace zv
