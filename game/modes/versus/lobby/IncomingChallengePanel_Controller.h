#pragma once

#include "engine/animation/Animator.h"

namespace zv {
class Button;
class Image;
class MiniGameManager;
class Text;
}  // namespace zv

namespace zv::versus {

/// A rival's challenge, which waits a few seconds for an answer over the menu or a game. It is built when it opens,
/// and destroys its object when it has closed.
class IncomingChallengePanel_Controller : public Component {
 public:
  struct Parts {
    Animator& animator;  ///< "Open" and "Close", with the events "PlaySwordSound" and "Closed".
    Button& acceptButton;
    Button& cancelButton;
    Text& enemyNameText;
    Image& timerFiller;
  };

  /// Opens over `current` if enough games have been started since the last challenge.
  static void OpenIfDue(MiniGameManager& current);

  IncomingChallengePanel_Controller(MiniGameManager& current, const Parts& parts);

 private:
  void OnCreate() override;
  void AcceptPressed();
  void CancelPressed();
  void Close(bool isAccepted);

  MiniGameManager& _current;
  Parts _parts;
};

}  // namespace zv::versus
