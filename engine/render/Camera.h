#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace zv {

/// Looks along its object's z axis and draws the world onto the whole screen. Screen points are in screen units.
///
///     root.AddChild("Camera", {0, 0, -10}).Add<Camera>().SetOrthographic(5).SetFitsWidth(true).SetBackground(kSand);
class Camera : public Component {
 public:
  static constexpr uint32_t kAllLayers = ~0u;

  Camera();

  /// The running cameras that draw to the screen, in drawing order: the last is on top.
  static std::vector<Camera*> Active();

  /// `size` is half the view's height in world units.
  Camera& SetOrthographic(float size);
  /// `fieldOfView` is the view's height in degrees.
  Camera& SetPerspective(float fieldOfView);
  bool IsOrthographic() const { return _lens.isOrthographic; }
  float OrthographicSize() const { return _lens.size; }
  float FieldOfView() const { return _lens.fieldOfView; }
  /// Makes the size or the field of view that of a 9:16 screen: a taller one keeps the width and sees more height.
  Camera& SetFitsWidth(bool fitsWidth);
  Camera& SetClipPlanes(float nearDistance, float farDistance);
  float NearDistance() const { return _lens.nearDistance; }
  float FarDistance() const { return _lens.farDistance; }

  /// The colour behind everything; nothing keeps what earlier cameras drew.
  Camera& SetBackground(std::optional<Color> color);
  const std::optional<Color>& Background() const { return _background; }
  /// Shows the scene's sky in place of the background, when the Lighting has one.
  Camera& SetShowsSky(bool showsSky);
  bool ShowsSky() const { return _showsSky; }
  /// One bit for each layer that the camera sees.
  Camera& SetLayerMask(uint32_t mask);
  uint32_t LayerMask() const { return _layerMask; }
  bool Sees(int layer) const { return _layerMask >> layer & 1; }
  /// Cameras are drawn from the lowest depth up; equal ones in the order of creation.
  Camera& SetDepth(int depth);
  int Depth() const { return _depth; }
  /// Draws the camera among the canvases, above those of this sort order or less, and takes its background away.
  Camera& SetOverlayOrder(int sortOrder);
  std::optional<int> OverlayOrder() const { return _overlayOrder; }
  /// Draws into a texture in place of the screen.
  Camera& SetTarget(std::optional<RenderTexture> target);
  const std::optional<RenderTexture>& Target() const { return _target; }
  /// Takes over another camera's place, lens, background and layer mask.
  void CopyViewFrom(const Camera& other);
  /// Draws into the target now, running or not. Does nothing in a run that has not drawn a frame.
  void RenderOnce();

  /// The world point under a screen point, `distance` in front of the camera.
  Vec3 ScreenToWorld(Vec2 point, float distance = 0) const;
  /// As ScreenToWorld, from (0, 0) at the bottom left to (1, 1) at the top right.
  Vec3 ViewportToWorld(Vec2 point, float distance = 0) const;
  /// The screen point, and in z the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;
  /// Half the width and height of the view, `distance` in front of the camera.
  Vec2 HalfExtent(float distance = 0) const;
  Mat4 WorldToClip() const;

 private:
  struct Lens {
    bool isOrthographic = true;
    bool fitsWidth = false;
    float size = 5;
    float fieldOfView = 60;
    float nearDistance = 0.3f;
    float farDistance = 1000;
  };

  Lens _lens;
  std::optional<Color> _background;
  bool _showsSky = false;
  uint32_t _layerMask = kAllLayers;
  int _depth = 0;
  std::optional<int> _overlayOrder;
  std::optional<RenderTexture> _target;
};

}  // namespace zv
