#include "game/microgames/progression/ProgressionSystemBar.h"

#include <algorithm>

#include "engine/ui/Rect.h"

namespace zv::progression {

namespace {

using Bar = ProgressionSystemBar;

/// How much wider than a point its share of the bar is at least.
constexpr float kRoomAroundAPoint = 1.3f;

}  // namespace

void ProgressionSystemBar::Initialize(int pointCountEndIncluded, const std::string& endPointSprite) {
  _barPoints.clear();
  for (int point = 0; point < pointCountEndIncluded - 1; ++point) {
    _barPoints.emplace_back(_progressionSystemProgressionPointPrefab(Object()));
  }
  _barPoints.emplace_back(_progressionSystemProgressionEndPointPrefab(Object()));
  Spread();
  for (const Ref<ProgressionSystemProgressionPoint>& point : _barPoints) {
    point->PointClosed.Add(this, &Bar::OnPointClosed);
    point->Initialize(endPointSprite);
  }
}

/// The end point at the right end, the others spread evenly from the left end towards it, and made smaller where a
/// long cycle would crowd them.
void ProgressionSystemBar::Spread() {
  const float width = ui::RectOf(Object()).Width();
  const float endX = width / 2 - ui::RectOf(_barPoints.back()->Object()).Width() / 2;
  const size_t steps = _barPoints.size() - 1;
  if (steps == 0) {
    _barPoints.back()->Object().SetLocalPosition({endX, 0, 0});
    return;
  }
  const float pointWidth = ui::RectOf(_barPoints.front()->Object()).Width();
  const float firstX = -width / 2 + pointWidth / 2;
  const float step = (endX - firstX) / static_cast<float>(steps);
  const float scale = std::min(1.0f, step / (kRoomAroundAPoint * pointWidth));
  for (size_t index = 0; index < _barPoints.size(); ++index) {
    GameObject& point = _barPoints[index]->Object();
    point.SetLocalPosition({firstX + step * static_cast<float>(index), 0, 0});
    if (index < steps) point.SetLocalScale(scale);
  }
}

void ProgressionSystemBar::InitializeAfterOpening(int filledPointCount) {
  for (int point = 0; point < filledPointCount && Has(point); ++point)
    _barPoints[static_cast<size_t>(point)]->StartOpened();
}

bool ProgressionSystemBar::OpenPoint(int index) {
  if (!Has(index)) return false;
  _barPoints[static_cast<size_t>(index)]->Open();
  return true;
}

void ProgressionSystemBar::SpeedUpForForceClose(int index) {
  if (Has(index)) _barPoints[static_cast<size_t>(index)]->SpeedUpForForceClose();
}

void ProgressionSystemBar::OnPointClosed(ProgressionSystemProgressionPoint& point) {
  PointClosed.Raise(Ref(point) == _barPoints.back());
}

}  // namespace zv::progression
