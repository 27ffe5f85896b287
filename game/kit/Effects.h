#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"

namespace zv {
class ParticleSystem;
}

// Flourishes. Positions are local to `parent` and sizes are in its units, so they work in the world and on a canvas.
// All but Confetti remove themselves when they are over.
namespace zv::kit {

/// Sparks that fly out to about `radius`.
void Burst(GameObject& parent, Vec3 at, Color color, float radius, int count = 14);
/// A ring that grows to `radius` as it fades.
void Ripple(GameObject& parent, Vec3 at, Color color, float radius);
/// A word or a number that pops up in the world, rises and fades.
void FloatingText(GameObject& parent, Vec3 at, std::string text, Color color, float size);
/// Adds a cannon at the top of a canvas that showers it with confetti at each Play.
ParticleSystem& Confetti(GameObject& canvas);
/// A soft pool of light behind the middle of a flat scene.
void Spotlight(GameObject& parent, Vec3 at, Color color, float radius);

}  // namespace zv::kit
