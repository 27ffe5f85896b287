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
/// The last shares stay in view for this long before the result covers them.
constexpr float kAdmiringTime = 1.1f;

}  // namespace

void SlicerGameplayManager::InitGameplay() {
  BuildCake(Object());
  _totalSize = Object().GetInChildren<Sliceable>()->WorldArea();
  _cutter.Sliced.Add(this, &SlicerGameplayManager::ResultEvent);
  _cutter.SetEnabled(true);
}

void SlicerGameplayManager::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return;
  _ending.Cancel();
  _cutter.SetEnabled(true);
  Object().DestroyChildren();
  BuildCake(Object());
  const Vec2 from = Vec2(Object().Position()) + kJokerCutReach * CakeAxis();
  const Vec2 to = Vec2(Object().Position()) - kJokerCutReach * CakeAxis();
  ResultEvent(from, to, Sliceable::CutAll(from, to));
}

void SlicerGameplayManager::ResultEvent(Vec2 from, Vec2 to, const std::vector<Sliceable*>& pieces) {
  VibrationManager::TransientVibration(0.8f, 0.8f);
  SoundManager::PlayOneShot(SoundTypes::Slice_Slice);
  for (Sliceable* piece : pieces) {
    LabelPiece(*piece, ShareOf(*piece));
    ServePiece(*piece, from, to);
  }
  const std::vector<Sliceable*> all = Sliceable::All();
  if (all.size() > kFinalTargetPieceCount) kit::Shake(Object(), 0.2f);
  if (all.size() >= kFinalTargetPieceCount) FinishGameplay(CalculateScore(all));
}

float SlicerGameplayManager::CalculateScore(const std::vector<Sliceable*>& pieces) const {
  if (pieces.size() > kFinalTargetPieceCount) return kTooManyPiecesScore;
  double score = 100;
  for (const Sliceable* piece : pieces) score -= std::abs(kFairShare - ShareOf(*piece));
  return static_cast<float>(score);
}

void SlicerGameplayManager::FinishGameplay(float score) {
  _cutter.SetEnabled(false);
  _ending = Tween::DelayedCall(Object(), kAdmiringTime, [this, score] {
    VibrationManager::Vibrate(HapticKind::Failure);
    _game.Finish(score);
  });
}

}  // namespace zv::slice
