#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Color.h"

namespace zv {
class Text;
}

namespace zv::versus {

/// A round portrait in a player's colour.
GameObject& Avatar(GameObject& parent, std::string name, Vec2 at, float size, Color color);

/// The player and the rival side by side, with "VS" between them, as the versus screen and the match panel show them.
struct FaceOff {
  /// `y` is the height of the portraits above the middle of `parent`.
  static FaceOff AddTo(GameObject& parent, float y);

  /// Adds to a clip how the two rush in and meet at `impact` seconds.
  AnimationClip& Clash(AnimationClip& clip, float impact) const;

  GameObject& player;
  GameObject& rival;
  GameObject& sign;
  Text& rivalName;
};

}  // namespace zv::versus
