/*
 * Fades one source up or down in unscaled time, with a new fade cancelling the last so that two
 * never move the volume together.
 */
#include "game/framework/feedback/PooledSource.h"

namespace zv {

void PooledSource::FadeIn(float seconds, float volume) {
  source.SetVolume(0);
  source.Play();
  FadeTo(volume, seconds);
}

void PooledSource::Stop(float fadeSeconds) {
  isPlayingBackgroundSound = false;
  // A source that is silent or paused has nothing to fade and resets at once.
  if (fadeSeconds > 0 && source.IsPlaying()) {
    FadeTo(0, fadeSeconds);
    _fade.OnComplete([this] { Reset(); });
  } else {
    _fade.Cancel();
    Reset();
  }
}

void PooledSource::FadeTo(float volume, float seconds) {
  _fade.Cancel();
  const auto apply = [this](float value) { source.SetVolume(value); };
  _fade = Tween::Value(source.Object(), source.Volume(), volume, seconds, apply).Unscaled();
}

void PooledSource::Reset() {
  source.SetClip(nullptr);
  source.SetLooping(false);
  source.SetPitch(1);
}

}  // namespace zv
