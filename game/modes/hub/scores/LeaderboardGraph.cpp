/*
 * Draws the columns from the table, then lets the player's panel slide to its place while the
 * score counts up and a marker hops from column to column. Show() has to write the column values
 * before Climb() runs, because ColumnOf() compares the score with those texts. The hops are
 * delayed calls timed to end together with the slide.
 */
#include "game/modes/hub/scores/LeaderboardGraph.h"

#include "engine/core/TextFormat.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Motion.h"
#include "game/modes/hub/scores/General_LeaderboardBehaviour.h"

namespace zv {
namespace {

constexpr float kMinColumnHeight = 25;
constexpr float kMaxColumnHeight = 200;
constexpr float kYourScoreMaxXPosition = 245;
constexpr float kYourScoreDelay = 0.25f;
constexpr float kYourScoreAnimTime = 0.5f;
constexpr float kMarkerDrop = 40;
constexpr float kBarPulse = 1.1f;
constexpr float kBarPulseTime = 0.2f;

}  // namespace

void LeaderboardGraph::Show(float score) {
  for (int i = 0; i <= LastColumn(); ++i) {
    const float crowd = _table.CrowdAt(static_cast<float>(i) / (LastColumn() + 1));
    _parts.columns[i].bar.GetRect().SetHeight(Lerp(kMinColumnHeight, kMaxColumnHeight, crowd));
    // The values run from end to end: with seven columns, column 0 names the worst score, column 3
    // the middle and column 6 the best.
    _parts.columns[i].value.SetText(_table.Format(_table.ScoreAt(static_cast<float>(i) / LastColumn())));
  }
  // Text and panel start at the worst end, which is where Climb() sets off.
  WriteScore(_table.ScoreAt(0));
  _parts.yourScorePanel.SetLocalX(-kYourScoreMaxXPosition);

  kit::PopIn(Object(), theme::kQuick).SetEase(Ease::InQuad);
  kit::PopIn(_parts.yourScorePanel, theme::kQuick)
      .SetEase(Ease::InQuad)
      .SetDelay(theme::kQuick + kYourScoreDelay)
      .OnComplete([this, score] { Climb(score); });
  _parts.confetti.Play();
}

// A score that reads the same as a column's value belongs to that column, even when it lies just short of it.
int LeaderboardGraph::ColumnOf(float score) const {
  const std::string text = _table.Format(score);
  for (int i = 0; i <= LastColumn(); ++i) {
    if (_parts.columns[i].value.GetText() == text) return i;
  }
  // Otherwise the column is rounded down: with seven columns, a place of 0.95 gives 5.7 and so
  // column 5. The clamp keeps a score beyond the table within the columns.
  return static_cast<int>(std::clamp(_table.PlaceOf(score), 0.0f, 1.0f) * LastColumn());
}

void LeaderboardGraph::Climb(float score) {
  const float place = std::clamp(_table.PlaceOf(score), 0.0f, 1.0f);
  // Turns a place from 0 to 1 into an offset from the middle: 0 gives -245, 0.5 gives 0 and 1
  // gives 245.
  Tween::MoveLocalX(_parts.yourScorePanel, (2 * place - 1) * kYourScoreMaxXPosition, kYourScoreAnimTime);
  Tween::Value(Object(), _table.ScoreAt(0), score, kYourScoreAnimTime, [this](float value) { WriteScore(value); });

  const int target = ColumnOf(score);
  for (int i = 0; i < target; ++i) {
    // For a target of 4 the hops come at 0, 0.125, 0.25 and 0.375 seconds, and the target itself
    // is marked at 0.5. A target of 0 skips the loop, and with it the division.
    Tween::DelayedCall(Object(), kYourScoreAnimTime / target * i, [this, i] {
      VibrationManager::TransientVibration(0.4f, 0.6f);
      kit::Pulse(Mark(i).Object(), kBarPulse, kBarPulseTime);
    });
  }
  Tween::DelayedCall(Object(), kYourScoreAnimTime, [this, target] {
    Tween::Scale(Mark(target).SetColor(kAmber).Object(), kBarPulse, kBarPulseTime).PingPong();
  });
}

void LeaderboardGraph::WriteScore(float score) {
  _parts.percentageText.SetText(_table.Format(score));
  _parts.topPercentageText.SetText(FormatText("Top {0:0.0}%", _table.GetTopPercentAmount(score)));
}

Image& LeaderboardGraph::Mark(int column) {
  Image& bar = _parts.columns[column].bar;
  // The bar's origin is at its foot, so its height is also the height of its top. For a bar of 200
  // the marker goes to 160.
  _parts.highScorePanel.SetLocalPosition({bar.Object().LocalPosition().x, bar.GetRect().Height() - kMarkerDrop, 0});
  _parts.highScorePanel.SetActive(true);
  return bar;
}

}  // namespace zv
