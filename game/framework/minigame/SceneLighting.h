#pragma once

#include "game/framework/minigame/LightAndShadowSettings.h"

namespace zv {

/// All games share one scene, so each lays its own lighting over the scene's, and takes it off again.
class SceneLighting {
 public:
  static void CaptureDefaults();
  static void Apply(const LightAndShadowSettings& settings);
  /// Brings back the sky, the sun, the ambient mode and the fog.
  static void RestoreDefaults();
  /// Brings back the ambient colour and the reflection, which RestoreDefaults leaves for the next game to set.
  static void RestoreEnvironment();
};

}  // namespace zv
