#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace zv::aim_jump {

/// Builds one platform, with its trigger child, under `parent` at `localPosition`.
using PlatformTemplate = GameObject& (*)(GameObject& parent, Vec3 localPosition, int index);

/// Lays out the column of platforms under its own object.
class AimJump_PlatformSpawner : public Component {
 public:
  static constexpr int kPlatformCount = 150;
  static constexpr float kFirstHeight = -2.5f;
  /// Across the column, about its middle.
  static constexpr float kHalfSpread = 1.5f;
  /// Two platforms in a row are never closer than this across.
  static constexpr float kMinShift = 0.75f;
  static constexpr float kMinRise = 1;
  static constexpr float kMaxRise = 3;

  explicit AimJump_PlatformSpawner(PlatformTemplate platformPrefab) : _platformPrefab(platformPrefab) {}

  /// Creates the platforms from the bottom up, each higher than the last, and returns them in that order.
  std::vector<GameObject*> Init();

 private:
  PlatformTemplate _platformPrefab;
};

}  // namespace zv::aim_jump
