#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/GameObject.h"
#include "game/kit/Theme.h"

// The few movements that make everything answer in the same way. However often one is started, and whichever
// interrupts which, the object comes to rest where it belongs.
namespace zv::kit {

/// Activates the object and grows it from nothing to scale 1, with a little overshoot.
Tween PopIn(GameObject& object, float seconds = theme::kEaseTime);
/// Shrinks the object to nothing, then deactivates it.
Tween PopOut(GameObject& object, float seconds = theme::kQuick);
/// Activates the object and fades it in from nothing.
Tween FadeIn(GameObject& object, float seconds = theme::kEaseTime);
/// Fades the object out, then deactivates it.
Tween FadeOut(GameObject& object, float seconds = theme::kEaseTime);
/// Swells to `factor` times its size in `seconds`, and back in the same time: a point, a press.
Tween Pulse(GameObject& object, float factor = 1.15f, float seconds = 0.1f);
/// Rattles sideways by at most `strength`, in the object's own units, and settles: a loss.
Tween Shake(GameObject& object, float strength, float seconds = 0.35f);
/// Swells and shrinks gently for ever, to draw the eye.
Tween Breathe(GameObject& object, float factor = 1.06f);

}  // namespace zv::kit
