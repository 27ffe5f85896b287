#pragma once

#include "engine/animation/Animator.h"

/// The note that warns an idle player of the coming ad. It takes no touches.
namespace zv::sdk::AdCountdown {

/// Slides in, counts down from 3 and is gone when the time is up.
inline constexpr const char* kEnterClip = "CountDownParent_Enter";
inline constexpr const char* kTouchExitClip = "CountDownParent_TouchExit";

Animator& Build(GameObject& parent, float seconds);

}  // namespace zv::sdk::AdCountdown
