/*
 * Builds the stopwatch from pictures and labels and gives it two animators. The one on the watch
 * plays the start, the stop and the failure; the one on the window moves the eyelids and the
 * blind, and the first one's clips set it off by trigger. Being separate, the four-second doze can
 * run on after the three-second start clip has ended. The timer is given the digits and the
 * watch's animator, and the caller gets references to components that live on the built objects.
 */
#include "game/minigames/tap_on_time/Stopwatch.h"

#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::tap_on_time {
namespace {

constexpr float kUnderWayTime = 0.3f;
constexpr float kDrowsyTime = 3;
constexpr Vec2 kWindowSize{500, 190};
constexpr float kCharacterX[] = {-176, -76, 0, 76, 176};
constexpr float kCrownY = 400;
constexpr float kCrownTravel = 34;

std::vector<Text*> BuildDigits(GameObject& window) {
  std::vector<Text*> texts;
  // The zero in the middle is the colon's place, so the returned list has five entries, with the
  // colon at index 2.
  for (const float x : kCharacterX) {
    texts.push_back(&kit::Label(window, "Digit", Place::Center({x, 4}, {130, 220}), x == 0 ? ":" : "0", 160, kAmber));
  }
  return texts;
}

Image& BuildEye(GameObject& body, float x) {
  GameObject& eye = kit::Picture(body, "Eye", Place::Center({x, 140}, {112, 112}), "tap_on_time/eye").Object();
  return kit::Picture(eye, "Lid", Place::Fill(), "tap_on_time/eyelid").SetFill(FillMode::FromTop, 0);
}

Animator& BuildShutter(GameObject& body, GameObject& window) {
  Image& blind = kit::Picture(window, "Shutter", Place::Fill(), "tap_on_time/shutter").SetFill(FillMode::FromTop, 0);
  const auto closeBlind = [&blind](float amount) { blind.SetFillAmount(amount); };
  const auto closeEyes = [&left = BuildEye(body, -104), &right = BuildEye(body, 104)](float amount) {
    left.SetFillAmount(amount);
    right.SetFillAmount(amount);
  };

  constexpr float kShut = Stopwatch::kShutTime;
  auto& animator = window.Add<Animator>();
  // At speed 1 the eyelids start to sink at 1 s, are at 0.45 by 3 s and shut at 4 s; the blind
  // waits until 3.3 s and then finishes with them.
  animator.AddClip("Doze", kShut)
      .Value(window, {{kDrowsyTime + 0.3f, 0}, {kShut, 1, Ease::InCubic}}, closeBlind)
      .Value(window, {{1, 0}, {kDrowsyTime, 0.45f}, {kShut, 1, Ease::InQuad}}, closeEyes)
      .SpeedFrom("TimerSpeed");
  animator.AddClip("Wake", theme::kQuick)
      .Value(window, {{0, 1}, {theme::kQuick, 0}}, closeBlind)
      .Value(window, {{0, 1}, {theme::kQuick, 0}}, closeEyes);
  return animator;
}

void AddClips(Animator& animator, GameObject& crown, Animator& shutter, AnimEventTriggerDetector& cues) {
  GameObject& watch = animator.Object();
  // The crown goes from 400 down to 366 in 0.05 s and is back by 0.25 s. Starting and stopping
  // share these keys; a failed stop leaves the crown still.
  const AnimationClip::Keys click{{0, kCrownY}, {0.05f, kCrownY - kCrownTravel}, {0.25f, kCrownY}};
  const auto beat = [&watch] { kit::Pulse(watch, 1.04f, 0.07f); };
  const auto wake = [&shutter] { shutter.SetTrigger("Wake"); };

  // The doze is triggered at 0, so at speed 1 its seconds match the beats: the eyelids begin to
  // sink on the first, and the blind follows 0.3 s after the last.
  animator.AddClip("Start", kDrowsyTime)
      .LocalY(crown, click)
      .CallAt(kUnderWayTime, [&cues] { cues.OnAnimEventNonParam(); })
      .CallAt(0, [&shutter] { shutter.SetTrigger("Doze"); })
      .CallAt(1, beat)
      .CallAt(2, beat)
      .CallAt(kDrowsyTime, beat)
      .CallAt(kDrowsyTime, [&cues] { cues.OnAnimEventWithFloat(kDrowsyTime); });
  animator.AddClip("Stop", 0.4f)
      .LocalY(crown, click)
      .Turn(watch, {{0, 0}, {0.08f, 6}, {0.22f, -4}, {0.4f, 0}})
      .CallAt(0, wake)
      .CallAt(0, [&watch] { kit::Ripple(watch, {}, kAmber, 540); });
  animator.AddClip("FailStop", 0.4f).CallAt(0, wake).CallAt(0, [&watch] { kit::Shake(watch, 36); });
}

}  // namespace

Stopwatch Stopwatch::AddTo(GameObject& parent, Vec2 at, float maxTimeToTap) {
  GameObject& watch = ui::Node(parent, "Stopwatch", Place::Center(at, {760, 760}));
  GameObject& crown =
      kit::Picture(watch, "Crown", Place::Center({0, kCrownY}, {200, 140}), "tap_on_time/crown").Object();
  GameObject& body = kit::Picture(watch, "Body", Place::Fill(), "tap_on_time/watch").Object();
  GameObject& window = kit::Card(body, "Window", Place::Center({0, -36}, kWindowSize), kInk).SetRadius(40).Object();
  const std::vector<Text*> digits = BuildDigits(window);
  // The digits are already in the window when the blind that comes down over them is added.
  Animator& shutter = BuildShutter(body, window);

  auto& animator = watch.Add<Animator>();
  auto& cues = watch.Add<AnimEventTriggerDetector>();
  AddClips(animator, crown, shutter, cues);
  return {watch.Add<TapOnTime_Timer>(digits, animator, maxTimeToTap), shutter, cues};
}

}  // namespace zv::tap_on_time
