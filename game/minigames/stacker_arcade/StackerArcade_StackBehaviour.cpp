/*
 * Runs the game as a loop: a group swings, a tap drops it row by row, the landing compares it with
 * the row below, and the next group starts, after a scroll once the stack is high enough.
 * `_height` is both the score and the index of the row being filled, so a landing is recorded
 * before it is raised. `_isMoving` shuts out taps from the drop until `GoOn`; after a miss it
 * stays set until a continue clears it.
 */
#include "game/minigames/stacker_arcade/StackerArcade_StackBehaviour.h"

#include <sstream>

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/minigames/stacker_arcade/StackerArcade_Controller.h"

namespace zv::stacker_arcade {
namespace {

constexpr float kLeft = -1;
constexpr float kRight = 1;

void PlayStack(float pitch) { SoundManager::PlayOneShot(SoundTypes::StackerArcade_Stack, {.pitch = pitch}); }

}  // namespace

StackerArcade_StackBehaviour::StackerArcade_StackBehaviour(Layout layout, GroupTemplate groupTemplate, Animator& swing)
    : _layout(std::move(layout)), _template(std::move(groupTemplate)), _animator(swing) {
  _animator.SetSpeed(0);
}

void StackerArcade_StackBehaviour::Init(StackerArcade_Controller& controller, float speedUp, bool continueGame) {
  _controller = &controller;
  _speedUp = speedUp;
  // Built once, so that a continue finds its rows again. It is two columns wider than the swing:
  // three cubes at swing column 0 begin in grid column 0, and at swing column 6 they end in grid
  // column 8.
  if (_isFilled.empty()) _isFilled.assign(Rows(), std::vector<int>(Columns() + 2, 0));
  if (continueGame) {
    // A run that ended at the top row would have no row left to drop into.
    if (_height >= Rows()) {
      _isMoving = true;
      return ScrollAndGoOn();
    }
    _isMoving = false;
    _animator.SetSpeed(1);
  }
  NewGroup();
  if (!continueGame) _animator.SetSpeed(1);
}

void StackerArcade_StackBehaviour::NewGroup() {
  // `_maxSize` can leave this range: losing all of three cubes takes it to 0, and a continue still
  // gets one cube, while jokers can take it past four.
  const int size = std::clamp(_maxSize, 1, kLargestSize);
  const bool atTheRight = Random::Int(0, 2) == 1;
  _order = atTheRight ? Columns() - 1 : 0;
  GameObject& parent = *Object().Parent();
  StackerArcade_CubeGroup& group = _template(parent, size);
  // `spawnY` is measured on the parent, which does not scroll, so the group is placed there before
  // it is handed to the stack.
  group.Object().SetLocalPosition({_layout.xPositions[_order], _layout.spawnY, 0});
  group.Object().SetParent(Object());
  _currentCubeGroup = group;
}

void StackerArcade_StackBehaviour::Move() {
  if (!_currentCubeGroup) return;
  const int step = _isMovingLeft ? -1 : 1;
  // The direction flips before the step is taken: moving right from column 6, 7 is out of range,
  // so the group goes to 5.
  if (_order + step < 0 || _order + step >= Columns()) _isMovingLeft = !_isMovingLeft;
  _order += _isMovingLeft ? -1 : 1;
  GameObject& group = _currentCubeGroup->Object();
  group.SetLocalX(_layout.xPositions[_order]);
}

void StackerArcade_StackBehaviour::Tap() {
  if (_isMoving || !_currentCubeGroup) return;
  PlayStack(1);
  _isMoving = true;
  _animator.SetSpeed(0);
  VibrationManager::Vibrate(HapticKind::MediumImpact);
  _lastCubeGroup = _currentCubeGroup;
  // Without a current group `Move` leaves `_order` alone, so the landing still reads the column of
  // the tap.
  _currentCubeGroup = {};
  Dropped.Raise(*_lastCubeGroup);
  const int top = Rows() - 1;
  for (int k = 0; top - k >= _height; ++k) DropTo(top - k, k * kTime);
  // One step after the last row is reached: with nine rows and height 0, the group gets to row 0
  // at 0.6 s and lands at 0.675 s.
  Tween::DelayedCall(_lastCubeGroup->Object(), (top - _height + 1) * kTime, [this] { Land(); });
}

void StackerArcade_StackBehaviour::DropTo(int row, float delay) {
  GameObject& group = _lastCubeGroup->Object();
  const float y = _layout.yPositions[row];
  Tween::DelayedCall(group, delay, [&group, y] { group.SetLocalPosition({group.LocalPosition().x, y, 0}); });
}

void StackerArcade_StackBehaviour::Land() { AfterLanding(FillMatrix(*_lastCubeGroup)); }

std::vector<int> StackerArcade_StackBehaviour::ColumnsOf(const StackerArcade_CubeGroup& group) const {
  // Groups of three and four reach one column further left than their swing column's cell.
  const int first = group.CubeAmount() >= 3 ? _order : _order + 1;
  std::vector<int> columns;
  for (int cube = 0; cube < group.CubeAmount(); ++cube) columns.push_back(first + cube);
  return columns;
}

kit::Fall StackerArcade_StackBehaviour::FallOf(int size, int cube, const std::vector<int>& columns) const {
  const auto isBelow = [&](int column) { return _isFilled[_height - 1][columns[column]] == 1; };
  if (cube == 0) return {-180, kLeft};
  if (cube == size - 1) return {180, kRight};
  // A middle cube falls away from the side that holds.
  if (size == 3) return isBelow(2) ? kit::Fall{180, kLeft} : kit::Fall{-180, kRight};
  // Of four, a middle cube looks only at its left neighbour, so the index never reaches the fourth
  // cube, whose column may lie beyond the grid.
  return isBelow(cube - 1) ? kit::Fall{-180, kRight} : kit::Fall{180, kLeft};
}

bool StackerArcade_StackBehaviour::FillMatrix(StackerArcade_CubeGroup& lastCubeGroup) {
  const int size = lastCubeGroup.CubeAmount();
  if (size < 1 || size > kLargestSize) return false;
  const std::vector<int> columns = ColumnsOf(lastCubeGroup);
  std::vector<int>& row = _isFilled[_height];
  if (_height == 0) {
    for (const int column : columns) {
      if (IsInGrid(column)) row[column] = 1;
    }
    return true;
  }
  bool stays = false;
  for (int cube = 0; cube < size; ++cube) {
    const int column = columns[cube];
    // A fourth cube beyond the grid is neither recorded nor tested, and never falls.
    if (!IsInGrid(column)) continue;
    if (_isFilled[_height - 1][column] == 1) {
      row[column] = 1;
      stays = true;
      continue;
    }
    row[column] = 0;
    // Each cube lost narrows the next group: three cubes in columns 2 to 4, over a row filled from
    // 3 to 5, lose the one in column 2 and leave two.
    --_maxSize;
    Body3D& body = *lastCubeGroup.Cubes[cube];
    CubeFell.Raise(body.Object());
    kit::FallAway(body, *Object().Parent(), FallOf(size, cube, columns));
  }
  return stays;
}

void StackerArcade_StackBehaviour::AfterLanding(bool stays) {
  if (!stays) {
    VibrationManager::Vibrate(HapticKind::Failure);
    Missed.Raise();
    return _controller->Lose();
  }
  ++_height;
  _controller->UpdateScore(_height);
  PlayStack(0.7f + 0.05f * _height);
  _animator.SetFloat("Speed", 1 + _speedUp * _height);
  VibrationManager::Vibrate(HapticKind::LightImpact);
  Stacked.Raise(*_lastCubeGroup, _height);
  if (_height >= Rows()) return _controller->EndLevel();
  _lastCubeGroup->GroupAnimator.SetTrigger(StackerArcade_CubeGroup::kFade);
  if (_height < kScrollFrom) return GoOn();
  ScrollAndGoOn();
}

void StackerArcade_StackBehaviour::ScrollAndGoOn() {
  // The target is absolute, not a step: with a pitch of 0.9 it is -0.9 at height 7 and -1.8 at
  // height 8.
  Tween::MoveLocalY(Object(), _layout.distance * (kScrollFrom - 1 - _height), kScrollSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([this] {
        AppendRow();
        GoOn();
      });
}

void StackerArcade_StackBehaviour::AppendRow() {
  // Both lists must grow together, since `Rows()` counts this one and a landing indexes the other.
  // The new row is one pitch higher on a stack that has sunk by one, so the top row stays level
  // with `spawnY`.
  _layout.yPositions.push_back(_layout.yPositions.back() + _layout.distance);
  _isFilled.emplace_back(Columns() + 2, 0);
}

void StackerArcade_StackBehaviour::GoOn() {
  NewGroup();
  _animator.SetSpeed(1);
  _isMoving = false;
}

void StackerArcade_StackBehaviour::IncrementMaxSize() {
  ++_maxSize;
  // During a drop nothing swings: the group after the landing is the larger one.
  if (!_currentCubeGroup) return;
  GameObject& old = _currentCubeGroup->Object();
  // The old group shrinks where it is, while `NewGroup` at once makes its replacement the one that
  // `Move` and `Tap` act on.
  Tween::Scale(old, 0, kShrinkSeconds).SetEase(Ease::InBack).OnComplete([&old] { old.Destroy(); });
  NewGroup();
}

void StackerArcade_StackBehaviour::LogGrid() const {
  for (auto row = _isFilled.rbegin(); row != _isFilled.rend(); ++row) {
    std::ostringstream line;
    for (const int cell : *row) line << cell << ' ';
    Log::Info("{}", line.str());
  }
}

}  // namespace zv::stacker_arcade
