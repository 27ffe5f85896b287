#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"
#include "game/framework/MiniGameTypes.h"

namespace zv {
class Key;
class MiniGameManager;
class ParticleSystem;
class Text;
}  // namespace zv

namespace zv::daily {

/// The end of a daily stage, judged against its target: a pass is recorded and leads back to the daily screen by
/// itself; a miss offers a retry.
class DailyChallengeLevelEndUiController final : public Component {
 public:
  struct Parts {
    GameObject& container;
    Animator& animator;  ///< "Open", "Close".
    Key& retryButton;
    GameObject& successPanel;
    GameObject& failedPanel;
    Text& scoreText;
    Text& targetText;
    ParticleSystem& confetti;
  };

  /// The retry of a missed stage.
  Event<> RestartClicked;
  /// Back to the daily screen.
  Event<> CalendarClicked;

  /// Adds the panel to the hub's result area, closed. It showers `confetti` on a pass.
  static DailyChallengeLevelEndUiController& AddTo(GameObject& result, ParticleSystem& confetti);

  explicit DailyChallengeLevelEndUiController(const Parts& parts);

  void Initialize(bool isScoreIncremental, bool isDailyChallenge, int dailyChallengeIndex, MiniGameManager& manager);
  /// Judges the run's score; a score equal to the target passes.
  void LevelEndSequence(float score);
  /// A joker continues the stage: the panel goes, and its buttons no longer act.
  void ResetPanelForJoker();
  void RetryButtonPressed();
  void CalendarButtonPressed();

 private:
  void Passed();
  void Failed();
  void ReportResult(bool isSuccess) const;

  Parts _parts;
  MiniGameManager* _manager = nullptr;
  float _targetScore = 0;
  int _challengeIndex = 0;
  bool _isScoreIncremental = true;
  bool _isEnabled = false;
};

}  // namespace zv::daily
