/*
 * Sizes the mark, the name and the gap from the height of the place, and a row sets them side by
 * side.
 */
#include "game/kit/Logo.h"

#include "engine/ui/Layouts.h"
#include "game/kit/Widgets.h"

namespace zv::kit {

GameObject& Logo(GameObject& parent, const Place& place) {
  GameObject& logo = ui::Node(parent, "Logo", place);
  const float height = ui::RectOf(logo).Height();
  logo.Add<Row>(0.04f * height);
  Picture(logo, "Mark", Place::Center(Vec2(1.08f * height)), "ads/zelvantra");
  // Needs no size, as it fits its text.
  Label(logo, "Name", Place::Center({0, 0}), "Zelvantra", 0.64f * height).SetFitContent(true, true);
  return logo;
}

}  // namespace zv::kit
