#pragma once

#include "game/kit/LiveScore.h"
#include "game/minigames/spin_bouncer/SpinBouncer_Character.h"
#include "game/minigames/spin_bouncer/SpinBouncer_InputHandler.h"
#include "game/minigames/spin_bouncer/SpinBouncer_PlatformController.h"

namespace zv::spin_bouncer {

/// The rules: the first touch starts play, horizontal drags turn the ring, and a miss ends the run.
class SpinBouncer_Controller : public Component {
 public:
  /// Degrees of turn per pixel of horizontal drag.
  static constexpr float kSlideStepSize = 0.5f;
  /// A drag that moves less than this across, in pixels, is a finger at rest.
  static constexpr float kRestMovement = 3;
  static constexpr float kEndDelay = 1;

  struct Parts {
    SpinBouncer_InputHandler& inputHandler;
    SpinBouncer_PlatformController& platformController;
    SpinBouncer_Character& character;
    /// Turned about its local z.
    GameObject& platform;
    /// Hidden until the help is taken.
    GameObject& portal;
  };

  SpinBouncer_Controller(Parts parts, kit::LiveScore& score) : _parts(parts), _score(score) {}

  /// The ball bounces from now on, and the first touch will start play.
  void Init();
  void EndGame();
  void JokerClicked(bool isEndOfGame);

 private:
  void StartGame();
  void Rotate(const PointerEvent& event);
  void Release();
  void SetRotation(Vec3 euler);

  Parts _parts;
  kit::LiveScore& _score;
  /// Whether the spin sound may start.
  bool _soundAvailable = true;
  /// The ring's local Euler angles as last written.
  Vec3 _platformRotation{0};
};

}  // namespace zv::spin_bouncer
