/*
 * Runs interstitial requests through TembrixSDK against the fake ad service `ads`, and measures on
 * the unscaled clock when an ad may appear. The fixture boots to readiness first, so a test begins
 * inside the gap that follows start-up. From there the tests end gaps by stepping, change their
 * length, or leave the player idle so that the no-touch controller shows the ad by itself.
 */
#include "engine/scene/Scene.h"
#include "sdk/ads/no_touch/NoTouchInterstitialController.h"
#include "sdk/core/binder/SDKQuery.h"
#include "tests/sdk/ads/AdsTest.h"

namespace zv::sdk {
namespace {

class InterstitialTest : public AdsTest {
 protected:
  InterstitialTest() { BootReady(); }

  // Returns the time stepped until the condition holds. Running into the limit fails the test but
  // still returns, so a second failure on the measured time may follow.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::UnscaledNow();
    EXPECT_TRUE(StepUntil(condition, 200));
    return Time::UnscaledNow() - start;
  }
  double SecondsOfGapLeft() {
    return SecondsUntil([] { return !TembrixSDK::IsInterstitialInGap(); });
  }
  double SecondsUntilShown() {
    return SecondsUntil([this] { return ads->IsShowingFullScreen(); });
  }
  void WatchAd() {
    StepSeconds(2);
    ads->Close();
  }
  static void FetchRemoteGap(int seconds) {
    // Bound before the event is sent, so that whatever reads the value on completion finds the new
    // one. Other keys get their fallback.
    FunctionBinder::Bind(SDKQuery::RemoteConfig::kGetInt, [seconds](const std::string& key, int fallback) {
      return key == "InterstitialShowGap" ? seconds : fallback;
    });
    TembrixSDK::SendSDKEvent(events::kFetchingCompleted);
  }
  static NoTouchInterstitialController& AddNoTouch() {
    return Scene::Root().AddChild("NoTouch").Add<NoTouchInterstitialController>();
  }
};

TEST_F(InterstitialTest, AGapFollowsStartUpAndEveryAd) {
  Hear({events::kAdIntOpp, events::kAdIntGOpp, events::kAdIntMOpp, events::kAdIntStart});
  heard.clear();
  TembrixSDK::ShowInterstitialAd();
  EXPECT_NEAR(SecondsOfGapLeft(), 30, 0.1);
  EXPECT_EQ(ads->showCount, 0);
  TembrixSDK::ShowInterstitialAd();
  // The request inside the gap shows nothing, the one after it starts the ad. The G and M events
  // come once, between the two requests, and are not repeated for the second.
  EXPECT_THAT(heard, testing::ElementsAre(events::kAdIntOpp, events::kAdIntGOpp, events::kAdIntMOpp, events::kAdIntOpp,
                                          events::kAdIntStart));
  WatchAd();
  // A full 30 seconds are left although the ad was open for 2, so the gap counts from the close
  // and not from the show.
  EXPECT_NEAR(SecondsOfGapLeft(), 30, 0.1);
  EXPECT_TRUE(TembrixSDK::IsInterstitialAdReady()) << "the next one is loaded at the close";

  TembrixSDK::SetInterstitialGapDurationAfterRewarded(10);
  TembrixSDK::ShowRewardedAd("Joker");
  WatchAd();
  // Changing the normal gap to 50 leaves the running gap of 10 after the rewarded ad as it is.
  TembrixSDK::SetInterstitialGapDuration(50);
  EXPECT_NEAR(SecondsOfGapLeft(), 10, 0.1);
}

TEST_F(InterstitialTest, AGaplessRequestIgnoresTheGapButNotTheSwitch) {
  Hear({events::kAdIntOpp});
  TembrixSDK::DisableInterstitial();
  TembrixSDK::ShowInterstitialAdGapless();
  // Neither count can be negative, so a sum of 0 shows that the switched-off request made no ad
  // and no opportunity event.
  EXPECT_EQ(ads->showCount + Count(events::kAdIntOpp), 0);
  TembrixSDK::EnableInterstitial();
  TembrixSDK::ShowInterstitialAdGapless();
  EXPECT_EQ(ads->showCount, 1);
}

TEST_F(InterstitialTest, ARemoteGapStretchesARunningGapAndRestartsOneThatIsOver) {
  StepSeconds(10);
  FetchRemoteGap(60);
  // The 10 seconds already waited count towards the new length: 60 - 10 = 50.
  EXPECT_NEAR(SecondsOfGapLeft(), 50, 0.1);

  BootReady();
  // Lets the start-up gap run out, so that the fetch below finds none running and begins a full
  // one of 60.
  SecondsOfGapLeft();
  FetchRemoteGap(60);
  EXPECT_NEAR(SecondsOfGapLeft(), 60, 0.1);
}

TEST_F(InterstitialTest, AnIdlePlayerGetsACountdownThatATouchCallsOff) {
  AddNoTouch().Enable();
  StepSeconds(7);
  EXPECT_EQ(TextOf("Number"), "2");
  Down({500, 900});
  StepSeconds(10);
  EXPECT_FALSE(Shows("Ad break"));
  Up();
  // The idle time starts afresh at the release, not at the touch. The ad comes some 25 seconds
  // after start-up, so it does not wait for the 30-second gap.
  EXPECT_NEAR(SecondsUntilShown(), 8.35, 0.15);
  Step(2);
  EXPECT_EQ(Count("AD_INT_SHOWN_NT"), 1);
}

TEST_F(InterstitialTest, TheCountdownWaitsForALoadAndEndsWithTheSession) {
  TembrixSDK::ShowInterstitialAdGapless();
  // Stalled before the close, because the close asks for the next ad and that load has to stay
  // unanswered.
  ads->isStalled = true;
  WatchAd();
  NoTouchInterstitialController& noTouch = AddNoTouch();
  noTouch.Enable();
  StepSeconds(20);
  ads->Fill(AdFormat::Interstitial, {});
  // The idle wait was used up while no ad was loaded, so 3.35 seconds of the usual 8.35 remain.
  EXPECT_NEAR(SecondsUntilShown(), 3.35, 0.1);

  ads->isStalled = false;
  WatchAd();
  ASSERT_TRUE(StepUntil([this] { return Shows("Ad break"); }));
  noTouch.Disable();
  StepSeconds(0.5);
  EXPECT_FALSE(Shows("Ad break"));
  StepSeconds(20);
  // The two are the gapless ad and the one after the fill; the interrupted countdown adds none.
  EXPECT_EQ(ads->showCount, 2);
}

}  // namespace
}  // namespace zv::sdk
