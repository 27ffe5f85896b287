#pragma once

#include "engine/animation/Routine.h"
#include "engine/scene/GameObject.h"

namespace zv {

/// Takes a picture of the screen without the share key, and shares it with a dare and the store links.
class ShareTrophy : public Component {
 public:
  /// The container's local y in the picture, where the key needs no room.
  static constexpr float kPictureY = -239;

  ShareTrophy(GameObject& container, GameObject& shareButton) : _container(container), _shareButton(shareButton) {}

  /// Does nothing while a share is under way.
  void Share();

 private:
  Routine CaptureAndShare();

  GameObject& _container;
  GameObject& _shareButton;
  RoutineHandle _sharing;
};

}  // namespace zv
