#pragma once

#include "engine/animation/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/style/Key.h"

namespace zv {

/// Takes a picture of the screen without the share key, and shares it with a dare and the store links. Where that
/// means copying the dare, the key says so for a moment: a notice would cover the trophies.
class ShareTrophy : public Component {
 public:
  /// The container's local y in the picture, where the key needs no room.
  static constexpr float kPictureY = -239;

  ShareTrophy(GameObject& container, Key& shareButton) : _container(container), _shareButton(shareButton) {}

  /// Does nothing while a share is under way.
  void Share();

 private:
  Routine CaptureAndShare();

  GameObject& _container;
  Key& _shareButton;
  RoutineHandle _sharing;
};

}  // namespace zv
