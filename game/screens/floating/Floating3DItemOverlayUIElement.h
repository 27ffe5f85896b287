#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/input/Pointer.h"
#include "engine/scene/GameObject.h"

namespace zv {

class Collider;

struct FloatingSettings {
  float speed = 1;  ///< World units a second.
  Curve movementCurve{{0, 0}, {1, 1}};
  bool onlyBounceFromEdges = false;  ///< Each leg ends at an edge of the screen, instead of anywhere on it.
};

/// Something that drifts over the screen from one random point to the next, in real time, and can be tapped.
class Floating3DItemOverlayUIElement : public Component, public PointerHandler {
 public:
  virtual void Initialize() { Disable(); }
  /// Stops and hides it.
  virtual void Disable();

  /// Shows it, and sends it on its endless way.
  void StartFloating();
  void StopFloating() { _leg.Cancel(); }
  /// If it is under way, sets off again for a point of the screen as it is now.
  void UpdateFloating();
  /// Leaves its way for `position`. Ease the move and follow it up through the result.
  Tween FloatToPosition(Vec3 position, std::optional<float> customSpeed = {});

  void OnPointerDown(const PointerEvent&) override { OnTappedOnTheItem(); }

 protected:
  explicit Floating3DItemOverlayUIElement(FloatingSettings settings) : _settings(std::move(settings)) {}

  virtual void OnTappedOnTheItem() = 0;
  virtual void OnHitToBorder() = 0;
  /// Its width is how near the element comes to an edge.
  void SetCollider(Ref<Collider> collider) { _collider = collider; }

 private:
  enum class Edges { Left, Top, Right, Bottom };

  void FloatToRandomPosition();
  Edges PickEdge() const;
  Vec3 PickPointOnEdge();

  FloatingSettings _settings;
  Ref<Collider> _collider;
  Tween _leg;
  std::optional<Edges> _lastContactEdge;
};

}  // namespace zv
