#pragma once

#include "engine/core/Color.h"
#include "engine/scene/GameObject.h"

namespace zv::impossible_run {

/// The running track seen from the side: a red lane on the grass under a summer sky, which travel with the camera,
/// and the hurdles laid along it.
struct Track {
  static constexpr Color kSky = Color::Hex(0x8FD3F4);
  static constexpr float kHurdleHeight = 0.62f;
  /// Across the red lane.
  static constexpr float kLaneDepth = 2.4f;

  /// The ground on the camera's rig, as wide as the camera's view and more, about the rig's x of `lookAt`, and the sky
  /// behind it on the camera, which shows `viewHalfSize`; the horizon lies `horizonBelow` under the view's middle.
  static void AddToRig(GameObject& rig, float lookAtX, GameObject& camera, Vec2 viewHalfSize, float horizonBelow);
  /// A hurdle standing on the track at `x`.
  static GameObject& AddHurdle(GameObject& parent, float x);
};

}  // namespace zv::impossible_run
