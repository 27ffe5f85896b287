#pragma once

#include "engine/animation/Tween.h"

namespace zv {

/// A tween that is kept in order to pause, re-time or cancel it later, all of which its own handle does.
using TweenWrapper = Tween;

}  // namespace zv
