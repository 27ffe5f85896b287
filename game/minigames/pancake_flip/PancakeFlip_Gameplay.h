#pragma once

#include "game/minigames/pancake_flip/PancakeFlip_Cake.h"
#include "game/minigames/pancake_flip/PancakeFlip_Pan.h"
#include "game/minigames/pancake_flip/PancakeFlip_UIController.h"

namespace zv::pancake_flip {

/// The rules: each flip scores one, and the run ends when the pancake drops. A continue throws it back in the pan.
class PancakeFlip_Gameplay : public Component {
 public:
  struct Parts {
    PancakeFlip_Pan& pan;
    PancakeFlip_Cake& cake;
    kit::LiveScore& score;
    PancakeFlip_DropChecker& checker;
    GameObject& jokerPan;  ///< What the joker makes larger.
  };

  /// Raised at the end of each run, once the count has been handed on.
  Event<> Stopped;

  explicit PancakeFlip_Gameplay(Parts parts);

  void InitGameplay();
  void StopGame();
  /// In play, makes the pan larger for the rest of the run. After the end, puts the pancake back with the score kept.
  void JokerClicked(bool isEndOfGame);
  /// Starts a new versus round from nothing.
  void ResetGame();

  const Parts& GetParts() const { return _parts; }

 private:
  void CountFlip();
  void Restart();

  Parts _parts;
};

}  // namespace zv::pancake_flip
