#include "game/minigames/aim_jump/Ground.h"

#include "engine/animation/Tween.h"
#include "engine/scene/GameObject.h"

namespace zv::aim_jump {
namespace {

/// Far enough to leave the view from any height that it can be seen at.
constexpr float kSinkDepth = 9;
constexpr float kSinkTime = 0.8f;

}  // namespace

void Ground::GiveWay() {
  if (!_solid.IsEnabled()) return;
  _solid.SetEnabled(false);
  Tween::MoveLocalY(Object(), _home.y - kSinkDepth, kSinkTime).SetEase(Ease::InQuad);
}

void Ground::Restore() {
  Tween::Cancel(Object());
  Object().SetLocalPosition(_home);
  _solid.SetEnabled(true);
}

}  // namespace zv::aim_jump
