#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

namespace zv::aim_jump {

/// Fades the ledges below its object as they rise behind the live score, so that none stands behind its text. The
/// ledge to jump to next is never that high above the jelly, and stays in full view.
class LedgeFade : public Component {
 public:
  /// `content` is the part of the canvas whose top the live score hangs from.
  LedgeFade(const Camera& camera, const Rect& content) : _camera(camera), _content(content) {}

 protected:
  void OnLateUpdate() override;

 private:
  Ref<const Camera> _camera;
  Ref<const Rect> _content;
};

}  // namespace zv::aim_jump
