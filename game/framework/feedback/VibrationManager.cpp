/*
 * Turns each haptic request into a Pattern of timed pulses for the one motor. Claim decides by
 * rank and time whether a request gets it, Play then replaces the running pattern, and RunPattern
 * sends the pulses; a burst is a second routine that calls Play at every beat. All of them share
 * `motor`, whose heldUntil both blocks rivals and tells the burst when to end.
 */
#include "game/framework/feedback/VibrationManager.h"

#include "engine/animation/Routine.h"
#include "engine/app/Application.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/framework/data/GameDataManager.h"
#include "platform/Device.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {

namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr float kGapBetweenPulses = 0.05f;

// Claim compares these by value, so their order is the priority.
enum class Rank { Plain, Kind, Transient, Burst };

struct Pulse {
  float intensity;
  float seconds;
};
using Pattern = std::vector<Pulse>;

struct Motor : Trackable {
  Rank heldRank = Rank::Plain;
  double heldUntil = 0;
  RoutineHandle pattern;
  RoutineHandle burst;
};

AppLocal<Motor> motor;

Pattern PatternOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection:
      return {{0.35f, 0.012f}};
    case HapticKind::Success:
      return {{0.5f, 0.025f}, {0.9f, 0.04f}};
    case HapticKind::Warning:
      return {{0.9f, 0.04f}, {0.5f, 0.025f}};
    case HapticKind::Failure:
      return {{0.7f, 0.03f}, {0.7f, 0.03f}, {1, 0.07f}};
    case HapticKind::LightImpact:
      return {{0.4f, 0.02f}};
    case HapticKind::MediumImpact:
      return {{0.7f, 0.035f}};
    case HapticKind::HeavyImpact:
      return {{1, 0.06f}};
    case HapticKind::RigidImpact:
      return {{1, 0.018f}};
    case HapticKind::SoftImpact:
      return {{0.3f, 0.045f}};
    case HapticKind::None:
      break;
  }
  return {};
}

/// Takes the motor for a request, unless the request has to be dropped.
bool Claim(Rank rank, float seconds) {
  // With a kind accepted at 10 s, another at 10.1 s is dropped, but a transient takes over and
  // holds until 10.3 s.
  const bool isHeld = Time::UnscaledNow() < motor->heldUntil && motor->heldRank >= rank;
  if (isHeld || !VibrationManager::IsVibrateEnabled()) return false;
  motor->heldRank = rank;
  motor->heldUntil = Time::UnscaledNow() + seconds;
  return true;
}

Routine RunPattern(Pattern pattern) {
  for (const Pulse& pulse : pattern) {
    Application::Platform().GetDevice().Vibrate(pulse.intensity, pulse.seconds);
    if (&pulse != &pattern.back()) co_await Wait::UnscaledSeconds(pulse.seconds + kGapBetweenPulses);
  }
}

void Play(Pattern pattern) {
  // Checked again because a burst's beats come here without a new Claim.
  if (!VibrationManager::IsVibrateEnabled()) return;
  motor->pattern.Stop();
  motor->pattern = Routine::Start(*motor, RunPattern(std::move(pattern)));
}

void Silence() {
  motor->pattern.Stop();
  Application::Platform().GetDevice().Vibrate(0, 0);
}

Routine RunBurst(std::vector<HapticKind> kinds, bool isRandom, float period, bool ignoreTimeScale) {
  const int count = static_cast<int>(kinds.size());
  int beats = 0;
  const auto beat = [&] { Play(PatternOf(kinds[isRandom ? Random::Effects().Int(0, count) : beats++ % count])); };
  for (float untilBeat = 0; Time::UnscaledNow() < motor->heldUntil;) {
    if (untilBeat <= 0) {
      beat();
      // Adding keeps the overshoot, so late frames don't slow the rhythm: at a period of 0.1,
      // -0.02 becomes 0.08.
      untilBeat += period;
    }
    co_await Wait::NextFrame();
    untilBeat -= ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  }
  beat();
}

}  // namespace

void VibrationManager::Initialize() {
  for (const auto adStart : {sdk::events::kInterstitialJustBeforeStart, sdk::events::kRewardedJustBeforeStart}) {
    sdk::TembrixSDK::AddListener(adStart, &StopAllHaptics);
  }
}

bool VibrationManager::IsVibrateEnabled() { return GameDataManager::IsVibrateEnabled(); }

void VibrationManager::Vibrate() {
  if (Claim(Rank::Plain, kHoldSeconds)) Play({{1, kHoldSeconds}});
}

void VibrationManager::Vibrate(HapticKind kind) {
  if (Claim(Rank::Kind, kHoldSeconds)) Play(PatternOf(kind));
}

void VibrationManager::TransientVibration(float intensity, float sharpness) {
  // A higher sharpness shortens the pulse: 0 gives 0.05 s, 0.5 gives 0.0325 s.
  if (Claim(Rank::Transient, kHoldSeconds)) Play({{Clamp01(intensity), Lerp(0.05f, 0.015f, sharpness)}});
}

void VibrationManager::TriggerVibration(HapticKind kind, float seconds, float beatsPerSecond, bool ignoreTimeScale) {
  TriggerVibration(std::vector{kind}, seconds, false, beatsPerSecond, ignoreTimeScale);
}

void VibrationManager::TriggerVibration(std::vector<HapticKind> kinds, float seconds, bool isRandom,
                                        float beatsPerSecond, bool ignoreTimeScale) {
  // The empty check comes first so that a list with no beats never holds the motor.
  if (kinds.empty() || !Claim(Rank::Burst, seconds)) return;
  // A burst whose hold has just run out may not have noticed yet; left alone, it would follow the
  // new heldUntil.
  motor->burst.Stop();
  motor->burst = Routine::Start(*motor, RunBurst(std::move(kinds), isRandom, 1 / beatsPerSecond, ignoreTimeScale));
}

void VibrationManager::StopAllHaptics() {
  // The burst and the hold stay, so a running burst plays again at its next beat.
  if (IsVibrateEnabled()) Silence();
}

void VibrationManager::ReleaseVibration() {
  motor->heldUntil = 0;
  // Without this, a running burst would see the hold end and play its closing beat.
  motor->burst.Stop();
  Silence();
}

}  // namespace zv
