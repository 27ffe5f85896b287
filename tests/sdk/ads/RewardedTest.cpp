/*
 * Follows rewarded ads from the request to the single result that the game receives for its
 * placement. A result arrives when the ad has closed, failed or been declined, and carries true
 * only after a grant. The fixture collects the results in order of arrival, which need not be the
 * order of the requests.
 */
#include "sdk/ads/TembrixAdInfo.h"
#include "tests/sdk/ads/AdsTest.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;
using testing::Pair;

class RewardedTest : public AdsTest {
 protected:
  RewardedTest() {
    BootAds();
    ads->ad.adNetwork = "network";
    ads->ad.revenue = 0.25;
    StartMediation();
    // Steps past the one second within which a further request is declined. The tests that show
    // several ads do the same between them.
    StepSeconds(1.1);
    TembrixSDK::AddListener(events::kRewardedResulted, [this](const RewardedResult& result) {
      results.emplace_back(result.placement, result.rewarded);
    });
  }

  std::vector<std::pair<std::string, bool>> results;
};

TEST_F(RewardedTest, EachShowEndsInOneResultThatPaysOnlyIfGranted) {
  Hear({events::kAdRewStart, events::kRewardedJustBeforeStart, events::kRewardedReceivedReward, events::kRewardedHidden,
        events::kRewardedResulted});
  heard.clear();
  TembrixSDK::ShowRewardedAd("Watched");
  Step();
  ads->Grant();
  // The grant alone settles nothing; the result waits for the close, so the game does not pay out
  // behind an open ad.
  EXPECT_TRUE(results.empty());
  ads->Close();
  EXPECT_THAT(heard, ElementsAre(events::kAdRewStart, events::kRewardedJustBeforeStart, "AD_REW_DISPLAYED",
                                 "AD_REW_REVENUE_PAID", events::kRewardedReceivedReward, "AD_REW_LOAD_REQUESTED",
                                 events::kRewardedHidden, events::kRewardedResulted, "AD_REW_HIDDEN"));

  StepSeconds(1.1);
  TembrixSDK::ShowRewardedAd("Skipped");
  Step();
  ads->Close();

  StepSeconds(1.1);
  ads->showFailure = {7, "Broken"};
  TembrixSDK::ShowRewardedAd("Failed");
  Step(2);
  EXPECT_THAT(results, ElementsAre(Pair("Watched", true), Pair("Skipped", false), Pair("Failed", false)));
  // The network comes from the ad description that the constructor set before the load.
  EXPECT_EQ(dataOf["AD_REW_SHOW_ERROR"].At("adNetwork"), Value("network"));
  EXPECT_TRUE(TembrixSDK::IsRewardedAdReady());
}

TEST_F(RewardedTest, ARequestWithinASecondIsDeclinedAndDoesNotTakeTheReward) {
  TembrixSDK::ShowRewardedAd("First");
  // Stocks another ad, so that the decline below is due to the time and not to a missing ad.
  ads->Fill(AdFormat::Rewarded, {});
  StepSeconds(0.5);
  TembrixSDK::ShowRewardedAd("Second");
  EXPECT_THAT(results, ElementsAre(Pair("Second", false)));
  Step();
  ads->Grant();
  ads->Close();

  TembrixSDK::ShowRewardedAd("Again");
  Step();
  // The grant goes to "First", whose ad was open, although "Second" was requested later. "Again"
  // follows too soon and is declined without a show.
  EXPECT_THAT(results, ElementsAre(Pair("Second", false), Pair("First", true), Pair("Again", false)));
  EXPECT_EQ(ads->showCount, 1);
}

TEST_F(RewardedTest, TheLastLoadedAdSurvivesInUserData) {
  // Boots without starting mediation, so the description read below was saved by the run before.
  BootAds();
  const auto ad = services::AdDescription::FromJson(UserData::Load("IronSrcWorkAround_LastLoadedAdInfo", ""));
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->adNetwork, "network");
  EXPECT_EQ(ad->revenue, 0.25);
  // A value that was never set comes back as absent, not as 0.
  EXPECT_EQ(ad->lifetimeRevenue, std::nullopt);
  EXPECT_FALSE(services::AdDescription::FromJson("{broken"));
}

}  // namespace
}  // namespace zv::sdk
