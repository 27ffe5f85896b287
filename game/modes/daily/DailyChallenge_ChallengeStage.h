#pragma once

#include "engine/ui/style/Key.h"
#include "game/framework/catalogue/GameEntry.h"

namespace zv::daily {

/// One stage on the daily screen: the game, the score to beat, and whether it is still open today. Pressing an open
/// stage starts it.
class DailyChallenge_ChallengeStage final : public Key {
 public:
  Event<int /*challengeIndex*/> LoadChallenge;
  /// Off while the screen comes and goes.
  bool clickEnabled = false;

  /// Adds the row to `list`, as "Stage" and its index.
  static DailyChallenge_ChallengeStage& AddTo(GameObject& list, int challengeIndex);

  explicit DailyChallenge_ChallengeStage(int challengeIndex);

  /// Shows the stage; a stage passed today takes the done look and does not start.
  void SetButton(int challengeIndex, bool isChallengeActive, const GameEntry& game, float score);

 private:
  void ButtonClicked();

  Image& _gameIcon;
  Text& _gameText;
  Text& _targetText;
  GameObject& _enableButton;
  GameObject& _disableButton;
  bool _isChallengeAvailable = false;
  int _challengeIndex;
};

}  // namespace zv::daily
