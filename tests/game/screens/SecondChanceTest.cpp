/*
 * Plays the end of a lost level through the rewarded popup, in its second-chance form and as the
 * fail screen. Each test boots with the template, starts level 0, offers the popup and then takes
 * the ad, declines or waits. The outcome is read from the day's mark, the level reached and the
 * analytics events.
 */
#include "tests/game/screens/LevelEndTest.h"

namespace zv {
namespace {

class SecondChanceTest : public LevelEndTest {
 protected:
  /// Opens the popup on the running game, and waits for its keys to answer.
  void OfferASecondChance() {
    Game()->OpenRewardedPopup();
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(StepUntil([this] { return IsPressable("RetryButton"); }));
  }

  /// Whether the level was given up: the level-complete popup opens for a loss.
  bool EndsLost() {
    return StepUntil([this] { return Popup().IsOpen() && Find("Day0/Cross"); });
  }
};

TEST_F(SecondChanceTest, AWatchedAdPlaysTheLevelAgainAndDecliningGivesItUp) {
  BootWithTheTemplate(true);
  StartLevel(0);
  // The reference turns empty when this game is destroyed. Together with `IsPlaying` that shows a
  // new game is running, not the old one still.
  const Ref<MiniGameManager> first = *Game();
  OfferASecondChance();
  EXPECT_TRUE(Shows("Second chance?"));
  Shoot("second-chance");

  // The ad has to be ready before the key is pressed, or the press would only bring the "No video
  // available!" notice.
  AwaitAd();
  Press("RetryButton");
  WatchAd();
  ASSERT_TRUE(StepUntil([&] { return !first && IsPlaying(); }));
  EXPECT_FALSE(Find("RetryButton"));
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(analytics.Take("UI_Button_SecondChance").size(), 1);

  OfferASecondChance();
  Press("NoThanksButton");
  EXPECT_TRUE(EndsLost());
  EXPECT_EQ(analytics.Take("UI_Button_SecondC_NoThanks").size(), 1);
  EXPECT_TRUE(ReachesLevel(1));
}

TEST_F(SecondChanceTest, WithoutAnAdBothChoicesStayAndTheCountdownDeclines) {
  options.settingsJson = R"({"ads": "none"})";
  BootWithTheTemplate(true);
  StartLevel(0);
  OfferASecondChance();
  Press("RetryButton");
  EXPECT_TRUE(Shows("No video available!"));
  EXPECT_TRUE(IsPressable("NoThanksButton"));
  // Nothing is pressed after the failed retry, so only the countdown can end the level.
  EXPECT_TRUE(EndsLost()) << "when the countdown ran out";
}

TEST_F(SecondChanceTest, TheFailScreenSkipsTheLevelForAnAdOrPlaysItAgain) {
  options.remoteValuesJson = R"({"LevelOrder": "\"Aa\",\"Aa\"", "ShowFailScreen": true})";
  BootWithTheTemplate(true);
  StartLevel(0);
  const Ref<MiniGameManager> first = *Game();
  OfferASecondChance();
  EXPECT_TRUE(Shows("Level failed"));
  Shoot("fail-screen");
  // On the fail screen the keys trade roles: this one replays the level for free, while
  // `RetryButton` plays an ad and skips the level, which is then marked with a check like a win.
  Press("NoThanksButton");
  ASSERT_TRUE(StepUntil([&] { return !first && IsPlaying(); }));
  EXPECT_EQ(analytics.Take("UI_Button_FailScreen_Retry").size(), 1);

  OfferASecondChance();
  AwaitAd();
  Press("RetryButton");
  WatchAd();
  ASSERT_TRUE(StepUntil([this] { return Popup().IsOpen() && Find("Day0/Check"); }));
  EXPECT_EQ(analytics.Take("UI_Button_FailScreen_Skip").size(), 1);
  EXPECT_TRUE(ReachesLevel(1));
}

}  // namespace
}  // namespace zv
