#pragma once

#include "engine/render/flat/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/minigames/find_center/FindCenter_Shape.h"

namespace zv::find_center {

/// The mark that a hit leaves: a figure's true centre, a line from there to the pin, and the percentage. It is not a
/// child of its figure, so that the other figures glide beneath it.
class FindCenter_Center : public Component {
 public:
  /// Adds a hidden mark for `shape` to a layer that covers the board.
  static FindCenter_Center& AddTo(GameObject& layer, FindCenter_Shape& shape);

  FindCenter_Center(FindCenter_Shape& shape, LineRenderer& line, GameObject& pin, Text& distance)
      : _shape(shape), _lineRenderer(line), _pin(pin), _distance(distance) {}

  FindCenter_Shape& Figure() const { return _shape; }
  /// Stops the figure and shows how near the tap came.
  void SetLine(float perc, Vec2 tap);
  void ResetLine() { Object().SetActive(false); }

 private:
  /// Where the label goes, in the mark's space, for a pin there.
  Vec3 ClearPlaceForLabel(Vec3 pin) const;

  FindCenter_Shape& _shape;
  LineRenderer& _lineRenderer;
  GameObject& _pin;
  Text& _distance;
};

}  // namespace zv::find_center
