#pragma once

#include <vector>

#include "engine/render/Brush.h"
#include "engine/render/Renderer.h"

namespace zv {

/// A streak that tapers and fades behind its object as that moves in the world's xy plane.
class Trail : public ChainedRenderer<Trail> {
 public:
  Trail(float width, Color color, float seconds) : width(width), color(color), seconds(seconds) {}

  /// Call after a jump that should leave no streak.
  void Clear() { _marks.clear(); }
  void Draw(Batch& batch) override;

  float width;
  Color color;
  float seconds;  ///< How long a place stays marked.

 protected:
  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  struct Mark {
    Vec2 position;
    float time;
  };

  std::vector<Mark> _marks;
};

}  // namespace zv
