#pragma once

#include "game/framework/minigame/MiniGameManager.h"

namespace zv {

/// What a catalogue game sees of the host, the same for all games and their versus copies. The game's scene connects
/// its rules to the events, and the rules report through the two operations.
class GameAdapter final : public MiniGameManager {
 public:
  /// Before the hub is ready. A versus copy gets it when the player's first round begins.
  Event<> Preparing;
  /// Just after Preparing, with the hub ready.
  Event<> Started;
  /// In a versus match, each of the player's rounds after the first begins.
  Event<> NextRoundStarted;
  /// False: help in play. True: the run had ended, and goes on with the score reached.
  Event<bool /*isEndOfGame*/> JokerUsed;
  /// After such a continue, once the player is ready.
  Event<> EndJokerTapToStartPressed;
  /// Raised by Finish, once a run or a round, for whoever watches the game from outside.
  Event<float /*score*/> Finished;
  /// The rewarded item to show, 0 being the game's own look: as the game activates, and whenever another is selected.
  /// Only a game with rewarded items hears it.
  Event<int /*item*/> RewardedObjectSelected;

  GameAdapter(MiniGameSettings settings, Camera& camera, Canvas& canvas)
      : MiniGameManager(std::move(settings), camera, canvas) {}

  /// Shows the live score, which closes the description. While Preparing sets the board up, play has not begun, and a
  /// score given then is not shown.
  void UpdateScore(float score);
  /// Ends the run, or the player's round of a versus match, once: a game may call it for every ball that drops, and
  /// the first score stands until a continue or the next round has begun.
  void Finish(float score);
  /// Whether the run, or the round, has ended and not gone on since.
  bool HasFinished() const { return _hasFinished; }
  /// Takes the joker key away, when help would come too late.
  void CloseJokerButton();

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;
  void HandleRewardedObject() override;
  void Prepare();

  bool _hasStarted = false;
  bool _hasFinished = false;
  bool _isPreparing = false;
};

}  // namespace zv
