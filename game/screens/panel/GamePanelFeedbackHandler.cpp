/*
 * Keeps one counter's text in step with the session's total and plays the effects of a change.
 * PlayUIScoreAnimation runs the number from the old total to the new one, while
 * PlayFeedbackAnimation picks the gain or loss set by the sign and starts one flourish. Both take
 * the signed change; the full amount is read from LevelManager.
 */
#include "game/screens/panel/GamePanelFeedbackHandler.h"

#include "game/framework/feedback/VibrationManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/input/AnimationController.h"
#include "game/input/Extensions.h"
#include "game/kit/Effects.h"

namespace zv {
namespace {

constexpr float kCountTime = 0.85f;
constexpr float kBurstRadius = 420;
constexpr int kBurstCount = 30;

}  // namespace

GamePanelFeedbackHandler::GamePanelFeedbackHandler(FeedbackHandlerType type, Parts parts)
    : IPlixScripts(Object(), Object()), _type(type), _parts(std::move(parts)) {}

int GamePanelFeedbackHandler::Total() const {
  const SessionData& session = LevelManager::Session();
  return _type == FeedbackHandlerType::Primary ? session.Score : session.SecondaryScore;
}

void GamePanelFeedbackHandler::Enable() {
  IPlixScripts::Enable();
  // The total may have changed while the counter was hidden, so the text is written afresh.
  SetCurrentUIScoreText();
}

void GamePanelFeedbackHandler::SetCurrentUIScoreText() { _parts.currentScoreText.SetText(std::to_string(Total())); }

void GamePanelFeedbackHandler::PlayUIScoreAnimation(int score) {
  const bool isGain = score > 0;
  _parts.changeText.SetText((isGain ? "+" : "") + std::to_string(score));
  _parts.changeText.SetColor((isGain ? _parts.positive : _parts.negative).color);
  _parts.scoreAnimator.SetTrigger(isGain ? "Gain" : "Loss");

  // `left` falls from 1 to 0: with a total of 50 after a gain of 20, the text reads 30, then 40
  // halfway and 50 at the end. The target is fixed at the call, so the completion reads the total
  // once more.
  const auto count = [this, score, target = Total()](float left) {
    _parts.currentScoreText.SetText(std::to_string(static_cast<int>(target - double{left} * score)));
  };
  count(1);
  // Two counts at once would write to the same text in turn, so the older one gives way.
  _uiScoreTween.Cancel();
  _uiScoreTween = Tween::Value(Object(), 1, 0, kCountTime, count).Unscaled();
  _uiScoreTween.OnComplete([this] { SetCurrentUIScoreText(); });
}

void GamePanelFeedbackHandler::PlayFeedbackAnimation(int score, FeedbackType type) {
  const Mood& mood = score > 0 ? _parts.positive : _parts.negative;
  switch (type) {
    case FeedbackType::TextFeedback:
      if (mood.words.empty()) break;
      mood.word.SetText(Extensions::PickRandom(mood.words));
      mood.wordAnimator.SetTrigger("Play");
      break;
    case FeedbackType::ImageParticleFeedback:
      mood.imageAnimator.SetTrigger("Play");
      VibrationManager::TriggerVibration(HapticKind::MediumImpact, 1, 5);
      break;
    case FeedbackType::EmojiFeedback:
      mood.emojiAnimator.SetTrigger("Play");
      break;
    case FeedbackType::ParticleFeedback:
      // Outside the wrapper, so that the sparks outlast the counter's hiding.
      kit::Burst(*ParentGameObject().Parent(), Vec3(0), mood.color, kBurstRadius, kBurstCount);
      break;
    case FeedbackType::None:
      break;
  }
}

float GamePanelFeedbackHandler::GetPositiveImageParticleFeedbackAnimationLength() const {
  return AnimationController::GetAnimationLength(kPositiveImageClip, _parts.positive.imageAnimator);
}

}  // namespace zv
