#pragma once

#include <vector>

#include "game/framework/feedback/HapticKind.h"

namespace zv {

/// Haptic feedback. A request is dropped while the player's vibration switch is off, and while one of the same or a
/// higher rank holds the motor: a single haptic holds it for 0.2 s, a burst for its length. From the lowest rank up:
/// the plain vibration, a kind, a transient, a burst.
class VibrationManager {
 public:
  /// Makes haptics stop whenever an ad is about to start.
  static void Initialize();
  static bool IsVibrateEnabled();

  static void Vibrate();
  static void Vibrate(HapticKind kind);
  /// One tap; both values go from 0 to 1.
  static void TransientVibration(float intensity, float sharpness);
  /// A burst of `beatsPerSecond` haptics a second, with one at its start and one at its end.
  static void TriggerVibration(HapticKind kind, float seconds, float beatsPerSecond, bool ignoreTimeScale = true);
  /// A burst whose beats take their kinds from the list, at random or in turn.
  static void TriggerVibration(std::vector<HapticKind> kinds, float seconds, bool isRandom, float beatsPerSecond,
                               bool ignoreTimeScale = true);

  /// Stops the pattern that is playing.
  static void StopAllHaptics();
  /// Ends the pattern, the burst and the hold on the motor, whatever the switch says.
  static void ReleaseVibration();
};

}  // namespace zv
