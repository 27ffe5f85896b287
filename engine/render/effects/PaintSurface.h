#pragma once

#include <vector>

#include "engine/render/Brush.h"
#include "engine/render/Renderer.h"

namespace zv {

/// Holds painted strokes in its object's xy plane; turn the object 90 degrees about x for a table seen from above. A
/// stroke is one smooth curve through the points that it was given, however far apart they are.
class PaintSurface : public ChainedRenderer<PaintSurface> {
 public:
  /// Continues the open stroke, or starts one.
  void Paint(Vec3 worldPoint, float radius, Color color);
  void EndStroke() { _isStrokeOpen = false; }
  void Clear();
  size_t StrokeCount() const { return _strokes.size(); }

  void Draw(Batch& batch) override;

 private:
  struct Stroke {
    std::vector<LinePoint> knots;
    std::vector<LinePoint> curve;  ///< Made when it is drawn; empty after a change.
  };

  std::vector<Stroke> _strokes;
  bool _isStrokeOpen = false;
};

/// While it runs, paints a stroke on a surface wherever its object goes.
class PaintTool : public Component {
 public:
  PaintTool(PaintSurface& surface, Color color, float radius) : color(color), radius(radius), _surface(surface) {}

  Color color;
  float radius;  ///< In world units.

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  Ref<PaintSurface> _surface;
};

}  // namespace zv
