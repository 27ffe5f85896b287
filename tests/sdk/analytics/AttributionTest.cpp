/*
 * Follows attribution from consent to the events it sends, and ad revenue from a single show to
 * the lifetime total. Ad events carrying revenue raise a total that is kept in UserData. That
 * total drives two outputs: ladder steps, read from the `routed` recorder, and revenue goals, read
 * as tokens from the scripted attribution service. Launching a second time within a test stands
 * for the next run of the same install, so what was sent before must not be sent again.
 */
#include "sdk/ads/TembrixAdInfo.h"
#include "sdk/analytics/attribution/LifetimeValue.h"
#include "sdk/analytics/attribution/ValueLadder.h"
#include "sdk/core/binder/SDKQuery.h"
#include "sdk/core/config/SDKConfig.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using testing::Contains;
using testing::Pair;

class Attribution : public ScriptedAnalyticsTest {
 protected:
  void Show(events::Name format, std::optional<double> revenue) {
    TembrixSDK::SendSDKEvent(format, TembrixAdInfo{.Revenue = revenue});
  }
  // Empties the whole recorder, not just the ladder events. A test that also wants another event
  // has to take that one by name first.
  std::vector<std::string> TakeLadderSteps() {
    std::vector<std::string> steps;
    for (const auto& event : routed.Take()) {
      // The prefix is 12 characters long, so "TL_conv_est_0f012" gives "0f012".
      if (event.name.starts_with("TL_conv_est_")) steps.push_back(event.name.substr(12));
    }
    return steps;
  }
};

TEST_F(Attribution, StartsInTheFrameAfterConsentAndIsReadyOnceTheSourceIsKnown) {
  LaunchStarted();
  Step(5);
  EXPECT_FALSE(attribution->setup);
  // Consent from within a frame, ahead of its update, as a tap gives it.
  Platform().RunInBackground([] {}, [] { TembrixSDK::SendSDKEvent(events::kConsentAccepted); });
  ASSERT_TRUE(StepUntil([] { return TembrixSDK::IsEventEmitted(events::kConsentAccepted); }));
  // Consent has been heard in this frame, but the result must wait for the next one.
  EXPECT_FALSE(TembrixSDK::IsEventEmitted(events::kAttResulted));
  Step();
  EXPECT_TRUE(TembrixSDK::IsEventEmitted(events::kInternalAttResulted, events::kAttResulted));

  Step(5);
  // Attribution has been set up, yet the tracker does not count as initialized until the service
  // knows the source, which is supplied below.
  EXPECT_FALSE(TembrixSDK::IsEventEmitted(events::kAppTrackerInitialized));
  attribution->attribution = {.trackerName = "Network"};
  attribution->advertisingId = "00000000-0000-0000-0000-000000000000";
  Step();
  EXPECT_TRUE(TembrixSDK::IsEventEmitted(events::kAppTrackerInitialized));
  // The campaign was left unset and is reported as a placeholder text, not left out.
  EXPECT_THAT(analytics->properties,
              testing::IsSupersetOf(
                  {Pair("TL_TrackerName", "Network"), Pair("TL_Campaign", "NULL_CAMPAIGN"), Pair("TL_CGI", "0")}));

  attribution->setup->eventFailed({.eventToken = "abc123"});
  EXPECT_THAT(routed.Take("TembrixAdjust.OnEventFailure"), ElementsAre(Holds({{"EventToken", "abc123"}})));
}

TEST_F(Attribution, CustomAndPurchaseEventsCarryTextsAndRevenue) {
  LaunchStarted();
  TembrixSDK::SendAppTrackingEvent("plain", {{"n", 2}});
  TembrixSDK::SendIAPTrackingEvent("bought", "t1", 0.99, "EUR", {}, kWithGameProgress);
  TembrixSDK::SendIAPTrackingEvent("bought", "t2", 0.99, "");
  const auto& sent = attribution->events;
  ASSERT_EQ(sent.size(), 3);
  // Callback parameters are texts, so the number 2 arrives as "2".
  EXPECT_THAT(sent[0].callbackParameters, ElementsAre(Pair("n", "2")));
  // The game progress was asked for in the call; -1 stands for no earlier request.
  EXPECT_THAT(sent[1].callbackParameters, Contains(Pair("PrevOppLevelIndex", "-1")));
  EXPECT_EQ(sent[1].revenue.value().amount, 0.99);
  // Without a currency the event is still sent, but carries no revenue.
  EXPECT_FALSE(sent[2].revenue);
}

