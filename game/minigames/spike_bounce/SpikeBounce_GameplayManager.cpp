/*
 * Links the character's events to the score and the walls, and carries out the joker. A run starts
 * with InitGameplay; each bounce then swaps which wall has spikes out, and a death finishes the
 * score. A continue returns to the state before the tap.
 */
#include "game/minigames/spike_bounce/SpikeBounce_GameplayManager.h"

namespace zv::spike_bounce {
namespace {

constexpr float kJokerScale = 0.25f;
constexpr float kJokerShrinkTime = 0.5f;

}  // namespace

SpikeBounce_GameplayManager::SpikeBounce_GameplayManager(kit::LiveScore& score,
                                                         SpikeBounce_CharacterController& character,
                                                         SpikeBounce_WallManager& leftWall,
                                                         SpikeBounce_WallManager& rightWall,
                                                         kit::TapToStart& tapToStartPanel)
    : _score(score),
      _characterController(character),
      _leftWall(leftWall),
      _rightWall(rightWall),
      _tapToStartPanel(tapToStartPanel) {
  character.CharacterScored.Add(this, &SpikeBounce_GameplayManager::CharacterScored);
  character.CharacterDied.Add(this, &SpikeBounce_GameplayManager::FinishGameplay);
}

void SpikeBounce_GameplayManager::InitGameplay() {
  _characterController.Initialize();
  _tapToStartPanel.Close();
}

void SpikeBounce_GameplayManager::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return RestartGameForJoker();
  Tween::Scale(_characterController.Object(), kJokerScale, kJokerShrinkTime).SetEase(Ease::InOutSine);
}

// The direction is the new one, so true means that the left wall is ahead and the right one was
// just hit.
void SpikeBounce_GameplayManager::CharacterScored(bool isGoingLeft) {
  // Counted first, since the new score sets the number of spikes: 1 gives max(0, 1) = 1, and 7
  // gives 3.
  _score.Add();
  (isGoingLeft ? _leftWall : _rightWall).OpenSpikes(std::max(_score.Value() / 2, 1));
  (isGoingLeft ? _rightWall : _leftWall).CloseSpikes();
}

// Either wall may be the armed one, so both close; for a wall with no spikes out this does
// nothing.
void SpikeBounce_GameplayManager::RestartGameForJoker() {
  _leftWall.CloseSpikes();
  _rightWall.CloseSpikes();
  _tapToStartPanel.Open();
  _characterController.Reset();
}

}  // namespace zv::spike_bounce
