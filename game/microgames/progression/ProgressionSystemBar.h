#pragma once

#include <functional>
#include <vector>

#include "game/microgames/progression/ProgressionSystemProgressionPoint.h"

namespace zv::progression {

/// The row of a cycle's points, the badge's end point last.
class ProgressionSystemBar : public Component {
 public:
  /// Makes a point under the bar; the bar then puts it in its place.
  using PointTemplate = std::function<ProgressionSystemProgressionPoint&(GameObject& bar)>;

  /// A point has filled: true for the end point.
  Event<bool> PointClosed;

  ProgressionSystemBar(PointTemplate point, PointTemplate endPoint)
      : _progressionSystemProgressionPointPrefab(std::move(point)),
        _progressionSystemProgressionEndPointPrefab(std::move(endPoint)) {}

  void Initialize(int pointCountEndIncluded, const std::string& endPointSprite);
  void InitializeAfterOpening(int filledPointCount);
  /// Whether there is such a point to fill.
  bool OpenPoint(int index);
  void SpeedUpForForceClose(int index);

 private:
  void OnPointClosed(ProgressionSystemProgressionPoint& point);
  void Spread();
  bool Has(int index) const { return index >= 0 && index < static_cast<int>(_barPoints.size()); }

  PointTemplate _progressionSystemProgressionPointPrefab;
  PointTemplate _progressionSystemProgressionEndPointPrefab;
  std::vector<Ref<ProgressionSystemProgressionPoint>> _barPoints;
};

}  // namespace zv::progression
