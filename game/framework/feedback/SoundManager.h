#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/Routine.h"
#include "engine/scene/Component.h"
#include "game/framework/feedback/SoundTypes.h"

namespace zv {

class AudioClip;
class PooledSource;

/// The clip of each sound.
using SoundManagerSoundsList = std::map<SoundTypes, std::shared_ptr<const AudioClip>>;

struct SoundOptions {
  float pitch = 1;
  float volume = 1;  ///< Multiplies the master volume.
  bool loop = false;
  bool simultaneous = true;  ///< False stops every other sound first.
};

/// The game's one sound player, over a fixed pool of sources. Every request is dropped before Initialize and while
/// sound is switched off.
///
///     SoundManager::PlayOneShot(SoundTypes::ButtonPress);
///     SoundManager::PlayOneShot(SoundTypes::Draw_ChalkSound, {.loop = true});
class SoundManager : public Component {
 public:
  static constexpr int kPoolSize = 12;
  static constexpr float kMasterVolume = 0.8f;
  static inline Ref<SoundManager> Instance;

  explicit SoundManager(int maxSoundPlaySimultaneously = kPoolSize);
  ~SoundManager() override;

  /// Starts the service with the game's own sounds, which are synthesised in the background.
  void Initialize();
  void Initialize(SoundManagerSoundsList clips);

  static void PlayOneShot(SoundTypes sound, SoundOptions options = {});
  static void PlayOneShotWithRandomPitch(SoundTypes sound, float minPitch, float maxPitch, SoundOptions options = {});
  /// Rises from silence to `fadeToValue`, which the master volume does not scale. A background sound is accepted
  /// while sound is off too, and waits, paused, for the switch.
  static void PlayWithFadeIn(SoundTypes sound, float fadeInDuration, float fadeToValue, SoundOptions options = {},
                             bool isBackgroundSound = false);
  /// Repeats a sound every `interval` seconds for `duration`, or until `interrupt` says so. One runs at a time.
  static void PlayForAWhile(SoundTypes sound, float duration, float interval, bool simultaneous = true,
                            bool randomPitch = false, std::function<bool()> interrupt = {});
  /// Sets the pitch of a sound that is playing, and multiplies its volume.
  static void UpdateContinuousSoundPitchAndVolume(SoundTypes sound, float pitch, float volumeMultiplier);

  /// Each combo sound plays one step higher than the last, until `resetComboInSeconds` pass without one.
  static void InitializeComboPitch(float startPitch, float comboPitchToAdd, float maxPitchValue,
                                   float resetComboInSeconds);
  static void PlayOneShotComboSound(SoundTypes sound, SoundOptions options = {});
  static void ResetCombo();

  /// Stops at once, or fades out over `fadeDuration` seconds.
  static void StopSound(SoundTypes sound, float fadeDuration = 0);
  static void StopAll(float fadeDuration = 0);
  /// Follows the player's switch: off pauses the background sounds and stops the rest; on resumes the former.
  static void ActivateSound(bool isOn);

  /// Whether a source is playing that sound now.
  static bool IsPlaying(SoundTypes sound);

 private:
  struct Combo {
    float startPitch;
    float pitchToAdd;
    float maxPitch;
    float resetSeconds;
    float keyPitch;
    float timer = 0;
  };

  /// The instance, if there is one and sound is on.
  static SoundManager* IfAudible();

  void OnUpdate() override;
  PooledSource& PickMostAvailableSource(SoundTypes sound, const SoundOptions& options, bool isBackgroundSound = false);
  Routine RepeatSound(PooledSource& source, float duration, float interval, bool randomPitch,
                      std::function<bool()> interrupt);

  std::vector<PooledSource> _pool;
  SoundManagerSoundsList _clips;
  std::optional<Combo> _combo;
  RoutineHandle _sequence;
};

}  // namespace zv
