/*
 * Anchors its rectangle to the screen's safe area as fractions of the screen, and places it again
 * only when those change.
 */
#include "engine/ui/Areas.h"

#include "engine/core/Screen.h"

namespace zv {

SafeArea& SafeArea::SetMargins(Margins margins) {
  _margins = margins;
  // Forgotten, so that new margins are not skipped when the fractions stay the same.
  _fitted = {};
  OnLayout();
  return *this;
}

void SafeArea::OnLayout() {
  const Bounds2D safe = Screen::SafeArea();
  const Bounds2D fractions{safe.min / Screen::Size(), safe.max / Screen::Size()};
  if (fractions == _fitted) return;
  _fitted = fractions;
  GetRect().SetPlace(Place::Between(fractions.min, fractions.max, _margins));
}

}  // namespace zv
