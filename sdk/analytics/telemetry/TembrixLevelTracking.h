#pragma once

namespace zv::sdk {

/// Reports each level that the game marks with TrackLevelStart and TrackLevelEnd: how long it lasted, how soon the
/// player touched the screen and how smoothly it ran. Time in the background does not count.
class TembrixLevelTracking {
 public:
  static void InitializeOnStart();
};

}  // namespace zv::sdk
