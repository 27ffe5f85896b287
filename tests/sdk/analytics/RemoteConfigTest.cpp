/*
 * Launches the SDK against different configuration sources and checks what game code then sees
 * through the RC getters, the fetch event, the log and the routed analytics. A test fills in the
 * options first, because Launch is what reads them, and then steps frames until the fetch has
 * ended. The fixture gathers one bool per announced fetch in fetches, true for success, so its
 * order tells the story of several launches. Stored data outlives a Launch, which lets a later run
 * see the previous run's values. The RemoteConfigFetch tests replace the source with a scripted
 * remote that answers only when told to.
 */
#include <sys/stat.h>

#include <filesystem>

#include "sdk/ads/consent/PrivacyPage.h"
#include "sdk/core/config/SDKConfig.h"
#include "tests/sdk/analytics/AnalyticsTest.h"
#include "tests/support/HttpsServer.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RemoteConfig = AnalyticsTest;
using RemoteConfigFetch = ScriptedAnalyticsTest;

TEST_F(RemoteConfig, ReadsEachTypeAndGivesTheDefaultForAWrongOne) {
  options.remoteValuesJson = R"({"text": "hi", "int": 45, "quoted": "7", "real": 2.5, "whole": 3.0, "huge": 5000000000,
                                 "on": true, "list": [1, 2], "nil": null})";
  Launch();
  // No frame has run since Launch, so even a key that is present gives the default and logs an
  // error naming the getter and the key.
  EXPECT_EQ(TembrixSDK::RC_GetInt("int", -1), -1);
  ExpectLog(LogType::Error, "Called Before RC Callback : RC_GetInt:int");
  Step(3);

  EXPECT_THAT(fetches, ElementsAre(true));
  EXPECT_EQ(TembrixSDK::RC_GetString("text"), "hi");
  // A list is handed out as compact JSON text, without the space it had in the source.
  EXPECT_EQ(TembrixSDK::RC_GetString("list"), "[1,2]");
  EXPECT_EQ(TembrixSDK::RC_GetLong("huge"), 5000000000);
  EXPECT_EQ(TembrixSDK::RC_GetFloat("real"), 2.5f);
  EXPECT_TRUE(TembrixSDK::RC_GetBool("on"));
  // A quoted number and a real without a fraction still count as ints: "7" gives 7 and 3.0 gives
  // 3. 2.5 would lose its fraction and 5000000000 is above the int maximum of 2147483647, so both
  // give the default.
  const std::pair<const char*, int> ints[] = {{"int", 45}, {"quoted", 7}, {"whole", 3}, {"absent", -1},
                                              {"nil", -1}, {"text", -1},  {"real", -1}, {"huge", -1}};
  for (const auto& [key, expected] : ints) EXPECT_EQ(TembrixSDK::RC_GetInt(key, -1), expected) << key;
  // Five of the keys above fall back to -1 but only three warnings are counted, so falling back is
  // not in itself a reason to warn.
  EXPECT_EQ(CountLog(LogType::Warning, "wrong type"), 3);
}

TEST_F(RemoteConfig, AppliesTheGapBeforeAnnouncingAndReportsTheLastRunsConfiguration) {
  options.remoteValuesJson = R"({"InterstitialShowGap": 45, "ConfigID": "A"})";
  Launch();
  int gapSeen = 0;
  // The gap is read inside the listener, so 45 is seen only if the value was applied before the
  // event went out.
  TembrixSDK::AddListener(events::kFetchingCompleted,
                          [&] { gapSeen = SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP); });
  Step(3);
  EXPECT_EQ(gapSeen, 45);

  // The second run has no ConfigID. It reports the "A" left by the first run as cached and
  // "Failed" as applied, whereas the first run had nothing cached and reported LOCAL_CONFIG.
  options.remoteValuesJson = "{}";
  Launch();
  Step(3);
  EXPECT_THAT(routed.Take("ConfigTag"), ElementsAre(Holds({{"InCacheConfig", "LOCAL_CONFIG"}, {"AppliedConfig", "A"}}),
                                                    Holds({{"InCacheConfig", "A"}, {"AppliedConfig", "Failed"}})));
}

TEST_F(RemoteConfig, TheLastGoodAnswerOverHttpsServesWhenALaterOneIsBad) {
  HttpsServer server;
  options.settingsJson = R"({"remoteConfig": ")" + server.Url("/config") + "\"}";
  // The brackets balance, so only the depth of 100000 makes this body unusable. A parser that
  // recursed once per level could run out of stack here.
  const std::string tooDeep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  // Only the first answer is usable. The others are an array, a truncated object, a good body
  // under status 500 and the deep one, and after each of them n must still be the 1 from the
  // first.
  const std::pair<int, std::string> answers[] = {
      {200, R"({"n": 1})"}, {200, "[2]"}, {200, R"({"n": )"}, {500, R"({"n": 3})"}, {200, tooDeep}};
  for (const auto& [status, body] : answers) {
    server.Answer(status, body);
    Platform().GetNetwork().Https().TrustCertificates(server.CertificateFile());
    Launch();
    AwaitWebRequests();
    Step(2);
    EXPECT_EQ(TembrixSDK::RC_GetInt("n"), 1) << body.substr(0, 20);
  }
  EXPECT_THAT(fetches, ElementsAre(true, false, false, false, false));
  // Five launches give a single response time, so a rejected answer does not report one.
  EXPECT_EQ(routed.Take("RC_ResponseTime").size(), 1);

  options.settingsJson = "{}";
  Launch();
  Step(2);
  EXPECT_EQ(TembrixSDK::RC_GetInt("n"), 0) << "with no source, not even the cache counts";
}

