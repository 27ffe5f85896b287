/*
 * Sends events through TembrixSDK and checks what reaches each analytics provider, and in which
 * form. An event is first numbered and given the shared fields, then handed to the selected
 * providers, while `routed` records it once. The scripted providers hold back their answers, so
 * tests can look at events that are still waiting; the journal tests use the local providers,
 * which write files. Consent and the dependency check are separate conditions, and tests fulfil
 * them one at a time.
 */
#include <nlohmann/json.hpp>

#include <sstream>

#include "sdk/ads/TembrixAdError.h"
#include "sdk/analytics/providers/TembrixFirebase.h"
#include "services/journal/JournalProviders.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using services::AdEvent;
using services::DependencyStatus;
using Parameter = decltype(services::EventParameter::value);
using FanOut = ScriptedAnalyticsTest;
using Providers = ScriptedAnalyticsTest;
using Journals = AnalyticsTest;

// Builds the options argument that limits an event to the named platforms.
ValueMap Only(ValueList platforms) { return {{"SelectedPlatforms", platforms}}; }

TEST_F(FanOut, NumbersEventsAndAddsProgressWithoutOverwriting) {
  LaunchStarted();
  TembrixSDK::SendAnalyticEvent("E");
  // An option set to false adds nothing, and an unknown one is ignored without refusing the event.
  TembrixSDK::SendAnalyticEvent("E", {}, {{"WithGameProgress", false}, {"Unknown", 1}});
  // The caller's own LevelIndex must win over the fixture's, which is 0.
  TembrixSDK::SendAnalyticEvent("E", {{"LevelIndex", 99}}, kWithGameProgress);

  // "Pa" comes from the callback registered in Launch; the action and the -1 are the values before
  // any click or ad request.
  const ValueMap withProgress{{"LevelIndex", 99},        {"TriggerAction", "[NO_CLICKS_YET]"},
                              {"PrevOppLevelIndex", -1}, {"LevelTag", "Pa"},
                              {"session_num", 0},        {"sequence_id", 2}};
  EXPECT_THAT(routed.Take("E"), ElementsAre(ValueMap{{"session_num", 0}, {"sequence_id", 0}},
                                            ValueMap{{"session_num", 0}, {"sequence_id", 1}}, withProgress));
}

TEST_F(FanOut, ReachesOnlyTheSelectedProviders) {
  LaunchStarted();
  // "All" stands for every provider, while an empty list means none and not the default.
  const std::tuple<ValueList, size_t, size_t> cases[] = {{{"FIREBASE"}, 1, 0},
                                                         {{"GAME_ANALYTICS"}, 0, 1},
                                                         {{"FIREBASE", "GAME_ANALYTICS"}, 1, 1},
                                                         {{"All"}, 1, 1},
                                                         {{}, 0, 0}};
  for (const auto& [platforms, toMain, toDesign] : cases) {
    TembrixSDK::SendAnalyticEvent("E", {}, Only(platforms));
    // The exchange empties the provider's list, so each case counts its own event.
    EXPECT_EQ(std::exchange(analytics->events, {}).size(), toMain);
    EXPECT_EQ(std::exchange(design->events, {}).size(), toDesign);
    // One record per event however many providers get it, and none if nobody does; hence the
    // larger count and not the sum.
    EXPECT_EQ(routed.Take().size(), std::max(toMain, toDesign));
  }
}

TEST_F(FanOut, RefusesMalformedCallsWithoutUsingUpANumber) {
  LaunchStarted();
  // The number is the SDK's own field, so a caller may not supply it. The next call is refused
  // because the platforms must be a list, not a text.
  TembrixSDK::SendAnalyticEvent("E", {{"sequence_id", 7}});
  TembrixSDK::SendAnalyticEvent("E", {}, {{"SelectedPlatforms", "FIREBASE"}});
  TembrixSDK::SendAnalyticEvent("E");
  // The valid event still gets 0. Had a refused call used up a number, the sequence would show a
  // hole.
  EXPECT_THAT(routed.Take("E"), ElementsAre(Holds({{"sequence_id", 0}})));
  ExpectLog(LogType::Exception, "sequence_id");
  ExpectLog(LogType::Exception, "SelectedPlatforms");
}

