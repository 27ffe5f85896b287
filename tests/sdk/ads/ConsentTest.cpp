/*
 * Walks through the consent dialog on the booted SDK: what waits for it, what continuing starts,
 * and where the privacy policy key leads. Tests press the dialog's keys by name and read the
 * result from the bus events, the analytics events and the stored consent. Settings must be given
 * before `BootSdk`.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "sdk/ads/consent/TembrixConsentManager.h"
#include "sdk/core/data/UserData.h"
#include "tests/sdk/SdkTest.h"

namespace zv::sdk {
namespace {

using ConsentTest = SdkTest;

TEST_F(ConsentTest, OnlyTheFirstStartAsksAndContinueStartsEverything) {
  BootSdk();
  StepSeconds(2);
  EXPECT_TRUE(Shows("Please press \"CONTINUE\" to agree our Privacy Policy and start using the app."));
  EXPECT_FALSE(TembrixSDK::IsEventEmitted(events::kConsentAccepted));
  // Until consent is given, neither the event nor the ads object may exist.
  EXPECT_FALSE(Find("TembrixIronSource"));

  Press("ContinueButton");
  Step(9);
  EXPECT_TRUE(TembrixSDK::IsEventEmitted(events::kSdkReady));
  EXPECT_FALSE(Find("ContinueButton"));
  EXPECT_TRUE(Find("BannerAd"));

  Restart();
  // Checks every frame after the restart, as a dialog that flashed up for a single one would be
  // missed by a check at the end.
  for (int frame = 0; frame < 10; ++frame) {
    Step();
    EXPECT_FALSE(Find("ContinueButton"));
  }
  EXPECT_TRUE(TembrixSDK::IsEventEmitted(events::kSdkReady));
}

TEST_F(ConsentTest, ThePolicyPageNamesTheHostsInUseAndLeadsBackToTheDialog) {
  options.settingsJson = R"({"countryHost": "where.invalid"})";
  BootSdk();
  StepSeconds(0.5);
  Press("PrivacyPolicyButton");
  StepSeconds(0.5);
  // The host comes from the setting above, so the page must be built from the settings in use.
  EXPECT_TRUE(
      Shows("where.invalid tells the game your country from your network address. "
            "Nothing else, unless you share a score."));
  // The page covers the dialog, whose keys answer again only after it is closed. Reading the
  // policy is not consent.
  EXPECT_FALSE(IsPressable("ContinueButton"));
  Press("ClosePageButton");
  EXPECT_TRUE(IsPressable("ContinueButton"));
  EXPECT_FALSE(TembrixSDK::IsEventEmitted(events::kConsentAccepted));
}

TEST_F(ConsentTest, EveryVisitToThePolicyIsReportedAndConsentOnce) {
  std::vector<std::string> reported;
  int consents = 0;
  // The listeners are installed ahead of the SDK's own hooks, so that no early event escapes the
  // counts.
  BootSdk([&] {
    TembrixSDK::AddListener(events::kAnalyticEventOccured,
                            [&](const AnalyticEvent& event) { reported.push_back(event.name); });
    TembrixSDK::AddListener(events::kConsentAccepted, [&] { ++consents; });
  });
  for (int visit = 0; visit < 3; ++visit) {
    Press("PrivacyPolicyButton");
    Press("ClosePageButton");
  }
  Press("ContinueButton");
  Step();

  const auto timesReported = [&](std::string_view name) { return std::count(reported.begin(), reported.end(), name); };
  EXPECT_EQ(timesReported(events::kPrivacyPolicyOpened), 3);
  // The accepted consent is counted twice over: once as an analytics event by name, and once as
  // the bus event behind `consents`.
  EXPECT_EQ(timesReported(events::kConsentAccepted), 1);
  EXPECT_EQ(consents, 1);
  EXPECT_TRUE(UserData::Load<bool>(TembrixConsentManager::kConsentKey));
}

TEST_F(ConsentTest, APolicyAddressOpensInTheBrowser) {
  options.settingsJson = R"({"STR_IRON_SRC_URL_PRIVACY_POLICY": "https://maker.invalid/privacy-policy-cn"})";
  BootSdk();
  StepSeconds(0.5);
  Press("PrivacyPolicyButton");
  StepSeconds(0.5);
  // With an address configured the policy opens outside the game, so no page covers the dialog and
  // its key stays pressable.
  EXPECT_THAT(Platform().GetDevice().openedUrls, testing::ElementsAre("https://maker.invalid/privacy-policy-cn"));
  EXPECT_TRUE(IsPressable("ContinueButton"));
}

}  // namespace
}  // namespace zv::sdk
