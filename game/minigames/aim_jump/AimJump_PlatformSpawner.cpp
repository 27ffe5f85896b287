/*
 * Builds the column upwards, each platform a random step higher and clearly to one side of the
 * last.
 */
#include "game/minigames/aim_jump/AimJump_PlatformSpawner.h"

#include <cmath>

#include "engine/core/Random.h"

namespace zv::aim_jump {

std::vector<GameObject*> AimJump_PlatformSpawner::Init() {
  std::vector<GameObject*> platforms;
  float y = kFirstHeight;
  float previousX = 0;
  for (int i = 0; i < kPlatformCount; ++i) {
    // After a platform at x = 0, only -1.5 to -0.75 and 0.75 to 1.5 are accepted.
    float x = Random::Real(-kHalfSpread, kHalfSpread);
    while (std::abs(x - previousX) < kMinShift) x = Random::Real(-kHalfSpread, kHalfSpread);
    previousX = x;
    y += Random::Real(kMinRise, kMaxRise);
    platforms.push_back(&_platformPrefab(Object(), {x, y, 0}, i));
  }
  return platforms;
}

}  // namespace zv::aim_jump
