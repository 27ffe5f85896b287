#include "game/modes/hub/scores/General_YourScorePanel.h"

#include "engine/core/Time.h"
#include "game/kit/Motion.h"

namespace zv {
namespace {

// How long a score must have stood still for its next change to be a point. A meter with decimals also stands still
// whenever the finger does, so it needs much longer than a count.
constexpr float kCountRest = 0.06f;
constexpr float kMeterRest = 0.8f;
constexpr float kPointPop = 1.2f;
constexpr float kPointPopTime = 0.07f;

}  // namespace

void General_YourScorePanel::UpdateScore(std::string scoreText) {
  OpenInGameScore();
  Text& score = _parts.inGameScore;
  if (scoreText == score.GetText()) return;

  const bool hasDecimals = scoreText.find('.') != std::string::npos;
  const float rest = Time::Now() - std::exchange(_lastChangeTime, Time::Now());
  if (rest >= (hasDecimals ? kMeterRest : kCountRest)) kit::Pulse(score.Object(), kPointPop, kPointPopTime);
  score.SetText(std::move(scoreText));
}

void General_YourScorePanel::ShowYourScore(std::string scoreText) {
  CloseInGameScore();
  _parts.text.SetText(std::move(scoreText));
  kit::PopIn(_parts.container);
}

void General_YourScorePanel::HideYourScore() {
  OpenInGameScore();
  _parts.container.SetActive(false);
}

}  // namespace zv
