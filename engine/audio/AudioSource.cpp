/*
 * Tracks the state and position of a sound by the engine's clock and lets a device voice follow.
 * The setters, Play, Pause and OnUpdate change the fields, and UpdateVoice carries them over to
 * the voice, which it creates once the clip has a buffer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace zv {

namespace {
constexpr float kLowestPitch = 0.01f;
}

AudioSource::AudioSource() { Audio::Enlist(*this); }
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = Clamp01(volume);
  UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = std::max(pitch, kLowestPitch);
  UpdateVoice();
}

void AudioSource::SetLooping(bool isLooping) {
  _isLooping = isLooping;
  UpdateVoice();
}

void AudioSource::Play() {
  if (!_clip) return;
  // A paused source keeps its position and its voice.
  if (!IsPaused()) Stop();
  _state = State::Playing;
  UpdateVoice();
}

void AudioSource::Pause() {
  if (IsPlaying()) _state = State::Paused;
  UpdateVoice();
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _position = 0;
  _voice.reset();
}

void AudioSource::OnUpdate() {
  if (!IsPlaying() || Audio::IsPaused()) return;
  // In seconds of the clip: at pitch 2, 0.1 seconds of real time count as 0.2.
  _position += Time::UnscaledDelta() * _pitch;
  if (_position >= _clip->Seconds()) {
    // The device runs a little behind, so a voice that ends by itself is left to ring out.
    if (!_isLooping || _clip->Seconds() == 0) _state = State::Stopped;
    _position = IsPlaying() ? Repeat(_position, _clip->Seconds()) : 0;
  }
  // The clip's buffer may arrive after Play; the voice then starts at the position reached by now.
  if (!_voice) UpdateVoice();
}

void AudioSource::OnPause(bool isPaused) {
  _isInBackground = isPaused;
  UpdateVoice();
}

void AudioSource::UpdateVoice() {
  // Leaves a voice that is ringing out untouched.
  if (_state == State::Stopped) return;
  if (!_voice && _clip->_buffer) _voice = std::make_unique<SoundVoice>(_clip->_buffer, _position);
  if (!_voice) return;
  _voice->Set(_volume, _pitch, _isLooping);
  _voice->SetRunning(IsPlaying() && !_isInBackground && !Audio::IsPaused());
}

}  // namespace zv
