#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/framework/MiniGameTypes.h"

namespace zv {
class Text;
}

namespace zv::daily {

/// The score to beat, at the top of a game that runs as a daily stage; the hub shows it in place of the best score.
class DailyChallengeTopUiController final : public Component {
 public:
  /// Adds the bar to the hub's content, as "DailyTarget", closed.
  static DailyChallengeTopUiController& AddTo(GameObject& content, Color background);

  explicit DailyChallengeTopUiController(Text& targetText);

  /// Opens with the stage's target in a daily stage, and closes in any other run.
  void Initialize(bool isIncremental, bool isDailyChallenge, int dailyChallengeIndex, MiniGameTypes gameType);

 private:
  Text& _targetText;
};

}  // namespace zv::daily
