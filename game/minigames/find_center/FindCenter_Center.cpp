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
  label.SetLocalPosition(offset + (offset.y > 0 ? -kUp : kUp) * (kLabelShift + kLabelClearance));
  _distance.SetText(FormatText("{0:00.00}%", perc));
  kit::PopIn(label);
}

}  // namespace zv::find_center
