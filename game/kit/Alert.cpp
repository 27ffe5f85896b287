/*
 * Keeps one pill for all messages; the component sits on the pill itself, so popping and shaking
 * its own object carries the text along.
 */
#include "game/kit/Alert.h"

#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::kit {

namespace {

constexpr float kHeight = 116;

}  // namespace

// On the joker's row, the hint bubble would cover it.
Alert& Alert::AddTo(GameObject& content) {
  const Place place = Place::Bottom({0, theme::kPlayBottom + kHeight / 2}, {0, kHeight});
  Text& text = Pill(content, "Alert", place, "", kCoral);
  GameObject& pill = *text.Object().Parent();
  pill.SetActive(false);
  return pill.Add<Alert>(text);
}

void Alert::Show(std::string text) {
  _text.SetText(std::move(text));
  // PopIn restarts from scale 0 and activates the pill, so a message shown over another pops
  // afresh.
  PopIn(Object(), theme::kQuick);
  Shake(Object(), 26);
}

void Alert::Hide() {
  if (Object().IsActive()) PopOut(Object());
}

}  // namespace zv::kit
