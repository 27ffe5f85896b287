#pragma once

#include <memory>
#include <span>

namespace zv {

/// The machine's sound output. Buffers and voices share it, so it closes after the last of them.
class SoundDevice {
 public:
  SoundDevice();
  ~SoundDevice();

  /// Can take long, so it belongs on the worker. Without a device nothing opens, which is no error.
  void Open();
  bool IsOpen() const { return _handles != nullptr; }

 private:
  struct Handles;
  std::unique_ptr<Handles> _handles;
};

/// Mono samples, handed over to an open device.
class SoundBuffer {
 public:
  SoundBuffer(std::shared_ptr<SoundDevice> device, std::span<const float> samples, int sampleRate);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

 private:
  friend class SoundVoice;

  std::shared_ptr<SoundDevice> _device;
  unsigned _id = 0;
};

/// One playback of a buffer. It begins paused, `offset` seconds in, and ends when it is destroyed.
class SoundVoice {
 public:
  SoundVoice(std::shared_ptr<const SoundBuffer> buffer, float offset);
  ~SoundVoice();
  SoundVoice(const SoundVoice&) = delete;
  SoundVoice& operator=(const SoundVoice&) = delete;

  void Set(float volume, float pitch, bool loop);
  void SetRunning(bool isRunning);

 private:
  std::shared_ptr<const SoundBuffer> _buffer;
  unsigned _id = 0;
};

}  // namespace zv
