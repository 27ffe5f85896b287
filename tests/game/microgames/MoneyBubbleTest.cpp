/*
 * Taps the money balloons that float over the menu and follows each tap through the ad to the
 * payment and the counter; the last test measures the area in which they drift. The balloons never
 * rest, so tests step until one is where they need it and read its position anew for each tap. An
 * ad watched to its end pays 500 of the balloon's own money, a broken-off one nothing.
 */
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "game/kit/Theme.h"
#include "tests/game/microgames/RewardTest.h"

namespace zv {
namespace {

class MoneyBubbleTest : public RewardTest {
 protected:
  static constexpr const char* kCoins = "CoinBubble/Element/Balloon";
  static constexpr const char* kGems = "GemBubble/Element/Balloon";

  MoneyBubbleTest() { options.remoteValuesJson = R"({"PrimaryMoneyBubbleGames": "E"})"; }

  Vec2 At(const char* balloon) const { return ScreenPosition(Get(balloon)); }
};

TEST_F(MoneyBubbleTest, ItTakesTheTapFromTheMenuBeneathAndPaysOnceAfterAWholeAd) {
  BootToMenu();
  AwaitAd();
  const auto coversAKey = [this] {
    // Within 120 units of a key's centre, a tap on the balloon would also meet the key. The ad
    // that follows proves that the balloon took it.
    const auto covers = [this](const char* key) { return glm::distance(At(kCoins), ScreenPosition(Get(key))) < 120; };
    return covers("Draw") || covers("Brain") || covers("Accuracy") || covers("Reflex") || covers("PlayButton");
  };
  ASSERT_TRUE(StepUntil(coversAKey, 300));
  Tap(At(kCoins));
  WatchAd(false);
  EXPECT_EQ(Money(), 0);
  // The tap is reported even though its ad paid nothing.
  const auto taps = analytics.Take("GD_Rewarded_PrizeBalloon_Pop");
  ASSERT_EQ(taps.size(), 1);
  EXPECT_EQ(taps[0].At("Type"), sdk::Value("Primary"));

  AwaitAd();
  Tap(At(kCoins));
  WatchAd();
  EXPECT_EQ(Money(), 500);
  EXPECT_TRUE(StepUntil([this] { return !Find(kCoins); }, 1));
  // The money is 500 at once, but the counter runs up to it. Seeing a value between the two ends
  // proves that it counts and does not jump.
  const auto isCounting = [this] {
    return TextOf("Money/Main/Counter") != "0" && TextOf("Money/Main/Counter") != "500";
  };
  EXPECT_TRUE(StepUntil(isCounting, 3));
  EXPECT_TRUE(StepUntil([this] { return TextOf("Money/Main/Counter") == "500"; }, 5));

  Restart();
  autoplay::ReachMenu(*this);
  EXPECT_EQ(TextOf("Money/Main/Counter"), "500");
}

TEST_F(MoneyBubbleTest, EachBalloonPaysOnlyItsOwnMoney) {
  options.remoteValuesJson = R"({"PrimaryMoneyBubbleGames": "E", "SecondaryMoneyBubbleGames": "E"})";
  BootToMenu();
  AwaitAd();
  // Keeps the balloons more than 400 units apart, so that the tap can meet only the gems.
  ASSERT_TRUE(StepUntil([this] { return glm::distance(At(kGems), At(kCoins)) > 400 && At(kGems).y > 400; }, 60));
  Tap(At(kGems));
  WatchAd();
  StepSeconds(1);
  EXPECT_EQ(GameDataManager::SecondaryScore(), 500);
  EXPECT_EQ(Money(), 0);
  EXPECT_TRUE(Find(kCoins));
  EXPECT_FALSE(Find(kGems));
}

TEST_F(MoneyBubbleTest, WithoutAdsItSaysSoAndFloatsOn) {
  options.settingsJson = R"({"ads": "none"})";
  BootToMenu();
  // The second pass looks the balloon up again, so it must have outlived the first tap.
  for (int tap = 0; tap < 2; ++tap) Tap(At(kCoins));
  Step(15);
  EXPECT_TRUE(Shows("No video available!"));
  EXPECT_EQ(analytics.Take("GD_Rewarded_PrizeBalloon_Pop").size(), 2);
}

TEST_F(MoneyBubbleTest, ItBouncesBetweenAllEdgesInRealTimeAndStaysAboveTheBanner) {
  options.window.height = 1260;
  BootToMenu();
  // Game time stands still from here on; the balloon has to move by real time.
  Time::SetScale(0);
  // Starts as a single point and grows with each frame's position, over 3000 frames of 0.1
  // seconds, or 300 seconds.
  Bounds2D visited{At(kCoins), At(kCoins)};
  for (int frame = 0; frame < 3000; ++frame) {
    StepFrame(0.1);
    visited = {glm::min(visited.min, At(kCoins)), glm::max(visited.max, At(kCoins))};
  }
  const float margin = 162;
  for (int axis = 0; axis < 2; ++axis) {
    // The balloon's centre stays 162 units inside the edges. Across, it runs from 162 to the width
    // less 162; upwards, the lower limit is raised by the banner's height.
    EXPECT_NEAR(visited.min[axis], Vec2(0, theme::kBannerHeight)[axis] + margin, 1);
    EXPECT_NEAR(visited.max[axis], Screen::Size()[axis] - margin, 1);
  }
}

}  // namespace
}  // namespace zv
