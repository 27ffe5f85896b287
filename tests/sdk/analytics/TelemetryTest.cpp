/*
 * Acts out sessions, start-up, levels and touches on a controlled clock and checks the parameters
 * of the analytics events that result. Most tests launch, move time, and then take events by name
 * from routed. Taking removes them, so a loop can look for exactly one event per round.
 * StepSeconds runs frames while SkipTime moves the clock without them, and the difference matters
 * wherever frames are sampled. The frame rate test feeds a tracker directly instead.
 */
#include "engine/input/Pointer.h"
#include "engine/input/Touches.h"
#include "engine/scene/Scene.h"
#include "sdk/analytics/telemetry/FPSTracker.h"
#include "sdk/core/config/SDKConfig.h"
#include "tests/sdk/analytics/AnalyticsTest.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using namespace std::chrono_literals;
using Telemetry = ScriptedAnalyticsTest;

TEST_F(Telemetry, ASessionBeginsAtEachLaunchAndAfterALongAbsence) {
  LaunchStarted();
  // An absence of 120 seconds continues session 0 and one of 121 starts session 1, so the limit
  // itself still belongs to the old session.
  for (const auto absence : {120s, 121s}) {
    Pause();
    // Repeats the event that Pause has already relayed. Two absences must still give two
    // background events, not four.
    TembrixSDK::SendSDKEvent(events::kOnApplicationPauseTrue);
    SkipTime(absence);
    Resume();
  }
  EXPECT_EQ(routed.Take("SDK_APP_WENT_BG").size(), 2);
  EXPECT_THAT(routed.Take("SDK_APP_CAME_FG"), ElementsAre(Holds({{"session_num", 0}}), Holds({{"session_num", 1}})));
  EXPECT_THAT(routed.Take("SDK_NEW_SESSION_AFTER_BG"), ElementsAre(Holds({{"session_num", 1}, {"sequence_id", 0}})));

  LaunchStarted();
  TembrixSDK::SendAnalyticEvent("E");
  // The session number goes on from the earlier launch instead of starting again at 0.
  EXPECT_THAT(routed.Take("E"), ElementsAre(Holds({{"session_num", 2}})));
}

TEST_F(Telemetry, StartUpIsTimedToReadinessAndToTheFirstTouchAfterIt) {
  Launch();
  // This tap comes before the application is ready and must not count as the first interaction.
  // The one that counts comes after frames of 2 and 1 seconds, hence 3, and the tap after it adds
  // no event.
  Tap({10, 10});
  StepFrame(2);
  TembrixSDK::TrackAppBecameAvailableToInteract();
  StepFrame(1);
  Tap({10, 10});
  Tap({10, 10});
  EXPECT_NEAR(routed.Take("AppIsReadyToInteract").at(0).At("m_duration_AppOpenToInteractable").As<double>(), 2, 0.1);
  const auto touches = routed.Take("FirstUserInteraction");
  ASSERT_EQ(touches.size(), 1);
  EXPECT_NEAR(touches[0].At("m_duration_SceneLoadToTouch").As<double>(), 3, 0.1);
}

TEST_F(Telemetry, ALevelIsTimedWithoutTheBackgroundAndSampledThroughAStoppedClock) {
  LaunchStarted();
  TembrixSDK::TrackLevelStart();
  StepSeconds(2);
  Pause();
  SkipTime(30s);
  Resume();
  Tap({10, 10});
  Tap({10, 10});
  // With the scale at 0 the scaled clock stands still, but the level goes on being timed and
  // sampled. The 30 seconds in the background are left out, so the level lasts 2 + 3 = 5 seconds,
  // the first touch comes at 2, and 5 - 2 = 3 remain after it.
  Time::SetScale(0);
  StepSeconds(3);
  TembrixSDK::TrackLevelEnd();

  EXPECT_THAT(routed.Take("SDK_LevelComplete"), ElementsAre(Holds({{"m_LevelDurationInSeconds", 5.0},
                                                                   {"m_LevelFirstTouchDelayInSeconds", 2.0},
                                                                   {"m_LevelDurationFromFirstTouch", 3.0},
                                                                   {"LevelTag", "Pa"}})));
  EXPECT_THAT(routed.Take("SDK_Health_FPS"), ElementsAre(Holds({{"min_fps", 60}, {"max_fps", 60}})));
  EXPECT_EQ(routed.Take("SDK_Health_FPS_BG").size(), 1);
  EXPECT_EQ(routed.Take("SDK_LevelFirstTouch").size(), 1);
}

