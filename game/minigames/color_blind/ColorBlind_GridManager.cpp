/*
 * Lays out the squares, gives one of them a stronger colour and judges the taps. A right tap turns
 * the squares edge-on, and NextGrid, called a moment later, raises the level, may enlarge the
 * grid, recolours it and turns it back. While _isTurning or _gameEnded is set, taps do nothing.
 * Initialize on its own reuses the squares there are, so a fresh grid after a lost run needs Reset
 * before it.
 */
#include "game/minigames/color_blind/ColorBlind_GridManager.h"

#include "engine/core/Random.h"
#include "game/kit/Motion.h"

namespace zv::color_blind {
namespace {

/// The least distance, summed over red, green and blue, of a new colour from what lies behind the grid.
constexpr float kAcceptableBgDifference = 0.2f;
/// Each half of the flip.
constexpr float kRotateTime = 0.1f;
constexpr float kGap = 22;
constexpr float kHighlightScale = 1.1f;
constexpr float kHighlightTime = 0.35f;

}  // namespace

void ColorBlind_GridManager::Initialize(Color bgColor) {
  _bgColor = bgColor;
  _gridSizeChangeTick = _settings.gridSizeIncreaseStep;
  UpdateGridSize();
  UpdateGridColor();
  RotateSquares({0, 0, 0}, Ease::OutQuad);
}

void ColorBlind_GridManager::UpdateGridSize() {
  // Gaps lie only between cells: three columns on a side of 800 give (800 - 22 * 2) / 3 = 252.
  const float cell = (_side - kGap * static_cast<float>(_currentGridSize - 1)) / static_cast<float>(_currentGridSize);
  _gridLayout.SetCells(_currentGridSize, Vec2(cell), Vec2(kGap));
  for (ColorBlind_SquareBehaviour* square : _squareArr) square->Resize(cell);
  // Adds just the squares that are lacking, so going from 2 to 3 columns keeps four and makes
  // five. A square's index is its place in _squareArr, which OnButtonSelected relies on.
  while (std::ssize(_squareArr) < _currentGridSize * _currentGridSize) {
    auto& square = ColorBlind_SquareBehaviour::AddTo(_gridLayout.Object(), cell, static_cast<int>(_squareArr.size()));
    square.ColorSelected.Add(this, &ColorBlind_GridManager::OnButtonSelected);
    _squareArr.push_back(&square);
  }
}

void ColorBlind_GridManager::UpdateGridColor() {
  const Color trueColor = NewTrueColor();
  _currentFalseSquareIndex = Random::Int(0, static_cast<int>(_squareArr.size()));
  for (ColorBlind_SquareBehaviour* square : _squareArr) square->UpdateColor(trueColor);
  _squareArr[_currentFalseSquareIndex]->UpdateColor(NewFalseColor(trueColor));
}

void ColorBlind_GridManager::OnButtonSelected(int index) {
  if (_gameEnded || _isTurning) return;
  if (index == _currentFalseSquareIndex) {
    _squareArr[index]->Pop();
    TrueOptionSelected();
  } else {
    _squareArr[index]->ShowMistake();
    FalseAnswerSelected.Raise();
  }
}

void ColorBlind_GridManager::TrueOptionSelected() {
  _isTurning = true;
  RotateSquares({0, -90, 0}, Ease::InQuad);
  CorrectAnswerSelected.Raise();
  // After 0.125 seconds the turn of 0.1 is over and the squares are edge-on, so the new colours
  // and size come in unseen.
  Tween::DelayedCall(Object(), kRotateTime + 0.025f, [this] { NextGrid(); });
}

void ColorBlind_GridManager::NextGrid() {
  _currentDiffucultyLevel += _settings.diffucultyIncrease;
  // At the largest size the && stops before the countdown, so the tick moves only while the grid
  // can still grow.
  if (_currentGridSize < _settings.maxGridSize && --_gridSizeChangeTick == 0) {
    ++_currentGridSize;
    UpdateGridSize();
    _gridSizeChangeTick = _settings.gridSizeIncreaseStep;
  }
  UpdateGridColor();
  _isTurning = false;
  RotateSquares({0, 0, 0}, Ease::OutQuad);
}

void ColorBlind_GridManager::Reset() {
  _gameEnded = _isTurning = false;
  // Drops a NextGrid still waiting, which would otherwise advance the fresh grid.
  Tween::Cancel(Object());
  for (ColorBlind_SquareBehaviour* square : _squareArr) square->Object().Destroy();
  _squareArr.clear();
  // The grid keeps its size and only the level falls. With a hardest level of 5, going from 4 to 3
  // widens the lead from 0.2 to 0.4.
  _currentDiffucultyLevel *= 0.75f;
}

void ColorBlind_GridManager::HighlightWrongOne() {
  _gameEnded = true;
  GameObject& odd = _squareArr[_currentFalseSquareIndex]->Object();
  Tween::Scale(odd, kHighlightScale, kHighlightTime).SetEase(Ease::InOutSine).PingPong();
}

void ColorBlind_GridManager::RotateSquares(Vec3 euler, Ease ease) {
  for (ColorBlind_SquareBehaviour* square : _squareArr) {
    Tween::RotateLocal(square->Object(), euler, kRotateTime).SetEase(ease);
  }
}

float ColorBlind_GridManager::Difference() const {
  const float hardest = _settings.hardestLevelIndex;
  // Level 3 of 5 is progress 0.6, a lead of 0.4 before the limits. From level 5 on the lead would
  // be 0, and the minimum keeps the odd square different.
  const float progress = InverseLerp(0, hardest, std::clamp(_currentDiffucultyLevel, 0.0f, hardest));
  return std::clamp(1 - progress, _settings.minimumDifferenceLevel, _settings.maximumDifferenceLevel);
}

Color ColorBlind_GridManager::NewTrueColor() const {
  // The distance is judged on the colour as picked, before it takes the grid's saturation and value.
  Color picked;
  // Each channel can land at least 0.4 from any background value between 0 and 1, so a colour far
  // enough off exists and the loop can end.
  do {
    picked = {Random::Real(0.1f, 0.9f), Random::Real(0.1f, 0.9f), Random::Real(0.1f, 0.9f)};
  } while (std::abs(_bgColor.r - picked.r) + std::abs(_bgColor.g - picked.g) + std::abs(_bgColor.b - picked.b) <
           kAcceptableBgDifference);
  return Color::Hsv(picked.ToHsv().hue, 0.5f, 0.75f);
}

Color ColorBlind_GridManager::NewFalseColor(Color trueColor) const {
  Color::HsvParts parts = trueColor.ToHsv();
  // Beyond full saturation the colour would have channels below zero.
  parts.saturation = std::min(parts.saturation + Difference(), 1.0f);
  return Color::Hsv(parts);
}

}  // namespace zv::color_blind
