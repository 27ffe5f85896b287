#pragma once

#include "game/kit/LiveScore.h"
#include "game/kit/TapToStart.h"
#include "game/minigames/spike_bounce/SpikeBounce_CharacterController.h"
#include "game/minigames/spike_bounce/SpikeBounce_WallManager.h"

namespace zv::spike_bounce {

/// The rules: each bounce scores and arms the wall ahead, with more spikes as the score grows.
class SpikeBounce_GameplayManager : public Component {
 public:
  SpikeBounce_GameplayManager(kit::LiveScore& score, SpikeBounce_CharacterController& character,
                              SpikeBounce_WallManager& leftWall, SpikeBounce_WallManager& rightWall,
                              kit::TapToStart& tapToStartPanel);

  /// Takes off, at the start and after a continue.
  void InitGameplay();
  /// In play, shrinks the character for the rest of the run. After the end, goes back to the start with the score kept.
  void JokerClicked(bool isEndOfGame);

 private:
  void CharacterScored(bool isGoingLeft);
  void FinishGameplay() { _score.Finish(); }
  void RestartGameForJoker();

  kit::LiveScore& _score;
  SpikeBounce_CharacterController& _characterController;
  SpikeBounce_WallManager& _leftWall;
  SpikeBounce_WallManager& _rightWall;
  kit::TapToStart& _tapToStartPanel;
};

}  // namespace zv::spike_bounce
