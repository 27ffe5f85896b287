#pragma once

#include "engine/scene/GameObject.h"

namespace zv {

class Camera;

/// The plane in which solid things float over the game and its interface, with the camera that shows it.
class Floating3DItemOverlayUIsHandler : public Component {
 public:
  static inline Ref<Floating3DItemOverlayUIsHandler> Instance;

  /// Adds the camera and the plane, which is 10 units across.
  static Floating3DItemOverlayUIsHandler& AddTo(GameObject& parent);
  Floating3DItemOverlayUIsHandler(Camera& camera, GameObject& overlaysParent)
      : _camera(camera), _overlaysParent(overlaysParent) {}

  /// Becomes the instance and measures the plane.
  void Initialize();
  /// Measures again what is visible of the plane.
  static void UpdateBorders();
  static Vec3 ViewportTopLeft() { return Instance->_topLeft; }
  static Vec3 ViewportBottomRight() { return Instance->_bottomRight; }
  /// The world point under a screen point, whose z is the distance from the camera.
  static Vec3 ScreenPointToOverlayUIPoint(Vec3 point);

  /// The middle of the plane. Overlays are built below it, which puts them on the camera's layer.
  GameObject& OverlaysParent() const { return _overlaysParent; }

 private:
  Camera& _camera;
  GameObject& _overlaysParent;
  Vec3 _topLeft{0};
  Vec3 _bottomRight{0};
};

}  // namespace zv
