#pragma once

#include "engine/scene/GameObject.h"

namespace zv {

class Camera;
class Image;

/// Shows the last picture of a game, without its interface, while no game is on the screen.
class TransitionBackdrop : public Component {
 public:
  TransitionBackdrop();

  void Capture(const Camera& camera);
  void Show();
  void Hide();

 private:
  Camera& _snapshotCamera;
  Image& _backgroundImage;
};

}  // namespace zv
