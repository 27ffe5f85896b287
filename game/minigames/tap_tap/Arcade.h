#pragma once

#include <vector>

#include "engine/scene/GameObject.h"

namespace zv::tap_tap {

/// The arcade the button stands in: cabinets along the back wall and a chequered floor, on the content area.
void BuildArcade(GameObject& content);

/// A ring of bulbs on the floor round the button. Before a try they chase one another slowly; in a try each tap
/// lights the next, so that fast tapping sends the light racing round; when the time is over they all blink.
class Marquee : public Component {
 public:
  /// Adds the ring about `centre`, `radii` across, under `parent`; add it before the button, which hides its back.
  static Marquee& AddTo(GameObject& parent, Vec2 centre, Vec2 radii);

  explicit Marquee(std::vector<GameObject*> bulbs) : _bulbs(std::move(bulbs)) {}

  /// The chase before a try.
  void Attract();
  /// The tap that brought the count to `count`.
  void Counted(int count);
  void Blink();

 private:
  void Light(size_t index, float seconds);

  std::vector<GameObject*> _bulbs;
  int _chase = 0;
};

}  // namespace zv::tap_tap
