#pragma once

#include "engine/scene/Component.h"

namespace zv::aim_jump {

/// Marks the trigger on top of a platform; the platform is the trigger's parent.
class AimJump_Platform : public Component {};

/// Marks the trigger below the view: the character that reaches it has fallen out.
class AimJump_LowerBorder : public Component {};

/// Marks the triggers at both sides of the view, through which the character comes back on the other side.
class AimJump_Sides : public Component {};

}  // namespace zv::aim_jump
