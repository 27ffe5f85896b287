/*
 * Lays a game's lighting over the scene's by writing the shared Lighting::Current(), with a copy
 * of the scene's own values to fall back on. CaptureDefaults has to run before the first Apply,
 * while the scene's values are still in place; a capture taken later would keep a game's lighting
 * as the default.
 */
#include "game/framework/minigame/SceneLighting.h"

#include "engine/core/AppLocal.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

AppLocal<Lighting> defaults;

// The scene's own sun is active only while it is the chosen one, so that it does not shine
// together with a game's sun.
void UseSun(Ref<Light> sun) {
  Lighting::Current().sun = sun;
  if (defaults->sun) defaults->sun->Object().SetActive(sun == defaults->sun);
}

}  // namespace

void SceneLighting::CaptureDefaults() { *defaults = Lighting::Current(); }

void SceneLighting::Apply(const LightAndShadowSettings& settings) {
  Lighting& lighting = Lighting::Current();
  lighting.sky = settings.Skybox ? settings.Skybox : defaults->sky;
  UseSun(settings.SunSource ? settings.SunSource : defaults->sun);
  lighting.ambientMode = settings.UseSkyboxAsEnvironmentLightning ? AmbientMode::Sky : AmbientMode::Flat;
  // Black means that no colour was chosen, so a game that sets kBlack gets the scene's ambient
  // colour.
  lighting.ambientColor = settings.AmbientColor == kBlack ? defaults->ambientColor : settings.AmbientColor;
  // A game's own cubemap wins even if UseDefaultCubeMap is set. With neither, the reflection
  // becomes empty and does not fall back.
  lighting.reflection = !settings.Cubemap && settings.UseDefaultCubeMap ? defaults->reflection : settings.Cubemap;
  lighting.shadowDistance = settings.CustomShadowDistance.value_or(defaults->shadowDistance);
  lighting.fog = settings.FogSettings.isOn ? settings.FogSettings : defaults->fog;
}

void SceneLighting::RestoreDefaults() {
  Lighting& lighting = Lighting::Current();
  lighting.sky = defaults->sky;
  UseSun(defaults->sun);
  lighting.ambientMode = defaults->ambientMode;
  lighting.fog = defaults->fog;
}

void SceneLighting::RestoreEnvironment() {
  Lighting::Current().ambientColor = defaults->ambientColor;
  Lighting::Current().reflection = defaults->reflection;
}

}  // namespace zv
