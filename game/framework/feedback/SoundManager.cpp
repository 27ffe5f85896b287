/*
 * Serves sound requests from a fixed pool of sources: the static calls go through Instance,
 * PickMostAvailableSource chooses and sets up a source, and the caller starts it. What each source
 * remembers of its sound, background role and sequence tells later calls which ones to stop, pause
 * or resume. OnUpdate times the one combo, and a routine drives the one repeating sequence.
 * Initialize must run first, since it sets Instance and the clips.
 */
#include "game/framework/feedback/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/PooledSource.h"
#include "game/framework/feedback/sounds/SoundBook.h"
#include "services/overlay/Modal.h"

namespace zv {

namespace {
constexpr float kLowestSequencePitch = 0.8f;
constexpr float kHighestSequencePitch = 1.2f;
}  // namespace

SoundManager::SoundManager(int maxSoundPlaySimultaneously) {
  GameObject& speakers = Object().AddChild("Sources");
  // The pool never grows after this loop, which matters because fades and RepeatSound hold on to
  // the address of their PooledSource.
  for (int i = 0; i < maxSoundPlaySimultaneously; ++i) _pool.emplace_back(speakers.Add<AudioSource>());
}

// Defined here because the header only forward-declares PooledSource, and destroying the vector
// needs the whole type.
SoundManager::~SoundManager() = default;

void SoundManager::Initialize() {
  SoundManagerSoundsList clips;
  for (auto& [sound, recipe] : WriteSoundBook()) clips[sound] = AudioClip::Make(std::move(recipe));
  Initialize(std::move(clips));
}

void SoundManager::Initialize(SoundManagerSoundsList clips) {
  Instance = this;
  _clips = std::move(clips);
  // The dialogs and ads drawn over the game know nothing of its sounds.
  services::KeyPressed->Add(this, [] { PlayOneShot(SoundTypes::ButtonPress); });
}

void SoundManager::PlayOneShot(SoundTypes sound, SoundOptions options) {
  if (SoundManager* self = IfAudible()) self->PickMostAvailableSource(sound, options).source.Play();
}

void SoundManager::PlayOneShotWithRandomPitch(SoundTypes sound, float minPitch, float maxPitch, SoundOptions options) {
  options.pitch = Random::Effects().Real(minPitch, maxPitch);
  PlayOneShot(sound, options);
}

void SoundManager::PlayWithFadeIn(SoundTypes sound, float fadeInDuration, float fadeToValue, SoundOptions options,
                                  bool isBackgroundSound) {
  if (!Instance || (!IfAudible() && !isBackgroundSound)) return;
  PooledSource& picked = Instance->PickMostAvailableSource(sound, options, isBackgroundSound);
  picked.FadeIn(fadeInDuration, fadeToValue);
  // Pausing has to follow FadeIn, which starts playback; ActivateSound later resumes only the
  // background sources it finds paused.
  if (!IfAudible()) picked.source.Pause();
}

void SoundManager::PlayForAWhile(SoundTypes sound, float duration, float interval, bool simultaneous, bool randomPitch,
                                 std::function<bool()> interrupt) {
  SoundManager* self = IfAudible();
  if (!self || self->_sequence.IsRunning()) return;
  PooledSource& picked = self->PickMostAvailableSource(sound, {.simultaneous = simultaneous});
  self->_sequence =
      Routine::Start(*self, self->RepeatSound(picked, duration, interval, randomPitch, std::move(interrupt)));
}

Routine SoundManager::RepeatSound(PooledSource& source, float duration, float interval, bool randomPitch,
                                  std::function<bool()> interrupt) {
  source.isPlayingSequence = true;
  // `elapsed` adds up intervals, not measured time, and includes the end: a duration of 1 with an
  // interval of 0.25 plays five times. Clearing isPlayingSequence from outside ends the loop at
  // its next check.
  for (float elapsed = 0; elapsed <= duration && source.isPlayingSequence; elapsed += interval) {
    if (interrupt && interrupt()) {
      source.Stop();
      break;
    }
    if (randomPitch) source.source.SetPitch(Random::Effects().Real(kLowestSequencePitch, kHighestSequencePitch));
    source.source.Play();
    co_await Wait::Seconds(interval);
    co_await Wait::NextFrame();
  }
  source.isPlayingSequence = false;
}

void SoundManager::UpdateContinuousSoundPitchAndVolume(SoundTypes sound, float pitch, float volumeMultiplier) {
  if (!IfAudible()) return;
  for (PooledSource& pooled : Instance->_pool) {
    if (pooled.currentSound != sound) continue;
    pooled.source.SetPitch(pitch);
    // Works on the current volume, so calls compound: 0.8 multiplied by 0.5 twice ends at 0.2.
    pooled.source.SetVolume(pooled.source.Volume() * volumeMultiplier);
  }
}

void SoundManager::InitializeComboPitch(float startPitch, float comboPitchToAdd, float maxPitchValue,
                                        float resetComboInSeconds) {
  if (Instance) Instance->_combo = Combo{startPitch, comboPitchToAdd, maxPitchValue, resetComboInSeconds, startPitch};
}

void SoundManager::PlayOneShotComboSound(SoundTypes sound, SoundOptions options) {
  if (!IfAudible() || !Instance->_combo) return;
  Combo& combo = *Instance->_combo;
  combo.timer = 0;
  // The step is added before playing, so even the first sound is above the start: from 1, with
  // steps of 0.1 and a maximum of 1.25, come 1.1, 1.2, 1.25 and 1.25 again. The outer max keeps
  // the pitch from falling below the start.
  combo.keyPitch = std::max(combo.startPitch, std::min(combo.keyPitch + combo.pitchToAdd, combo.maxPitch));
  options.pitch = combo.keyPitch;
  PlayOneShot(sound, options);
}

void SoundManager::ResetCombo() {
  if (Instance && Instance->_combo) Instance->_combo->keyPitch = Instance->_combo->startPitch;
}

void SoundManager::StopSound(SoundTypes sound, float fadeDuration) {
  if (!IfAudible()) return;
  for (PooledSource& pooled : Instance->_pool) {
    if (pooled.currentSound == sound) pooled.Stop(fadeDuration);
  }
}

void SoundManager::StopAll(float fadeDuration) {
  if (!IfAudible()) return;
  for (PooledSource& pooled : Instance->_pool) pooled.Stop(fadeDuration);
}

void SoundManager::ActivateSound(bool isOn) {
  // Only Instance is checked, since IfAudible refuses whenever the switch is off, and the stopping
  // below has to happen then.
  if (!Instance) return;
  for (PooledSource& pooled : Instance->_pool) {
    if (!pooled.isPlayingBackgroundSound) {
      if (isOn) continue;
      pooled.Stop();
      pooled.isPlayingSequence = false;
    } else if (!isOn) {
      pooled.source.Pause();
    } else if (pooled.source.IsPaused()) {
      pooled.source.Play();
    }
  }
}

bool SoundManager::IsPlaying(SoundTypes sound) {
  return Instance && std::any_of(Instance->_pool.begin(), Instance->_pool.end(), [sound](const PooledSource& pooled) {
           // currentSound outlasts the sound itself, so the source must be playing as well.
           return pooled.currentSound == sound && pooled.source.IsPlaying();
         });
}

SoundManager* SoundManager::IfAudible() {
  return Instance && GameDataManager::IsSoundEnabled() ? Instance.Get() : nullptr;
}

void SoundManager::OnUpdate() {
  if (!_combo) return;
  _combo->timer += Time::Delta();
  if (_combo->timer >= _combo->resetSeconds) ResetCombo();
}

PooledSource& SoundManager::PickMostAvailableSource(SoundTypes sound, const SoundOptions& options,
                                                    bool isBackgroundSound) {
  if (!options.simultaneous) {
    for (PooledSource& pooled : _pool) {
      pooled.Stop();
      pooled.isPlayingSequence = false;
    }
  }
  // Lowest wins: 0 for a free source, 1 for one already on this sound, 2 for another sound, 3 for
  // another sound's sequence. A sequence counts as taken even in the silence between its repeats,
  // and ties go to the earliest in the pool.
  const auto reluctance = [sound](const PooledSource& pooled) {
    if (!pooled.isPlayingSequence && !pooled.IsBusy()) return 0;
    if (pooled.currentSound == sound) return 1;
    return pooled.isPlayingSequence ? 3 : 2;
  };
  PooledSource& picked = *std::min_element(_pool.begin(), _pool.end(), [&](const auto& one, const auto& other) {
    return reluctance(one) < reluctance(other);
  });

  // Stop comes before the settings because it clears the background flag and resets loop and
  // pitch; it also cancels a fade that would go on changing the volume.
  picked.Stop();
  picked.currentSound = sound;
  picked.isPlayingBackgroundSound = isBackgroundSound;
  picked.source.SetVolume(kMasterVolume * options.volume);
  picked.source.SetPitch(options.pitch);
  picked.source.SetLooping(options.loop);
  if (const auto clip = _clips.find(sound); clip != _clips.end()) {
    picked.source.SetClip(clip->second);
  } else {
    Log::Error("Sound {} has no recipe in the sound book", static_cast<int>(sound));
  }
  return picked;
}

}  // namespace zv
