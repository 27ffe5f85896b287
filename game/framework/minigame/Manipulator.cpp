/*
 * Takes one game through its life without MiniGameSystemManager: OnCreate runs both halves of the
 * activation, and the delayed closing event leads to FinishMiniGame, which runs the ending steps
 * and destroys the game.
 */
#include "game/framework/minigame/Manipulator.h"

#include "game/framework/minigame/SceneLighting.h"

namespace zv {

void Manipulator::OnCreate() {
  MiniGameManager& game = *_manager;
  // Must precede Apply, or the game's own lighting would be captured as the default.
  SceneLighting::CaptureDefaults();
  SceneLighting::Apply(game.Settings.lighting);
  game.DelayedClosingMiniGameSequenceStarted.Add(this, &Manipulator::FinishMiniGame);
  game.BeforeActivationMiniGame(_miniGameLevelIndex, false);
  game.Object().SetActive(true);
  game.AfterActivationMiniGame(true, false, false, 0);
}

void Manipulator::FinishMiniGame() {
  MiniGameManager& game = *_manager;
  game.DelayedClosingMiniGameSequenceStarted.Remove(this, &Manipulator::FinishMiniGame);
  game.VanishMinigame();
  game.BeforeDeactivateMiniGame();
  game.AfterDeactivateMinigame();
  game.Object().SetActive(false);
  game.Object().Destroy();
}

}  // namespace zv
