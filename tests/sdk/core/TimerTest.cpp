/*
 * Runs a timer over simulated seconds and compares the moments at which it completes. The
 * constructor gives the shared timer 10 seconds and a callback that notes the unscaled time,
 * rounded to whole seconds, so each test only has to start it and step.
 */
#include <gmock/gmock.h>

#include "sdk/core/runtime/Timer.h"
#include "tests/sdk/SdkTest.h"

namespace zv::sdk {
namespace {

class TimerTest : public SdkCoreTest {
 protected:
  TimerTest() {
    _timer.SetDuration(10).SetOnComplete([this] { NoteTime(); });
  }

  void NoteTime() { _completedAt.push_back(static_cast<int>(std::lround(Time::UnscaledNow()))); }

  Timer _timer;
  std::vector<int> _completedAt;
};

using testing::ElementsAre;

TEST_F(TimerTest, IgnoresTheTimeScaleAndLeavesOutTheBackgroundAndPauses) {
  Time::SetScale(0);
  _timer.Start();
  StepSeconds(4);
  TembrixSDK::SendSDKEvent(events::kOnBackground);
  StepSeconds(3);
  TembrixSDK::SendSDKEvent(events::kOnForeground);
  // By now 4 of the 10 seconds have counted and the clock is at 7. The pause lasts until 27, and
  // the remaining 6 seconds end at 33. Pausing twice needs only one resume.
  _timer.PauseTimer();
  StepSeconds(20);
  _timer.PauseTimer().ResumeTimer();
  StepSeconds(30);
  EXPECT_THAT(_completedAt, ElementsAre(33));
}

TEST_F(TimerTest, RunsAgainOnlyByRestartOrALongerDuration) {
  _timer.Start();
  StepSeconds(5);
  _timer.Restart();
  StepSeconds(11);
  // The timer restarted at 5 and completed at 15. A duration of 5 is already used up, so it stays
  // done, while 15 lets it run on to 5 + 15 = 20. The later Start changes nothing.
  _timer.AlterDuration(5);
  EXPECT_TRUE(_timer.IsDone());
  _timer.AlterDuration(15);
  StepSeconds(10);
  _timer.Start();
  StepSeconds(20);
  EXPECT_THAT(_completedAt, ElementsAre(15, 20));
}

TEST_F(TimerTest, RetriesGoRoundTheirDurationsUntilOneSucceeds) {
  // The constructor's callback stays and runs before this one, so the fourth completion finds four
  // entries and succeeds. The retries wait 2, 4 and then 1 seconds, beginning with the second
  // duration: 10, 12, 16, 17.
  _timer.SetRetryDurationsOnFail({1, 2, 4}).SetOnComplete([this] { return _completedAt.size() == 4; }).Start();
  StepSeconds(30);
  EXPECT_THAT(_completedAt, ElementsAre(10, 12, 16, 17));
}

TEST_F(TimerTest, MayBeDestroyedByItsOwnCallback) {
  auto timer = std::make_unique<Timer>();
  // The callback destroys the timer and then carries on, so the timer must keep the callable alive
  // until it returns and must not touch its own members afterwards, not even to retry.
  timer->RetryOnFail().SetOnComplete([&] { timer.reset(), NoteTime(); }).Start();
  Step(3);
  EXPECT_THAT(_completedAt, ElementsAre(0));
}

}  // namespace
}  // namespace zv::sdk
