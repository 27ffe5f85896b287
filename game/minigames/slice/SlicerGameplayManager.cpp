/*
 * Runs the cake from whole to scored. A swipe's `Sliced` event and the joker's own cut both end in
 * `ResultEvent`, which labels the pieces, then `OnRelease`, which counts them and finishes at four
 * or more. `_totalSize` must be measured before the first cut, as shares are taken against it.
 */
#include "game/minigames/slice/SlicerGameplayManager.h"

#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/Motion.h"
#include "game/minigames/slice/Cake.h"

namespace zv::slice {
namespace {

constexpr double kFairShare = 25;
constexpr float kTooManyPiecesScore = 20;
constexpr float kJokerCutReach = 5;
constexpr double kJokerHalf = 50;

}  // namespace

void SlicerGameplayManager::InitGameplay() {
  BuildCake(Object());
  _totalSize = Object().GetInChildren<Sliceable>()->WorldArea();
  _cutter.Sliced.Add(this, &SlicerGameplayManager::ResultEvent);
  _cutter.SetEnabled(true);
}

void SlicerGameplayManager::JokerClicked(bool isEndOfGame) {
  // After the end, a new cake would replace the pieces just scored.
  if (isEndOfGame || _game.HasFinished()) return;
  Object().DestroyChildren();
  BuildCake(Object());
  const Vec2 from = Vec2(Object().Position()) + kJokerCutReach * CakeAxis();
  const Vec2 to = Vec2(Object().Position()) - kJokerCutReach * CakeAxis();
  // `ResultEvent` keeps the signature of `Sliced`, so this flag tells it to label the halves as
  // exactly 50; reading it there clears it for the next swipe.
  _fromJoker = true;
  ResultEvent(from, to, Sliceable::CutAll(from, to));
}

void SlicerGameplayManager::ResultEvent(Vec2 from, Vec2 to, const std::vector<Sliceable*>& pieces) {
  VibrationManager::TransientVibration(0.8f, 0.8f);
  const bool fromJoker = std::exchange(_fromJoker, false);
  for (Sliceable* piece : pieces) {
    LabelPiece(*piece, fromJoker ? kJokerHalf : ShareOf(*piece));
    ServePiece(*piece, from, to);
  }
  OnRelease();
}

void SlicerGameplayManager::OnRelease() {
  const std::vector<Sliceable*> all = Sliceable::All();
  // After the joker's halves, cuts only count once they make more pieces than before.
  if (all.size() <= _currentItemCount) return;
  _currentItemCount = all.size();
  SoundManager::PlayOneShot(SoundTypes::Slice_Slice);
  // One swipe can cross several pieces, so three may become five or six and skip four.
  if (_currentItemCount > kFinalTargetPieceCount) kit::Shake(Object(), 0.2f);
  if (_currentItemCount >= kFinalTargetPieceCount) FinishGameplay(CalculateScore(all));
}

float SlicerGameplayManager::CalculateScore(const std::vector<Sliceable*>& pieces) const {
  if (pieces.size() > kFinalTargetPieceCount) return kTooManyPiecesScore;
  double score = 100;
  // Shares of 40, 30, 20 and 10 are off by 15 + 5 + 5 + 15 = 40 and score 60.
  for (const Sliceable* piece : pieces) score -= std::abs(kFairShare - ShareOf(*piece));
  // Very uneven pieces are off by up to 150 points in all; a percentage below nothing would make no sense.
  return static_cast<float>(std::max(score, 0.0));
}

void SlicerGameplayManager::FinishGameplay(float score) {
  _cutter.SetEnabled(false);
  VibrationManager::Vibrate(HapticKind::Failure);
  ClearLabels(Object());
  _game.Finish(score);
}

}  // namespace zv::slice
