#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"
#include "game/framework/FeedbackType.h"
#include "game/screens/IPlixScripts.h"

namespace zv {

enum class FeedbackHandlerType { Primary, Secondary };

/// The counter of one currency, and the flourishes that go with a gain or a loss. The counter shows only while there
/// is money or the amount is changing.
class GamePanelFeedbackHandler : public Component, public IPlixScripts {
 public:
  static constexpr const char* kPositiveImageClip = "PositiveImageParticleFeedbackAnimation";

  /// How gains, or losses, are greeted. Each animator is started by the trigger "Play".
  struct Mood {
    Color color;
    std::vector<std::string> words;
    Text& word;
    Animator& wordAnimator;
    Animator& imageAnimator;
    Animator& emojiAnimator;
  };

  struct Parts {
    GameObject& counter;
    Text& currentScoreText;
    Text& changeText;
    Animator& scoreAnimator;  ///< Triggers "Gain" and "Loss".
    Mood positive;
    Mood negative;
  };

  static GamePanelFeedbackHandler& AddTo(GameObject& content, FeedbackHandlerType type);

  GamePanelFeedbackHandler(FeedbackHandlerType type, Parts parts);

  void Enable() override;
  void SetCurrentUIScoreText();
  /// Counts to the session's total, which already includes `score`. Zero counts as a loss.
  void PlayUIScoreAnimation(int score);
  void PlayFeedbackAnimation(int score, FeedbackType type);
  float GetPositiveImageParticleFeedbackAnimationLength() const;

 private:
  int Total() const;

  FeedbackHandlerType _type;
  Parts _parts;
  Tween _uiScoreTween;
};

}  // namespace zv
