#include "game/kit/Alert.h"

#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::kit {

Alert& Alert::AddTo(GameObject& content) {
  Text& text = Pill(content, "Alert", Place::Bottom({0, theme::kCornerInset}, {0, 116}), "", kCoral);
  GameObject& pill = *text.Object().Parent();
  pill.SetActive(false);
  return pill.Add<Alert>(text);
}

void Alert::Show(std::string text) {
  _text.SetText(std::move(text));
  PopIn(Object(), theme::kQuick);
  Shake(Object(), 26);
}

void Alert::Hide() {
  if (Object().IsActive()) PopOut(Object());
}

}  // namespace zv::kit
