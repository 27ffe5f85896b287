#pragma once

#include "engine/render/effects/PaintSurface.h"
#include "engine/scene/GameObject.h"

namespace zv::kit {

/// The chalk of the drawing games: its tip follows the finger and paints the surface. Lengths are in world units.
class ChalkBrush : public Component {
 public:
  static constexpr float kRedHue = 0;
  static constexpr float kGreenHue = 100;

  ChalkBrush(PaintSurface& surface, float radius);

  /// Begins a green stroke.
  void StartDrawing(Vec3 fingerPos);
  void MoveBrush(Vec3 targetPosition) { Object().SetPosition(targetPosition); }
  /// The tip eases to this radius as it draws.
  void SetTargetRadius(float radius) { _targetRadius = radius; }
  /// From kRedHue through yellow to kGreenHue.
  void SetColorHue(float hueValue);
  /// Hisses while the finger moves at this speed, from 0 to 1, and is silent while it nearly rests.
  void Hiss(float speed);
  /// Ends the stroke and the hiss.
  void StopDrawing();
  void ResetAllDrawing() { _surface.Clear(); }

 private:
  void OnUpdate() override;
  void OnDisable() override { Hiss(0); }

  PaintSurface& _surface;
  PaintTool& _painter;
  float _targetRadius;
  bool _isSoundPlaying = false;
};

}  // namespace zv::kit