TEST_F(Attribution, RequestsCarryTheirOutcomeAndAnEarlierRequestsLevel) {
  LaunchStarted();
  // Makes the level decide the outcome: the request at level 3 is outside the gap, the one at
  // level 5 inside it.
  FunctionBinder::Bind(SDKQuery::Mediation::kIsInterstitialAdInGap, [this] { return levelIndex == 5; });
  FunctionBinder::Bind(SDKQuery::Mediation::kIsInterstitialAdReady, [] { return true; });
  TembrixSDK::TrackLevelStart();
  for (const int level : {3, 5}) {
    levelIndex = level;
    TembrixSDK::SendSDKEvent(events::kAdIntOpp);
    Show(events::kAdIntStart, std::nullopt);
  }
  // The earlier level lags behind: the request at level 5 still reports 0, and the 3 of the
  // request before it first appears in the start event that follows.
  EXPECT_THAT(routed.Take("AD_INT_OPP"),
              ElementsAre(Holds({{"first", "0.02"}, {"status", "showed"}, {"PrevOppLevelIndex", -1}}),
                          Holds({{"gap", "0.02"}, {"status", "gapNotReached"}, {"PrevOppLevelIndex", 0}})));
  EXPECT_THAT(routed.Take("AD_INT_START_IronSource").at(1), Holds({{"ShowOrder", "2"}, {"PrevOppLevelIndex", 3}}));
  EXPECT_EQ(UserData::Load<int>("TL_count_INT"), 2);
  // A show without a revenue figure is counted but does not even create the total.
  EXPECT_FALSE(UserData::HasKey(LifetimeValue::kTotalKey));
}

TEST_F(Attribution, RevenueClimbsEachRungOfTheLadderOnceAcrossRuns) {
  LaunchStarted();
  Show(events::kAdRewStart, 0.0123);
  EXPECT_THAT(attribution->events.back().callbackParameters, Contains(Pair("UserLTV", "0.012300")));
  std::vector<std::string> steps = TakeLadderSteps();
  // 0.0123 dollars pass the rungs 0 to 12 thousandths, and both ends count, which makes 13.
  ASSERT_EQ(steps.size(), 13);
  EXPECT_EQ(steps.front() + " " + steps.back(), "0f000 0f012");

  LaunchStarted();
  // A negative revenue yields no step and does not lower the total, as the sum below shows.
  Show(events::kAdIntStart, -1);
  EXPECT_THAT(TakeLadderSteps(), IsEmpty());
  Show(events::kAdBannerStart, 0.0407);
  Show(events::kBannerRevenuePaid, 0.0407);
  // 0.0123 + 0.0407 = 0.053: the banner's amount arrives with two events but is added once.
  EXPECT_NEAR(LifetimeValue::Total(), 0.053, 1e-9);
  EXPECT_EQ(routed.Take("AD_BANNER_START_IronSource").size(), 1);
  steps = TakeLadderSteps();
  // The run resumes at 13, where the last one ended. Rungs 13 to 50 are 38 steps one thousandth
  // apart; from there they are two apart, so 0.053 adds just 52.
  ASSERT_EQ(steps.size(), 39);
  EXPECT_EQ(steps.front() + " " + steps[37] + " " + steps.back(), "0f013 0f050 0f052");
}

TEST(ValueLadder, SnapsDownToARung) {
  // Rungs widen with the amount: 57 falls to 56, 128 to 125 and 637 to 630. 0.0999 counts as 100
  // thousandths, so a fraction of a thousandth is not simply cut off.
  const std::pair<double, int> cases[] = {{0.123, 120}, {0.128, 125}, {0.637, 630}, {0.057, 56}, {0.0999, 100}};
  for (const auto& [dollars, rung] : cases) EXPECT_EQ(LadderStep::Snap(dollars).thousandths, rung) << dollars;
}

TEST_F(Attribution, ARevenueGoalIsSentOncePerInstallWhenItIsExceeded) {
  const auto goals = [] {
    // Deliberately out of order: the goals below are sent by rising amount, b at 0.3 before c at
    // 0.4.
    SDKConfig::SetConfig(SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, std::string("c=0.4&a=0.2&b=0.3"));
  };
  LaunchStarted(goals);
  UserData::Save(LifetimeValue::kTotalKey, 0.2);
  // Reaching 0.2 exactly is not enough. Saving the total is what sets off the check, with no ad
  // event needed.
  EXPECT_THAT(TakeAttributionTokens(), IsEmpty());
  UserData::Save(LifetimeValue::kTotalKey, 0.25);
  EXPECT_THAT(TakeAttributionTokens(), ElementsAre("a"));

  LaunchStarted(goals);
  UserData::Save(LifetimeValue::kTotalKey, 0.5);
  // 0.5 also exceeds goal a, but the earlier run has sent it.
  EXPECT_THAT(TakeAttributionTokens(), ElementsAre("b", "c"));
}

}  // namespace
}  // namespace zv::sdk
