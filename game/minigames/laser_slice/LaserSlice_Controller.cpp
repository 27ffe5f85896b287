/*
 * Runs the cutting. A tap calls Slice, which tests the laser's x against the bar's bounds and
 * splits the bar, then SlicePrecess, which shuts input, stops the laser and fires the beam. The
 * slide back to the middle ends by opening input again, so the bounds, kept for a centred bar,
 * hold whenever a tap counts.
 */
#include "game/minigames/laser_slice/LaserSlice_Controller.h"

#include "engine/animation/Tween.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/kit/FallAway.h"

namespace zv::laser_slice {
namespace {

/// A part of the bar from `from` to `to` along x, keeping its height and depth.
void Span(GameObject& part, float from, float to) {
  // A bar is one unit wide unscaled, so its x scale is its width: 0.3 to 0.7 gives scale 0.4 at x
  // 0.5.
  const Vec3 scale = part.LocalScale();
  part.SetLocalScale({to - from, scale.y, scale.z});
  const Vec3 position = part.LocalPosition();
  part.SetLocalPosition({(from + to) / 2, position.y, position.z});
}

}  // namespace

LaserSlice_Controller::LaserSlice_Controller(Parts parts) : _parts(std::move(parts)) {}

void LaserSlice_Controller::Init() {
  _currentSlicable = _parts.slicablePrefab(Object()).Object();
  UpdateCurrentSlicable();
  _parts.slicer.Init();
  _inputAvailable = true;
  ListenToTaps();
}

void LaserSlice_Controller::ContinueGame() {
  // The bar from before the miss stays in play at its width.
  UpdateCurrentSlicable();
  _parts.slicer.Init();
  _inputAvailable = true;
  ListenToTaps();
}

void LaserSlice_Controller::ListenToTaps() {
  // Every tap cuts, then fires; never twice over.
  Event<>& taps = _parts.inputHandler.OnSelect;
  taps.Remove(this, &LaserSlice_Controller::Slice);
  taps.Remove(this, &LaserSlice_Controller::SlicePrecess);
  // Slice goes first, because SlicePrecess clears the flag that Slice checks.
  taps.Add(this, &LaserSlice_Controller::Slice);
  taps.Add(this, &LaserSlice_Controller::SlicePrecess);
}

void LaserSlice_Controller::UpdateCurrentSlicable() {
  const float width = _currentSlicable->LocalScale().x;
  _slicableMin = -0.5f * width;
  _slicableMax = 0.5f * width;
}

void LaserSlice_Controller::Slice() {
  if (!_inputAvailable) return;
  const float lx = _parts.slicer.Object().LocalPosition().x;
  // An exact edge counts as a miss, so both parts of a cut have some width.
  if (lx <= _slicableMin || lx >= _slicableMax) return EndLevel();
  _parts.score.Add();
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  GameObject& bar = *_currentSlicable;
  Body3D& piece = _parts.slicablePrefab(Object());
  piece.Object().SetLocalScale(bar.LocalScale());
  piece.Object().SetLocalPosition(bar.LocalPosition());
  // The part on the laser's side of the middle falls; at the very middle, the right half.
  if (lx < 0) {
    Span(piece.Object(), _slicableMin, lx);
    Span(bar, lx, _slicableMax);
  } else {
    // With bounds of -0.7 and 0.7 and a cut at 0.3, the piece is 0.4 wide and the bar keeps 1.0,
    // centred at -0.2 until it slides back.
    Span(piece.Object(), lx, _slicableMax);
    Span(bar, _slicableMin, lx);
  }
  Sliced.Raise({lx, bar.LocalPosition().y, 0});
  SmallObjAnimation(piece);
  LargeObjAnimation(bar);
}

void LaserSlice_Controller::SlicePrecess() {
  if (!_inputAvailable) return;
  _parts.slicer.Pause();
  _inputAvailable = false;
  _parts.slicer.SliceAnimation();
}

void LaserSlice_Controller::SmallObjAnimation(Body3D& piece) {
  const bool isLeft = piece.Object().LocalPosition().x < 0;
  kit::FallAway(piece, Object(), isLeft ? kit::Fall{-180, -1} : kit::Fall{180, 1});
}

void LaserSlice_Controller::LargeObjAnimation(GameObject& bar) {
  // Bounds are already those of the bar at rest in the middle.
  UpdateCurrentSlicable();
  Tween::MoveX(bar, 0, kRecentreSeconds).SetEase(Ease::OutCubic).OnComplete([this] { SetInput(true); });
}

void LaserSlice_Controller::SetInput(bool available) {
  _inputAvailable = available;
  available ? _parts.slicer.Resume() : _parts.slicer.Pause();
}

void LaserSlice_Controller::EndLevel() {
  Event<>& taps = _parts.inputHandler.OnSelect;
  taps.Remove(this, &LaserSlice_Controller::Slice);
  taps.Remove(this, &LaserSlice_Controller::SlicePrecess);
  VibrationManager::Vibrate(HapticKind::Failure);
  Missed.Raise();
  _parts.score.Finish();
}

void LaserSlice_Controller::JokerClicked(bool isEndOfGame) {
  if (isEndOfGame) return ContinueGame();
  SetInput(false);
  GameObject& bar = *_currentSlicable;
  // A width of 0.2 doubles to 0.4 and is raised to 0.5; 1.0 is held to 1.5.
  const float width = std::clamp(2 * bar.LocalScale().x, kLeastHelpWidth, kMostHelpWidth);
  // Taken from the final width, since the bar's scale is still growing.
  _slicableMin = -0.5f * width;
  _slicableMax = 0.5f * width;
  Tween::Cancel(bar);
  Tween::ScaleX(bar, width, kHelpSeconds).SetEase(Ease::OutBack);
  Tween::MoveX(bar, 0, kHelpSeconds).SetEase(Ease::OutCubic);
  // Lasts as long as both tweens, so taps wait for the bar to fill its new bounds.
  Tween::DelayedCall(Object(), kHelpSeconds, [this] { SetInput(true); });
}

}  // namespace zv::laser_slice
