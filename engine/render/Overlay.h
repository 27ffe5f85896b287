#pragma once

#include "engine/scene/Component.h"

namespace zv {

class Batch;

/// A component that draws over the cameras' picture, in screen units: a canvas. Cameras leave the Renderers on and
/// below its object to it.
class Overlay : public Component {
 public:
  /// Overlays are drawn from the lowest order up; equal ones in the order of creation.
  virtual int SortOrder() const = 0;
  /// Called only in frames that are really drawn, and only while the component runs.
  virtual void Draw(Batch& batch) = 0;

 protected:
  Overlay();
};

}  // namespace zv
