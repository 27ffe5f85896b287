/*
 * Plays samples through OpenAL: Open makes a context current, a buffer uploads samples, and a
 * voice plays one buffer. A voice holds its buffer and a buffer its device, so they close in that
 * order. The AL calls act on whichever context is current, so Open must succeed before a buffer is
 * made.
 */
#include "engine/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zv {

// The device is declared first because the context's initializer reads it. Teardown runs
// backwards, and the context stops being current before it is destroyed.
struct SoundDevice::Handles {
  ~Handles() {
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
};

SoundDevice::SoundDevice() = default;
SoundDevice::~SoundDevice() = default;

void SoundDevice::Open() {
  auto handles = std::make_unique<Handles>();
  // On failure the local handles close whatever was opened, and IsOpen stays false.
  if (handles->context && alcMakeContextCurrent(handles->context)) _handles = std::move(handles);
}

SoundBuffer::SoundBuffer(std::shared_ptr<SoundDevice> device, std::span<const float> samples, int sampleRate)
    : _device(std::move(device)) {
  std::vector<int16_t> words(samples.size());
  // Samples must lie within -1 to 1 to fit the cast, which cuts toward zero: -0.5 becomes -16383.
  std::transform(samples.begin(), samples.end(), words.begin(),
                 [](float sample) { return static_cast<int16_t>(sample * INT16_MAX); });
  alGenBuffers(1, &_id);
  alBufferData(_id, AL_FORMAT_MONO16, words.data(), static_cast<ALsizei>(words.size() * sizeof(int16_t)), sampleRate);
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &_id); }

SoundVoice::SoundVoice(std::shared_ptr<const SoundBuffer> buffer, float offset) : _buffer(std::move(buffer)) {
  alGenSources(1, &_id);
  alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->_id));
  if (offset > 0) alSourcef(_id, AL_SEC_OFFSET, offset);
}

// The source goes before `_buffer` is released, as OpenAL refuses to delete a buffer that is
// attached to a source.
SoundVoice::~SoundVoice() {
  alSourceStop(_id);
  alDeleteSources(1, &_id);
}

void SoundVoice::Set(float volume, float pitch, bool loop) {
  alSourcef(_id, AL_GAIN, volume);
  alSourcef(_id, AL_PITCH, pitch);
  alSourcei(_id, AL_LOOPING, loop);
}

void SoundVoice::SetRunning(bool isRunning) {
  // Starting from AL_STOPPED makes a failed query change nothing.
  ALint state = AL_STOPPED;
  alGetSourcei(_id, AL_SOURCE_STATE, &state);
  // A voice that has run out must not be told to play: it would begin again.
  if (isRunning && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(_id);
  if (!isRunning && state == AL_PLAYING) alSourcePause(_id);
}

}  // namespace zv
