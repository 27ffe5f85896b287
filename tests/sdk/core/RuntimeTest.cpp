/*
 * Checks the parts that run on the application's frames: the relayed life cycle, the ready event,
 * pipelines, delayed routines and touch tracking. Callbacks add a text to _calls, and the tests
 * compare the whole list, so a missing, extra or misplaced call fails. Work is scheduled first and
 * then frames are stepped, since routines and touches are handled only as frames pass.
 */
#include <gmock/gmock.h>

#include "sdk/core/runtime/ICoroutineRunner.h"
#include "sdk/core/runtime/Pipeline.h"
#include "sdk/core/runtime/TouchTrackingUtility.h"
#include "tests/sdk/SdkTest.h"

namespace zv::sdk {
namespace {

using testing::ElementsAre;

class RuntimeTest : public SdkCoreTest {
 protected:
  // The callback keeps a view and not a copy, so the text must outlive it. Literals and the event
  // names do.
  auto Note(std::string_view text) {
    return [this, text] { _calls.emplace_back(text); };
  }

  std::vector<std::string> _calls;
};

TEST_F(RuntimeTest, RelaysTheApplicationsLife) {
  using namespace events;
  for (Name name :
       {kOnStart, kOnUpdate, kOnLateUpdate, kOnApplicationFocusFalse, kOnApplicationPauseTrue, kOnApplicationQuit}) {
    TembrixSDK::AddListener(name, Note(name));
  }
  // These events were already sent while booting, before the test steps a frame of its own. Start
  // is still to come and is heard in the first step.
  EXPECT_TRUE(TembrixSDK::IsEventEmitted(kOnAwake, kCoroutineRunnerReady, kOnUpdate));
  Step();
  Pause();
  Quit();
  EXPECT_THAT(_calls, ElementsAre(kOnStart, kOnUpdate, kOnLateUpdate, kOnApplicationFocusFalse, kOnApplicationPauseTrue,
                                  kOnApplicationQuit));
}

TEST_F(RuntimeTest, IsReadyOnceWhenAllFourServicesAre) {
  TembrixSDK::AddListener(events::kSdkReady, Note("ready"));
  for (events::Name name : {events::kAnalyticsInitialized, events::kAppTrackerInitialized, events::kFetchingCompleted,
                            events::kMediationSdkInitialized}) {
    // The step before each send gives the SDK a frame in which it could wrongly become ready with
    // a service still outstanding.
    Step();
    EXPECT_TRUE(_calls.empty());
    TembrixSDK::SendSDKEvent(name);
  }
  Step(3);
  EXPECT_THAT(_calls, ElementsAre("ready"));
}

TEST_F(RuntimeTest, AFailConditionWinsAndAOneShotPipelineDecidesOnce) {
  bool isBlocked = true;
  Pipeline pipeline = Pipeline::Create()
                          .AddFailCondition([&] { return isBlocked; })
                          .AddSuccessCondition([&] { return Note("asked")(), true; })
                          .AddSuccessCallback(Note("success"))
                          .AddFailCallback(Note("fail"));
  // The fail condition is met, so the success condition is not even asked. This was the one
  // decision of a one-shot pipeline, and the next Evaluate does nothing although the block is
  // gone. Only after SetRunRepeatedly is it evaluated anew.
  pipeline.Evaluate();
  isBlocked = false;
  pipeline.Evaluate();
  pipeline.SetRunRepeatedly().Evaluate();
  EXPECT_THAT(_calls, ElementsAre("fail", "asked", "success"));
}

TEST_F(RuntimeTest, RoutinesWaitForALaterFrameOnTheirOwnClock) {
  ICoroutineRunner& runner = TembrixSDK::CoroutineRunner();
  Time::SetScale(0);
  runner.DoAfterSeconds(0.5f, Note("scaled"));
  runner.DoAfterSecondsRealtime(0.5f, Note("real"));
  // The condition already holds, yet the callback must wait for a later frame, as the empty list
  // below shows.
  runner.DoAfterCondition([] { return true; }, Note("condition"));
  // Even a delay of 0 leaves time to stop the routine before it runs.
  runner.StopCoroutine(runner.DoAfterSecondsRealtime(0, Note("stopped")));
  EXPECT_TRUE(_calls.empty());
  StepSeconds(1);
  // "scaled" is missing because its clock stands still at scale 0.
  EXPECT_THAT(_calls, ElementsAre("condition", "real"));
}

TEST_F(RuntimeTest, TracksOnlyTheLatestFingerOnceAFrame) {
  TouchTrackingUtility::TouchDownTracked->Add([&](int count) { _calls.push_back("down " + std::to_string(count)); });
  TouchTrackingUtility::TouchUpTracked->Add([&](int count) { _calls.push_back("up " + std::to_string(count)); });
  for (int finger : {0, 1}) {
    Down({100, 100}, finger);
    Step();
  }
  // Lifting finger 0 is not reported, since finger 1 came later and is the one followed. When
  // finger 1 goes up it is the only touch left, hence "up 1".
  for (int finger : {0, 1}) {
    Up(finger);
    Step();
  }
  EXPECT_THAT(_calls, ElementsAre("down 1", "down 2", "up 1"));

  _calls.clear();
  // Both fingers change within one frame, which gives one report. The count includes touches being
  // lifted in that frame, so the release says 2.
  for (int finger : {0, 1}) Down({100, 100}, finger);
  Step();
  for (int finger : {0, 1}) Up(finger);
  Step();
  EXPECT_THAT(_calls, ElementsAre("down 2", "up 2"));
}

}  // namespace
}  // namespace zv::sdk
