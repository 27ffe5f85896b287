#pragma once

#include "game/modes/menu/reel/Cabinet.h"
#include "game/modes/menu/reel/Reel.h"

namespace zv::menu {

/// The show between Play and the game: a slot machine that spins and stops on a game that was chosen beforehand. In its
/// second version the reel is small, and a large icon above it flickers through the games.
class QuickPlayTransitionPanel_Controller final : public Component {
 public:
  /// The show is over, and the chosen game is to be loaded.
  Event<MiniGameTypes> Finished;

  QuickPlayTransitionPanel_Controller(const GameEntry& chosen, bool isSecondVersion);

  void QuickPlaySequenceStarter();

 private:
  void FlickerMainIcon();
  void Land(QuickPlayGameIcon_Controller& icon, float scale);

  const GameEntry& _chosen;
  Text& _headline;
  Cabinet& _cabinet;
  Reel& _reel;
  QuickPlayGameIcon_Controller* _mainIconSecondVariation = nullptr;
  int _mainIconChangeCounter = 0;
};

}  // namespace zv::menu
