#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "game/framework/feedback/SoundTypes.h"

namespace zv {

/// One source of the SoundManager's pool, with what the manager needs to know to pick it.
class PooledSource {
 public:
  explicit PooledSource(AudioSource& source) : source(source) {}

  /// Plays from silence up to `volume`.
  void FadeIn(float seconds, float volume);
  /// Resets the source, at once or after fading out.
  void Stop(float fadeSeconds = 0);
  bool IsBusy() const { return source.IsPlaying() || source.IsPaused(); }

  AudioSource& source;
  SoundTypes currentSound = SoundTypes::ButtonPress;
  bool isPlayingSequence = false;
  bool isPlayingBackgroundSound = false;

 private:
  void FadeTo(float volume, float seconds);
  void Reset();

  Tween _fade;
};

}  // namespace zv
