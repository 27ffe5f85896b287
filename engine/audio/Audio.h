#pragma once

#include <vector>

namespace zv {

class AudioSource;

/// All sound at once.
class Audio {
 public:
  /// Holds every source where it is, as behind an ad. Going to the background does the same by itself.
  static void SetPaused(bool isPaused);
  static bool IsPaused();

  /// The sources that are playing, in the order of their creation.
  static std::vector<AudioSource*> Playing();

 private:
  friend class AudioSource;
  static void Enlist(AudioSource& source);
};

}  // namespace zv
