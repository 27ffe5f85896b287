#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace zv::aim_jump {

/// Keeps in play only the ledges below its object that lie near the view or the character. A tower has a hundred and
/// fifty, of which a few show: the rest would still be drawn, culled, shaded and collided with at every frame.
class LedgeWindow : public Component {
 public:
  /// `reach` is how far above and below the view's middle and the character a ledge stays in play.
  LedgeWindow(const GameObject& view, const GameObject& character, float reach)
      : _view(view), _character(character), _reach(reach) {}

 protected:
  // Before each physics step, for the character's landings and its returns to a ledge, and before each drawing.
  void OnPhysicsStep() override { Follow(); }
  void OnLateUpdate() override { Follow(); }

 private:
  void Follow();

  Ref<const GameObject> _view;
  Ref<const GameObject> _character;
  float _reach;
};

}  // namespace zv::aim_jump
