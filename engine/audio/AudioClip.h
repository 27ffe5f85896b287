#pragma once

#include <memory>

namespace zv {

class SoundBuffer;
struct Recipe;

/// A sound that sources can play. It can be used at once, and is heard as soon as the worker has synthesised it.
class AudioClip {
 public:
  /// The first clip also has the worker open the sound device. Where there is none, nothing is synthesised.
  static std::shared_ptr<const AudioClip> Make(Recipe recipe);

  /// Its length at pitch 1.
  float Seconds() const { return _seconds; }

 private:
  friend class AudioSource;

  float _seconds = 0;
  std::shared_ptr<const SoundBuffer> _buffer;
};

}  // namespace zv