TEST_F(Providers, SendWhatWaitedForTheDependencyCheckWithTheOtherProvidersFields) {
  Launch();
  TembrixSDK::SendAnalyticEvent("First", {{"m_real", 2.5}, {"real", 2.5}, {"m_count", 3}, {"flag", true}, {"nil", {}}});
  TembrixSDK::SendAnalyticEvent("Second");
  TembrixSDK::UpdateUserProperty("TL_Test", 5);
  // Consent alone releases nothing: events and properties wait for the dependency check, and the
  // property is not saved before then either.
  Consent();
  EXPECT_THAT(analytics->events, IsEmpty());
  EXPECT_FALSE(UserData::HasKey("TL_Test"));

  analytics->AnswerDependencyCheck(DependencyStatus::Available);
  EXPECT_TRUE(analytics->isCollecting);
  EXPECT_TRUE(TembrixSDK::IsEventEmitted(events::kAnalyticsInitialized));
  EXPECT_EQ(analytics->properties["TL_Test"], "5");
  EXPECT_EQ(UserData::Load<int>("TL_Test"), 5);
  ASSERT_EQ(analytics->events.size(), 2);
  // The main provider gets a fractional number as a number only under a name starting with "m_":
  // "m_real" stays 2.5, "real" becomes the text "2.5". The design provider keeps the number in
  // both cases. An empty value is left out.
  auto& sent = analytics->events[0].parameters;
  EXPECT_FALSE(sent.contains("nil"));
  EXPECT_EQ(sent["m_real"], Parameter(2.5));
  EXPECT_EQ(sent["real"], Parameter("2.5"));
  // A parameter compares by type as well as by value, so the integer has to be spelled as 64 bits
  // wide.
  EXPECT_EQ(sent["m_count"], Parameter(int64_t{3}));
  EXPECT_EQ(sent["event_name"], Parameter("First"));
  EXPECT_EQ(sent["AppliedConfig"], Parameter("NOT-SET-YET"));
  EXPECT_EQ(design->events[0].parameters["flag"], Parameter("True"));
  EXPECT_EQ(design->events[0].parameters["real"], Parameter(2.5));

  TembrixSDK::SendAnalyticEvent("Third");
  EXPECT_EQ(analytics->events.back().parameters["Country"], Parameter("NOT-SET"));
}

TEST_F(Providers, BoundWhatWaits) {
  Launch();
  for (size_t i = 0; i < TembrixFirebase::kQueueCapacity + 5; ++i) {
    TembrixSDK::SendAnalyticEvent("E");
    // Each property has a name of its own, so that the count below cannot be lowered by one
    // overwriting another.
    TembrixSDK::UpdateUserProperty(std::to_string(i), 1);
  }
  analytics->AnswerDependencyCheck(DependencyStatus::Available);
  // The five events beyond the capacity are dropped, so a check that is never answered cannot make
  // the queue grow without limit.
  EXPECT_EQ(analytics->events.size(), TembrixFirebase::kQueueCapacity);
  EXPECT_EQ(analytics->properties.size(), TembrixFirebase::kQueueCapacity);
}

TEST_F(Providers, ReportAdFailuresAndImpressions) {
  LaunchStarted();
  TembrixSDK::SendSDKEvent(events::kRewardedLoadFailed,
                           TembrixAdError(TembrixAdType::REWARDED, TembrixAdErrorType::NoConnection));
  ASSERT_EQ(design->adEvents.size(), 1);
  // The design provider is told of the failed load with no particular action; the missing
  // connection becomes its offline error.
  EXPECT_EQ(design->adEvents[0].action, AdEvent::Action::Undefined);
  EXPECT_EQ(design->adEvents[0].type, AdEvent::Type::RewardedVideo);
  EXPECT_EQ(design->adEvents[0].error, AdEvent::Error::Offline);

  TembrixSDK::SendSDKEvent(events::kRoasUpdate, TembrixAdInfo{.AdType = TembrixAdType::REWARDED, .Revenue = 0.0123});
  // A single revenue update gives two events, the general impression and the custom one.
  ASSERT_EQ(analytics->events.size(), 2);
  EXPECT_EQ(analytics->events[0].name, "ad_impression");
  EXPECT_EQ(analytics->events[1].name, "custom_ad_impression");
  EXPECT_EQ(analytics->events[1].parameters["ad_format"], Parameter("REWARDED"));
  EXPECT_EQ(analytics->events[1].parameters["value"], Parameter(0.0123));
}

TEST_F(Journals, AreWrittenOnlyAfterConsentAndARunLogsNothingAmiss) {
  using namespace services;
  Launch();
  // The line break and the byte that is not valid UTF-8 test the writer: each record must stay on
  // one line and parse as JSON, or the loop below fails.
  TembrixSDK::SendAnalyticEvent("Marker", {{"text", "line\nbreak \xff"}});
  TembrixSDK::SendAppTrackingEvent("Marker");
  Step(10);
  const auto files = {JournalAnalytics::kFile, JournalDesignAnalytics::kFile, JournalAttribution::kFile};
  // The events have been sent by now, but without consent not even an empty file may appear.
  for (const char* file : files) EXPECT_EQ(ReadData(file), std::nullopt);

  Consent();
  for (const char* file : files) {
    std::istringstream lines(ReadData(file).value());
    int markers = 0;
    for (std::string line; std::getline(lines, line);) {
      const auto record = nlohmann::json::parse(line);
      // Analytics records carry a "name", attribution records a "token"; either one identifies the
      // marker.
      markers += record.value("name", record.value("token", "")) == "Marker";
    }
    // What was sent before consent was kept, and is written exactly once.
    EXPECT_EQ(markers, 1) << file;
  }
  EXPECT_EQ(UserData::Load<std::string>("TL_TrackerName"), "Organic");
  // The empty text matches any message, so the whole run must be free of errors and warnings.
  EXPECT_EQ(CountLog(LogType::Error, "") + CountLog(LogType::Warning, ""), 0);
  EXPECT_THAT(Platform().GetNetwork().requests, IsEmpty());
}

}  // namespace
}  // namespace zv::sdk
