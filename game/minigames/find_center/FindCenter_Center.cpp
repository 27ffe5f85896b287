/*
 * Builds each mark hidden, then on a hit halts the figure, moves the mark onto its centre and lays
 * out line, pin and label as offsets from there. The label also looks at the marks already showing
 * in the same layer, so its place depends on the order of the hits. A mark can be used again once
 * ResetLine has hidden it.
 */
#include "game/minigames/find_center/FindCenter_Center.h"

#include "engine/core/TextFormat.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::find_center {
namespace {

constexpr Vec2 kLabelSize{210, 68};
/// The label is moved from the tap towards the centre's side by this much,
constexpr float kLabelShift = 30;
/// and on by this much, to clear the pin.
constexpr float kLabelClearance = 72;
/// Labels side by side keep this apart.
constexpr float kLabelGap = 16;

}  // namespace

FindCenter_Center& FindCenter_Center::AddTo(GameObject& layer, FindCenter_Shape& shape) {
  GameObject& mark = ui::Node(layer, "Center", Place::Center({0, 0}));
  GameObject& label = kit::Card(mark, "Distance", Place::Center(kLabelSize), kInk).SetCircle().Object();
  Text& distance = kit::Label(label, "Text", Place::Fill(), "", 44);
  ui::Node(mark, "Ring", Place::Center({54, 54})).Add<Image>(kInk).SetCircle().SetOutline(6);
  ui::Node(mark, "Dot", Place::Center({14, 14})).Add<Image>(kInk).SetCircle();
  auto& line = mark.AddChild("Line").Add<LineRenderer>(6.0f, kInk).SetPoints({{0, 0}, {0, 0}});
  GameObject& pin = kit::Picture(mark, "Pin", Place::Center({150, 150}), "find_center/pin").Object();
  mark.SetActive(false);
  return mark.Add<FindCenter_Center>(shape, line, pin, distance);
}

void FindCenter_Center::SetLine(float perc, Vec2 tap) {
  // Stopped first, so that the mark's position and the pin's offset are measured from the same
  // resting centre.
  _shape.Stop();
  Object().SetLocalPosition({_shape.Center(), 0});
  Object().SetActive(true);

  const Vec3 offset(tap - _shape.Center(), 0);
  _lineRenderer.SetPoint(1, offset);
  _pin.SetLocalPosition(offset);
  _pin.SetLocalScale(2.2f);
  Tween::Scale(_pin, 1, theme::kQuick).SetEase(Ease::InQuad);
  kit::Burst(Object(), offset, kChalk, 190);

  GameObject& label = *_distance.Object().Parent();
  // The mark must already stand on the centre here, as the search adds its position to compare
  // labels of different marks.
  label.SetLocalPosition(ClearPlaceForLabel(offset));
  _distance.SetText(FormatText("{0:00.00}%", perc));
  kit::PopIn(label);
}

// Beside the pin, on the centre's side; where figures stopped close together, on a side that no other mark's label
// takes.
Vec3 FindCenter_Center::ClearPlaceForLabel(Vec3 pin) const {
  const float away = kLabelShift + kLabelClearance;
  // With the pin 50 above the centre, the first choice is 50 - 102 = 52 below it; a pin level with
  // the centre gets its label above.
  const Vec3 towardsCentre = pin.y > 0 ? -kUp : kUp;
  const Vec3 across{kLabelSize.x / 2 + away, 0, 0};
  const Vec3 places[] = {pin + towardsCentre * away, pin - towardsCentre * away, pin + across, pin - across};
  const auto isFree = [this](Vec3 place) {
    const Vec2 at = Vec2(Object().LocalPosition() + place);
    for (const FindCenter_Center* other : Object().Parent()->GetAllInChildren<FindCenter_Center>()) {
      // A hidden mark still holds the position of an earlier round, which must not block a place.
      if (other == this || !other->Object().IsActiveInScene()) continue;
      const Vec2 gap =
          glm::abs(at - Vec2(other->Object().LocalPosition() + other->_distance.Object().Parent()->LocalPosition()));
      // Labels collide only when near on both axes, under 226 across and under 84 up: 100 across
      // and 90 up is free.
      if (gap.x < kLabelSize.x + kLabelGap && gap.y < kLabelSize.y + kLabelGap) return false;
    }
    return true;
  };
  const auto free = std::find_if(std::begin(places), std::end(places), isFree);
  // With all four places taken, the label overlaps another at the first choice.
  return free == std::end(places) ? places[0] : *free;
}

}  // namespace zv::find_center
