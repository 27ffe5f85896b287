#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zv {

class Batch;

/// A component that draws flat things at its object. In the world, cameras draw it after the solid meshes, which hide
/// it where they are nearer: by order, then from far to near, then in the order of creation. Under a canvas, the canvas
/// draws it at its place in the tree, and its lengths are screen units.
class Renderer : public Component {
 public:
  /// Draws in the object's own space. The caller has given the batch the object's transform and opacity.
  virtual void Draw(Batch& batch) = 0;
  /// All that it may draw on, in its object's xy plane, so that a camera can leave it out where it cannot see it.
  /// Nothing for a renderer that is always drawn.
  virtual std::optional<Bounds2D> Extent() const { return std::nullopt; }

  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }

 protected:
  Renderer();

 private:
  int _order = 0;
};

/// A Renderer whose setters return the whole component, so that they chain.
template <class Self>
class ChainedRenderer : public Renderer {
 public:
  Self& SetOrder(int order) {
    Renderer::SetOrder(order);
    return static_cast<Self&>(*this);
  }
};

}  // namespace zv
