#pragma once

#include <optional>

#include "engine/render/Lighting.h"

namespace zv {

/// How a game or a micro game wants the scene lit while it is shown. What it leaves unset stays as the scene has it.
struct LightAndShadowSettings {
  std::optional<Sky> Skybox;
  Ref<Light> SunSource;
  bool UseSkyboxAsEnvironmentLightning = false;
  Color AmbientColor = kBlack;   ///< Black means the scene's.
  std::optional<Color> Cubemap;  ///< What glossy things mirror.
  bool UseDefaultCubeMap = true;
  std::optional<float> CustomShadowDistance;
  Fog FogSettings;
};

}  // namespace zv