TEST_F(Telemetry, ALevelUntouchedIsTimedInWholeSecondsWithHalvesToEven) {
  LaunchStarted();
  // 12.5 goes down to 12 and 13.5 up to 14, where rounding halves up would give 13 for the first.
  // Without a touch the delay is 0 and the time from the first touch is the whole level.
  for (const auto& [seconds, reported] : {std::pair(12.5, 12.0), {13.5, 14.0}}) {
    TembrixSDK::TrackLevelStart();
    SkipTime(std::chrono::duration<double>(seconds));
    TembrixSDK::TrackLevelEnd();
    EXPECT_THAT(routed.Take("SDK_LevelComplete"), ElementsAre(Holds({{"m_LevelDurationInSeconds", reported},
                                                                     {"m_LevelFirstTouchDelayInSeconds", 0.0},
                                                                     {"m_LevelDurationFromFirstTouch", reported}})));
  }
}

TEST_F(Telemetry, FrameRateStatistics) {
  Launch();
  FPSTracker tracker;
  tracker.StartFPSTracking();
  // Until a sample exists the statistics are -1, not 0, which could pass for a measured rate.
  EXPECT_THAT(tracker.ToParameters(),
              Holds({{"average_fps", -1}, {"median_fps", -1}, {"max_fps", -1}, {"first_quartile_fps", -1}}));
  for (const int rate : {60, 58, 30, 59}) {
    // The frames of one round add up to slightly more than a second, so float rounding cannot
    // leave the sum just short and push the sample into the next round.
    for (int frame = 0; frame < rate; ++frame) tracker.FPSTracking(1.0001f / rate);
  }
  // Sorted, the samples are 30, 58, 59 and 60. Their mean is 207 / 4 = 51.75 and is cut to 51, the
  // median is the lower of the two middle values, and the quartiles are the first and third
  // entries.
  EXPECT_THAT(tracker.ToParameters(), Holds({{"average_fps", 51},
                                             {"median_fps", 58},
                                             {"min_fps", 30},
                                             {"max_fps", 60},
                                             {"first_quartile_fps", 30},
                                             {"third_quartile_fps", 59}}));
}

TEST_F(Telemetry, LevelGoalsGoOutOneAtATimeFromTheLowest) {
  LaunchStarted([] {
    SDKConfig::SetConfig(SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, std::string("a=5&b=3&c=2"));
  });
  // Starting at index 2 sends nothing, not even for c=2, and c is not made up for later.
  levelIndex = 2;
  TembrixSDK::TrackLevelStart();
  EXPECT_THAT(TakeAttributionTokens(), IsEmpty());
  levelIndex = 5;
  for (const char* token : {"b", "a"}) {
    // Called for its side effect: reading the level index sends the next goal reached. At index 5
    // both b=3 and a=5 are due, and they take one call each.
    InGameAnalyticsProvider::GetCurrentLevelIndex();
    EXPECT_THAT(TakeAttributionTokens(), ElementsAre(token));
  }
}

TEST_F(Telemetry, ProgressNamesTheControlUnderTheFingerAndSurvivesAFailingGame) {
  struct Control : Component, PointerHandler {};
  LaunchStarted();
  GameObject& control = Scene::Root().AddChild("EndPanel").AddChild("Next");
  control.Add<Control>();
  // Points right of x = 100 hit the control and others hit nothing, so the press at 500 is named
  // and the tap at 10 is not.
  Touches::AddPicker([&](Vec2 point, uint32_t) { return point.x > 100 ? &control : nullptr; });
  const auto progress = &InGameAnalyticsProvider::GetGameProgressTracingParameters;

  Down({500, 500});
  Step();
  EXPECT_THAT(progress(), Holds({{"TriggerAction", "EndPanel/Next"}}));
  Up();
  Step(2);
  EXPECT_THAT(progress(), Holds({{"TriggerAction", "[CachedTrack(Up)]EndPanel/Next"}}));

  // A tap that hits nothing also drops the remembered control, so TriggerAction is absent from the
  // parameters below.
  Tap({10, 10});
  // The exception from the game's function must not reach the caller. The level is reported as -1
  // instead.
  InGameAnalyticsProvider::Register({[]() -> int { throw std::runtime_error("no level yet"); }});
  EXPECT_EQ(progress(), (ValueMap{{"PrevOppLevelIndex", -1}, {"LevelTag", "-1"}}));
}

}  // namespace
}  // namespace zv::sdk
