/*
 * Checks what mediation does between boot and its first loads: the order of its set-up calls, the
 * answers given while the service is not running, the switches, the waits between failed loads and
 * the classification of load errors. BootAds and StartMediation are separate steps, so a test can
 * prepare the fake service, set switches or add listeners in between. What it prepares there
 * applies from the first load on.
 */
#include "sdk/ads/TembrixAdError.h"
#include "tests/sdk/ads/AdsTest.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;
using MediationStartupTest = AdsTest;

TEST_F(MediationStartupTest, NetworksHearOfConsentBeforeTheyStartAndTheUserIdIsKept) {
  BootAds();
  Step(5);
  EXPECT_TRUE(ads->setUp.empty()) << "nothing starts before the tracking-permission result";
  StartMediation();
  EXPECT_THAT(ads->setUp, testing::IsSupersetOf({"is_child_directed=false", "AdMob_TFCD=false"}));
  // The last two entries are compared in order, since consent has to reach the networks before
  // they initialize. The two flags above may stand anywhere in the list.
  EXPECT_THAT(std::vector(ads->setUp.end() - 2, ads->setUp.end()), ElementsAre("consent=true", "initialize"));
  EXPECT_TRUE(TembrixSDK::IsEventEmitted(events::kMediationSdkInitialized));
  const std::string id = ads->userId;
  EXPECT_THAT(id, testing::MatchesRegex("[A-Za-z]{64}"));

  UserData::Save("USER_MED_TEST_SUITE_STATUS", true);
  // With another seed a newly drawn id would differ, so an equal one must have been kept from the
  // first run.
  options.seed = 2;
  BootReady();
  EXPECT_EQ(ads->userId, id);
  EXPECT_EQ(ads->setUp.front(), "is_test_suite=enable");
}

TEST_F(MediationStartupTest, AServiceThatNeverStartsLeavesThePlaceholders) {
  BootAds();
  ads->isStalled = true;
  StartMediation();
  StepSeconds(40);
  std::vector<std::string> closedAds;
  TembrixSDK::AddListener(events::kInterstitialHidden, [&](const std::string& ad) { closedAds.push_back(ad); });
  TembrixSDK::ShowInterstitialAd();
  TembrixSDK::ShowInterstitialAdGapless();
  // Both calls report a closed ad at once, with an empty name, though nothing was shown. A caller
  // that resumes its game on this event would otherwise wait forever.
  EXPECT_THAT(closedAds, ElementsAre("", "")) << "whoever waits for the ad to close goes on";
  EXPECT_FALSE(TembrixSDK::IsRewardedAdReady());
  // -1 and 0 are the answers of the placeholders, which stay in place after 40 seconds without a
  // start.
  EXPECT_EQ(TembrixSDK::GetBannerHeight(true), -1);
  EXPECT_EQ(TembrixSDK::GetInterstitialGapDuration(), 0);
  EXPECT_EQ(ads->showCount, 0);
  EXPECT_EQ(CountLog(LogType::Error, "Called Before SDK Initialization : IsRewardedAdReady"), 1);
}

TEST_F(MediationStartupTest, SwitchesHoldFromBeforeStartUp) {
  BootAds();
  TembrixSDK::DisableBanner();
  TembrixSDK::DisableInterstitial();
  StartMediation();
  // The map has a single entry: with both switches off, not even a load is requested for banners
  // and interstitials. Switching them on below makes up for it within a step.
  EXPECT_THAT(ads->loadCounts, ElementsAre(std::pair(AdFormat::Rewarded, 1)));

  TembrixSDK::EnableBanner();
  TembrixSDK::EnableInterstitial();
  Step();
  EXPECT_TRUE(TembrixSDK::IsInterstitialAdReady());
  EXPECT_TRUE(ads->IsBannerOnScreen());
  TembrixSDK::ShowBanner();
  EXPECT_FLOAT_EQ(TembrixSDK::GetBannerHeight(false), 131.25f);
  TembrixSDK::HideBanner();
  EXPECT_FALSE(ads->IsBannerOnScreen());
}

TEST_F(MediationStartupTest, FailedLoadsBackOffUntilOneSucceedsExceptForBanners) {
  // A fill cuts the wait after the next failure short, but a banner's waits only ever grow.
  const std::pair<AdFormat, int> waitsAfterAFill[] = {
      {AdFormat::Interstitial, 1}, {AdFormat::Rewarded, 1}, {AdFormat::Banner, 64}};
  for (const auto& [format, waitAfterAFill] : waitsAfterAFill) {
    SCOPED_TRACE(static_cast<int>(format));
    BootAds();
    // Set before mediation starts, so that the very first load fails and the series of waits
    // begins at 1.
    ads->loadFailures[format] = {509, "No fill"};
    StartMediation();
    // Returns as soon as the next load is requested, so calls in a row measure consecutive waits
    // with nothing lost in between.
    const auto secondsToNextLoad = [this, format = format] {
      const int before = ads->loadCounts[format];
      const double start = Time::UnscaledNow();
      EXPECT_TRUE(StepUntil([&] { return ads->loadCounts[format] > before; }, 100));
      return Time::UnscaledNow() - start;
    };
    // The wait doubles with each failure up to 64 seconds and then stays there.
    for (const int wait : {1, 2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToNextLoad(), wait, 0.1);

    ads->Fill(format, {});
    // Only passes the time to the first load after the fill. That load fails again, as the failure
    // is still set, and the wait which follows it is the one to check.
    secondsToNextLoad();
    EXPECT_NEAR(secondsToNextLoad(), waitAfterAFill, 0.1);
  }
}

TEST_F(MediationStartupTest, LoadFailuresAreClassifiedByCode) {
  using enum TembrixAdErrorType;
  // The first element is spelled as a pair because the list's type is deduced from it; the braced
  // ones then convert.
  for (const auto& [code, type] : {std::pair(509, NoFill), {510, NoFill}, {520, NoConnection}, {0, Custom}}) {
    SCOPED_TRACE(code);
    heard.clear();
    BootAds();
    ads->loadFailures[AdFormat::Rewarded] = {code, "Why"};
    std::optional<TembrixAdError> error;
    TembrixSDK::AddListener(events::kRewardedLoadFailed, [&error](const TembrixAdError& sent) { error = sent; });
    StartMediation();
    // Stops here if no error came, since reading an empty optional below would be undefined.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->AdErrorType, type);
    EXPECT_EQ(error->Error, std::to_string(code));
    // 509 and 510 are both no-fill and count once; 520 and 0 must leave this event out.
    EXPECT_EQ(Count("AD_REW_NO_FILL"), type == NoFill ? 1 : 0);
    EXPECT_EQ(dataOf["AD_REW_REQ_ERROR"], (ValueMap{{"code", code}, {"description", "Why"}, {"error_code", code}}));
  }
}

}  // namespace
}  // namespace zv::sdk
