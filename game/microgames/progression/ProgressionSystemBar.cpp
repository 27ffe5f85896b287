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

/// The end point at the right end, the others spread evenly from the left end to a point's width short of it, and made
/// smaller where a long cycle would crowd them.
void ProgressionSystemBar::Spread() {
  const float width = ui::RectOf(Object()).Width();
  const float endWidth = ui::RectOf(_barPoints.back()->Object()).Width();
  _barPoints.back()->Object().SetLocalPosition({width / 2 - endWidth / 2, 0, 0});
  const size_t ordinary = _barPoints.size() - 1;
  if (ordinary == 0) return;
  const float pointWidth = ui::RectOf(_barPoints.front()->Object()).Width();
  const float firstX = -width / 2 + pointWidth / 2;
  const float lastX = width / 2 - endWidth - pointWidth;
  const float step = ordinary > 1 ? (lastX - firstX) / static_cast<float>(ordinary - 1) : 0;
  const float scale = ordinary > 1 ? std::min(1.0f, step / (kRoomAroundAPoint * pointWidth)) : 1;
  for (size_t index = 0; index < ordinary; ++index) {
    GameObject& point = _barPoints[index]->Object();
    point.SetLocalPosition({firstX + step * static_cast<float>(index), 0, 0});
    point.SetLocalScale(scale);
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