TEST_F(RemoteConfig, SaysWhyAFileCannotBeUsedAndNeverWaitsForOne) {
  const std::string pipe = std::filesystem::absolute(DataPath("pipe.json"));
  // Opening a FIFO for reading blocks until something opens it for writing, which nothing does
  // here. A loader that opened the path before checking its kind would hang the test.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const struct {
    std::string source;
    const char* reason;
  } cases[] = {
      {"{\"a\": " + std::string(64, '[') + std::string(64, ']') + "}", "(nested more than 64 deep)"},
      {"[2]", "(not a JSON object)"},
      {"{\"n\":\n,}", "(not JSON at line 2)"},
      {pipe, "pipe.json is not a regular file)"},
  };
  for (const auto& [source, reason] : cases) {
    // The pipe has to be named as a path in the settings, while the other sources are passed as
    // the text of the values themselves.
    options.remoteValuesJson = source == pipe ? "" : source;
    options.settingsJson = source == pipe ? fmt::format(R"({{"remoteConfig": "{}"}})", pipe) : "{}";
    Launch();
    Step(3);
    EXPECT_EQ(CountLog(LogType::Warning, reason), 1) << reason;
  }
  EXPECT_THAT(fetches, ElementsAre(false, false, false, false));
  EXPECT_EQ(CountLog(LogType::Warning, "Remote configuration was not fetched from "), 4);
}

TEST_F(RemoteConfig, ANetworkIsNeededOnlyWhenASettingNamesAHost) {
  Platform().GetNetwork().answer = [](auto&) { return std::nullopt; };
  const std::pair<const char*, bool> cases[] = {{"{}", true},
                                                {R"({"remoteConfig": "values.json"})", true},
                                                {R"({"remoteConfig": "https://example.test"})", false},
                                                {R"({"countryHost": "example.test"})", false}};
  for (const auto& [settings, isReachable] : cases) {
    options.settingsJson = settings;
    Launch();
    // The platform claims to be offline, so a true answer below can only mean that the settings
    // name no host and no network is needed. A plain file name does not count as a host.
    Platform().GetNetwork().isReachable = false;
    EXPECT_EQ(services::Services::Get<services::Reachability>().IsReachable(), isReachable) << settings;
  }
}

TEST_F(RemoteConfig, ThePrivacyPageTellsOfAFetchExactlyWhenOneLeavesTheDevice) {
  Platform().GetNetwork().answer = [](auto&) { return std::nullopt; };
  for (const char* source : {"HTTPS://Config.Example/v.json", "https://config.example/v.json", "values.json"}) {
    SCOPED_TRACE(source);
    options.settingsJson = fmt::format(R"({{"remoteConfig": "{}"}})", source);
    // Requests of the previous round are dropped, so isSent speaks of this launch alone.
    Platform().GetNetwork().requests.clear();
    Launch();
    Step(3);
    const bool isSent = !Platform().GetNetwork().requests.empty();
    EXPECT_EQ(PrivacyPage().at(1).text.find("fetches its configuration") != std::string::npos, isSent);
    // Ties isSent to the kind of source. Without it the check above would also pass if the page
    // and the requests were wrong together. The upper-case HTTPS must count as a URL too.
    EXPECT_EQ(isSent, std::string_view(source).find("//") != std::string_view::npos);
  }
}

TEST_F(RemoteConfigFetch, ThatStallsTimesOutAndCompletesAgainWhenItAnswers) {
  LaunchStarted();
  remote->values["n"].text = "1";
  // 11.9 seconds bring no announcement and 12.1 bring a failed one, so the timeout falls between
  // them.
  StepSeconds(11.9);
  EXPECT_THAT(fetches, IsEmpty());
  StepSeconds(0.2);
  EXPECT_THAT(fetches, ElementsAre(false));
  // The fetch was announced as failed, yet the value that the remote already holds can be read.
  EXPECT_EQ(TembrixSDK::RC_GetInt("n"), 1);

  remote->values["n"].text = "2";
  // An answer after the timeout is not thrown away: it is announced a second time, now as a
  // success, and the new value replaces the old.
  remote->FinishFetch();
  StepSeconds(13);
  EXPECT_THAT(fetches, ElementsAre(false, true));
  EXPECT_EQ(TembrixSDK::RC_GetInt("n"), 2);
}

TEST_F(RemoteConfigFetch, WhoseActivationFaultsLeavesTheDefaults) {
  LaunchStarted();
  remote->values["n"].text = "1";
  remote->activation = services::Activation::Faulted;
  remote->FinishFetch();
  // Stepping past the timeout shows that the failure is announced once and not again when the time
  // runs out.
  StepSeconds(13);
  EXPECT_THAT(fetches, ElementsAre(false));
  EXPECT_EQ(TembrixSDK::RC_GetInt("n", 5), 5);
}

TEST_F(RemoteConfigFetch, IsAnnouncedAsFailedWhenTheDependenciesAreMissing) {
  Launch();
  // No frame is stepped after the answer, so the failed fetch must be announced while the answer
  // is being handled.
  analytics->AnswerDependencyCheck(services::DependencyStatus::Missing);
  EXPECT_THAT(fetches, ElementsAre(false));
  EXPECT_EQ(TembrixSDK::RC_GetInt("n", 5), 5);
  EXPECT_EQ(CountLog(LogType::Error, ""), 1);
  ExpectLog(LogType::Error, "dependencies: Missing");
}

}  // namespace
}  // namespace zv::sdk
