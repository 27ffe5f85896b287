/*
 * Checks calls that the game makes on the SDK and the binder through which the SDK asks its
 * modules for answers. A function is bound under a query, which joins a name with a signature, and
 * binding again replaces it. The tests use this to stand in for an ad module, and supply a fake
 * service for the review prompt. Outcomes are gathered from events, callbacks or the log.
 */
#include <gmock/gmock.h>

#include "sdk/core/binder/SDKQuery.h"
#include "services/Services.h"
#include "services/dialogs/ReviewPrompt.h"
#include "tests/sdk/SdkTest.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;
using Mediation = SDKQuery::Mediation;
using FacadeTest = SdkCoreTest;

TEST_F(FacadeTest, TheBinderKeepsTheLastFunctionOfEachShape) {
  constexpr Query<int()> kPlain{"Q"};
  constexpr Query<int(int)> kWithInput{"Q"};
  FunctionBinder::Bind(kPlain, [] { return 1; });
  FunctionBinder::Bind(kPlain, [] { return 2; });
  // The name is the same but the signature differs, so this stands beside kPlain and does not
  // replace it.
  FunctionBinder::Bind(kWithInput, [](int input) { return input; });

  EXPECT_EQ(FunctionBinder::Get(kPlain), 2);
  EXPECT_EQ(FunctionBinder::Get(kWithInput, 7), 7);
  // A bound name asked for another result type is a bad_cast. Q has no function without a result
  // at all, so Run reports out_of_range instead.
  EXPECT_THROW(FunctionBinder::Get(Query<float()>{"Q"}), std::bad_cast);
  EXPECT_THROW(FunctionBinder::Run(Query<void()>{"Q"}), std::out_of_range);
}

TEST_F(FacadeTest, AReadyRewardedAdWithNoShowIsAnsweredUnpaidAndOneNotReadyNotAtAll) {
  std::vector<std::string> outcomes;
  TembrixSDK::AddListener(events::kRewardedResulted, [&](const RewardedResult& result) {
    outcomes.push_back(result.placement + (result.rewarded ? " paid" : " unpaid"));
  });

  FunctionBinder::Bind(Mediation::kIsRewardedAdReady, [] { return false; });
  TembrixSDK::ShowRewardedAd("NotReady");
  FunctionBinder::Bind(Mediation::kIsRewardedAdReady, [] { return true; });
  // The ad is said to be ready but no function is bound to show it. The caller still gets a
  // result, marked unpaid, so a game waiting for an answer is not left hanging.
  TembrixSDK::ShowRewardedAd("Joker");
  EXPECT_THAT(outcomes, ElementsAre("Joker unpaid"));
}

TEST_F(FacadeTest, EachConsentActionRunsOnce) {
  std::string calls;
  TembrixSDK::DoConsentRequiringAction([&] { calls += 'a'; });
  TembrixSDK::DoConsentRequiringAction([&](bool consented) { calls += consented ? 'b' : '?'; });
  EXPECT_EQ(calls, "");
  TembrixSDK::SendSDKEvent(events::kConsentAccepted);
  TembrixSDK::DoConsentRequiringAction([&] { calls += 'c'; });
  // The second acceptance must not run any of the three actions again.
  TembrixSDK::SendSDKEvent(events::kConsentAccepted);
  EXPECT_EQ(calls, "abc");
}

TEST_F(FacadeTest, AReviewIsLaunchedOnlyAfterASuccessfulRequest) {
  struct Prompt : services::ReviewPrompt {
    // Answers within the call, so each ShowRateUs is finished when it returns. An empty error
    // means success.
    void RequestFlow(Done done) override { done(requestError); }
    void LaunchFlow(Done) override { ++launches; }

    std::optional<std::string> requestError = "StoreNotFound";
    int launches = 0;
  };
  // Services takes ownership of the prompt. The reference stays useful for changing the next
  // answer and counting launches.
  Prompt& prompt = services::Services::Provide<services::ReviewPrompt>(std::make_unique<Prompt>());

  TembrixSDK::ShowRateUs();
  prompt.requestError.reset();
  TembrixSDK::ShowRateUs();
  EXPECT_EQ(prompt.launches, 1);
  EXPECT_EQ(CountLog(LogType::Error, "[TembrixSDK] - [RatingSystem] -> StoreNotFound"), 1);
}

TEST_F(FacadeTest, SplitsQuotedListsOnly) {
  EXPECT_THAT(TembrixSDK::CsvToStringArray(R"("a","","b,c")"), ElementsAre("a", "", "b,c"));
  // Without quotes the text is not split at its comma and comes back as a single element.
  EXPECT_THAT(TembrixSDK::CsvToStringArray("a,b"), ElementsAre("a,b"));
}

}  // namespace
}  // namespace zv::sdk
