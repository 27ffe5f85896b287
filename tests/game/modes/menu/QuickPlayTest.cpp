/*
 * Boots the menu on the test catalogue, presses play and steps time until the reel has picked a
 * game and that game runs. The paths for a withdrawn asset and for no playable game must end back
 * on the menu.
 */
#include "engine/assets/Assets.h"
#include "game/modes/menu/reel/Reel.h"
#include "tests/game/modes/menu/MenuTest.h"

namespace zv::menu {
namespace {

class QuickPlayTest : public MenuTest {
 protected:
  /// The game that the reel shows under the pointers, after checking that it is right under them.
  std::string NameInTheMiddle() {
    const GameObject& icon = Get("Reel").Get<Reel>()->CenterIcon().Object();
    EXPECT_NEAR(ScreenPosition(icon).x, 540, 0.5f);
    return icon.Find("Name")->Get<Text>()->GetText();
  }
};

TEST_F(QuickPlayTest, TheFirstVersionStopsOnTheNextGameEvenWhenFramesAreSlow) {
  BootMenu(R"({"UseNewQuickPanel": false, "RewardedGames": "Pa"})");
  Press("PlayButton");
  // 26 frames of 0.2 s make 5.2 s, by which time the reel must rest exactly on its target despite
  // the coarse steps.
  for (int frame = 0; frame < 26; ++frame) StepFrame(0.2);
  EXPECT_FALSE(Find("MainIcon"));
  EXPECT_EQ(NameInTheMiddle(), "Circle");
  StepSeconds(1);
  EXPECT_EQ(Running(), DrawCircle);
}

TEST_F(QuickPlayTest, TheSecondVersionLandsOnTheNextGameAndLoadsItOnceHoweverPlayIsMashed) {
  BootMenu();
  // Read once before the first tap, so the six taps share one spot whatever the screen does in
  // between.
  const Vec2 play = ScreenPosition(Get("PlayButton"));
  for (int press = 0; press < 6; ++press) Tap(play);
  StepSeconds(4.2);
  EXPECT_EQ(TextOf("MainIcon/Name"), "PopTileReflex");
  StepSeconds(1.3);
  ASSERT_EQ(Running(), MainMenu);
  EXPECT_EQ(NameInTheMiddle(), "PopTileReflex");
  StepSeconds(0.4);
  EXPECT_EQ(Running(), PopTileReflex);
  EXPECT_EQ(analytics.Take("GD_SelectedButton").size(), 1);
}

TEST_F(QuickPlayTest, AFailedLoadLeadsBackHomeAndPlayWorksAgain) {
  BootMenu();
  Assets::Withdraw(Catalogue::AddressOf(PopTileReflex));
  Press("PlayButton");
  StepSeconds(6.5);
  EXPECT_FALSE(Find("QuickPlay"));

  // Moves the saved level on, so the second press picks the circle and not the withdrawn game.
  Data().SetCurrentLevel(2);
  Press("PlayButton");
  StepSeconds(6);
  EXPECT_EQ(Running(), DrawCircle);
}

TEST_F(QuickPlayTest, WithNothingPlayableThePlayerStaysAtHome) {
  BootMenu(R"({"LevelOrder": "Aa", "RewardedGames": "Aa"})");
  Go("PlayButton");
  EXPECT_TRUE(Shows("Unlock a game to play!"));
  EXPECT_TRUE(IsPressable("Draw"));
}

}  // namespace
}  // namespace zv::menu
