#pragma once

#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

// Sounds and haptics in the strengths that suit an animation's cue or a button.
namespace zv {

struct TriggerSoundWithAnimatorEvent {
  static void TriggerSound(SoundTypes sound) { SoundManager::PlayOneShot(sound); }
  /// Quiet, and a little different each time: for sounds that repeat.
  static void TriggerSoundWithRandomPitch(SoundTypes sound) {
    SoundManager::PlayOneShotWithRandomPitch(sound, 0.9f, 1.1f, {.volume = Random::Effects().Real(0.2f, 0.3f)});
  }
};

struct VibrationTriggerWithEvent {
  static void TriggerVibration(HapticKind kind) { VibrationManager::Vibrate(kind); }
  static void TriggerTransientHapticUp(float intensity) { VibrationManager::TransientVibration(intensity, 1); }
  static void TriggerTransientHapticDown(float intensity) { VibrationManager::TransientVibration(intensity, 0.3f); }
  static void TriggerContinuousHaptic(float sharpness) { VibrationManager::ContinuousHaptic(0.3f, sharpness, 999); }
};

}  // namespace zv
