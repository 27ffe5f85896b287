/*
 * Turns a card flat to show it and edge-on to hide it, where scale 0 marks it as gone. Both turns
 * cancel running tweens first, so a hide under way cannot blank a card just shown.
 */
#include "game/minigames/shape_memory/ShapeMemory_Shape.h"

#include "engine/animation/Tween.h"

namespace zv::shape_memory {
namespace {

constexpr float kTurnTime = 0.2f;

}  // namespace

void ShapeMemory_Shape::Initialize(int shape) {
  _kind = shape;
  _image.SetSprite(kShapeArt.at(shape));
  ShowShape();
}

void ShapeMemory_Shape::ShowShape() {
  Tween::Cancel(Object());
  Object().SetLocalScale(1);
  Tween::RotateLocal(Object(), {0, 0, 0}, kTurnTime).SetEase(Ease::OutQuad);
}

void ShapeMemory_Shape::HideShape() {
  Tween::Cancel(Object());
  Tween::RotateLocal(Object(), {0, -90, 0}, kTurnTime).SetEase(Ease::InQuad).OnComplete([this] {
    Object().SetLocalScale(0);
  });
}

}  // namespace zv::shape_memory
