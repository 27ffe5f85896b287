#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace zv {

class SoundVoice;

/// Plays one clip at a time, in real time whatever the time scale. Its state follows the engine's clock and not the
/// device, so a run is the same with sound and without. It stops when it stops running.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  /// Stops what was playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  // These three take effect at once, also in the middle of a sound.
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  /// The speed of playback: 2 is an octave up and half as long.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool IsLooping() const { return _isLooping; }
  void SetLooping(bool isLooping);

  /// Goes on if paused, and otherwise plays from the start.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return _state == State::Playing; }
  bool IsPaused() const { return _state == State::Paused; }

 private:
  friend class Audio;
  enum class State { Stopped, Playing, Paused };

  void OnUpdate() override;
  void OnPause(bool isPaused) override;
  void OnDisable() override { Stop(); }
  /// Makes the device do what the state says.
  void UpdateVoice();

  std::shared_ptr<const AudioClip> _clip;
  std::unique_ptr<SoundVoice> _voice;
  State _state = State::Stopped;
  float _position = 0;
  float _volume = 1;
  float _pitch = 1;
  bool _isLooping = false;
  bool _isInBackground = false;
};

}  // namespace zv
