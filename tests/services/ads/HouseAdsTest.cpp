/*
 * Checks the built-in ads: interstitials, rewarded cards and the banner that promotes other games.
 * BootAndLoad starts the application, wires the callbacks into one list of words and loads every
 * format, so a test can compare the whole sequence of callbacks with ElementsAre. Options are set
 * before that call, while promotions are registered after it. Time is stepped by the harness,
 * which makes the waits exact.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/core/Screen.h"
#include "engine/input/Touches.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "services/Services.h"
#include "services/ads/house/HouseAds.h"
#include "services/ads/house/Promotions.h"
#include "tests/support/AppTest.h"

namespace zv::services {
namespace {

using testing::ElementsAre;

class HouseAdsTest : public AppTest {
 protected:
  void BootAndLoad() {
    Boot();
    ads = &Services::Provide<AdMediation>(std::make_unique<HouseAds>());
    // The callbacks are attached before Initialize and the loads, so that a load that fails at
    // once is heard too. A failed load adds its code as text; the other callbacks add a word.
    for (auto* format : std::initializer_list<AdMediation::FullScreenCallbacks*>{&ads->interstitial, &ads->rewarded}) {
      format->LoadFailed.Add([this](const AdFailure& failure) { heard.push_back(std::to_string(failure.code)); });
      format->Opened.Add(Note("opened"));
      format->ShowFailed.Add(Note("show failed"));
      format->Closed.Add(Note("closed"));
    }
    ads->interstitial.ShowSucceeded.Add(Note("succeeded"));
    ads->interstitial.Clicked.Add(Note("clicked"));
    ads->rewarded.Granted.Add(Note("granted"));
    ads->SetPausesGame(true);
    ads->Initialize("", {});
    ads->LoadInterstitial();
    ads->LoadRewarded();
    ads->LoadBanner({});
    Step();
  }
  std::function<void()> Note(const char* callback) {
    return [this, callback] { heard.push_back(callback); };
  }

  HouseAds* ads = nullptr;
  std::vector<std::string> heard;
};

TEST_F(HouseAdsTest, AnInterstitialHoldsTheGameUntilATapAndLeavesNothingBehind) {
  BootAndLoad();
  // Taken after loading, so that the comparison at the end shows what the ad itself left behind.
  const Stats before = GetStats();
  ads->ShowInterstitial("Next");
  Time::SetScale(0.5f);  // The game may go on setting itself up behind the ad.
  const float shownAt = Time::Now();
  StepSeconds(5);
  // The clock has not moved although the scale was set to 0.5, so the ad's pause outranks the
  // scale.
  EXPECT_EQ(Time::Now(), shownAt);
  EXPECT_TRUE(Audio::IsPaused());
  EXPECT_TRUE(Shows("Ad"));

  Tap({540, 100});
  EXPECT_THAT(heard, ElementsAre("opened", "succeeded", "closed"));
  EXPECT_FALSE(Audio::IsPaused());
  StepSeconds(1);
  // One second at the scale of 0.5 set behind the ad is half a second of game time.
  EXPECT_NEAR(Time::Now() - shownAt, 0.5, 0.02);
  EXPECT_EQ(GetStats(), before);
}

TEST_F(HouseAdsTest, AFullScreenAdTakesTheTouchesFromTheFrameItIsShownIn) {
  BootAndLoad();
  // Stands in for the game: a button over the whole screen that would take any touch the ad lets
  // through.
  GameObject& home = ui::Node(ui::CanvasNode(Scene::Root()), "Home", Place::Fill());
  home.Add<Button>();
  StepSeconds(Button::kAppearTime);
  for (const char* placement : {"Next", "Joker"}) {
    placement == std::string_view("Next") ? ads->ShowInterstitial(placement) : ads->ShowRewarded(placement);
    // Pressed before any step, so the touch belongs to the first frame after the call.
    Down({540, 480});
    Step();
    EXPECT_NE(Touches::Selected(), &home) << placement << ": a frame left the game uncovered";
    Up();
    StepSeconds(1);
    // Ends the interstitial. The rewarded ad has been up for about a second and neither pays nor
    // closes on this tap, hence the lone "opened" at the end.
    Tap({540, 480});
  }
  EXPECT_THAT(heard, ElementsAre("opened", "succeeded", "closed", "opened"));
}

TEST_F(HouseAdsTest, ARewardedCardPaysAfterThreeSecondsAndNotIfClosedSooner) {
  BootAndLoad();
  ads->ShowRewarded("Joker");
  StepSeconds(2.8);
  Tap({540, 100});
  // The remaining 0.2 seconds are rounded up to 1, and the tap that would end an interstitial has
  // not closed the card.
  EXPECT_TRUE(Shows("Reward in 1"));
  Press("CloseAdButton");
  ads->LoadRewarded();
  // Runs well past the three seconds to show that a card closed early does not pay later.
  StepSeconds(5);
  EXPECT_THAT(heard, ElementsAre("opened", "closed"));

  heard.clear();
  ads->ShowRewarded("Joker");
  StepSeconds(3.1);
  EXPECT_THAT(heard, ElementsAre("opened", "granted"));
  // A second full-screen ad is refused while the card is open, and the card goes on undisturbed.
  ads->ShowInterstitial("On top");
  StepSeconds(5);
  Press("CollectRewardButton");
  EXPECT_THAT(heard, ElementsAre("opened", "granted", "show failed", "closed"));
}

TEST_F(HouseAdsTest, TheBannerStandsOnTheSafeAreaAndPromotesEachGameInTurn) {
  options.window.insetBottom = 30;
  BootAndLoad();
  for (const char* title : {"One", "Two"}) Promotions::Register({title, "Play it", "ads/zelvantra", kWhite});
  ads->DisplayBanner();
  Step();
  const Bounds2D banner = ui::RectOf(*Find("Promotion")).ScreenBounds();
  // The lower edge sits at twice the inset of 30, and the banner is 220 - 60 = 160 high.
  EXPECT_FLOAT_EQ(banner.min.y, 60);
  EXPECT_FLOAT_EQ(banner.max.y, 220);

  const std::string first = TextOf("Title");
  StepSeconds(31);
  // The order is left open, as the test does not fix which game comes first.
  EXPECT_THAT((std::vector{first, TextOf("Title")}), testing::UnorderedElementsAre("One", "Two"));
  ads->HideBanner();
  EXPECT_FALSE(Find("BannerAd"));
}

TEST_F(HouseAdsTest, NoAdPromotesTheGameBeingPlayed) {
  BootAndLoad();
  for (const char* title : {"One", "Two", "Three"}) Promotions::Register({title, "Play it", "ads/zelvantra", kWhite});
  Promotions::SetPlaying("One");
  for (int turn = 0; turn < 6; ++turn) EXPECT_NE(Promotions::Next().title, "One");

  ads->DisplayBanner();
  Step();
  // Declares the game on the banner to be the one played, which forces a change. The title is read
  // again before the next frame, while it is still the old one.
  Promotions::SetPlaying(TextOf("Title"));
  const std::string playing = TextOf("Title");
  Step();
  EXPECT_NE(TextOf("Title"), playing) << "the banner turns at once";
  // Two other games remain, so four turns go round them twice.
  for (int turn = 0; turn < 4; ++turn) {
    StepSeconds(31);
    EXPECT_NE(TextOf("Title"), playing);
  }
}

TEST_F(HouseAdsTest, TheSettingTurnsEveryLoadIntoNoFill) {
  options.settingsJson = R"({"ads": "none"})";
  BootAndLoad();
  ads->DisplayBanner();
  ads->ShowRewarded("Joker");
  Step();
  // The two codes come from the interstitial and the rewarded load. The banner's callbacks are not
  // attached, so its load adds nothing.
  EXPECT_THAT(heard, ElementsAre("509", "509", "show failed"));
  EXPECT_FALSE(Shows("Ad"));
}

}  // namespace
}  // namespace zv::services
