/*
 * Builds a panel that catches touches and a prompt on it, and switches both between open and
 * closed.
 */
#include "game/kit/TapToStart.h"

#include "engine/ui/Areas.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::kit {
namespace {

constexpr float kCloseTime = 0.1f;

}  // namespace

TapToStart& TapToStart::AddTo(GameObject& parent, float y) {
  GameObject& panel = ui::Node(parent, "TapToStart");
  panel.Add<TouchArea>();
  panel.Add<TouchGroup>();
  GameObject& prompt = ui::Node(panel, "Prompt", Place::Center({0, y}, {0, 0}));
  // The pill breathes while Open and Close scale its parent, the prompt, so neither overwrites the
  // other's scale.
  Breathe(*Pill(prompt, "Pill", Place::Center({0, 116}), "TAP TO START").Object().Parent());
  return panel.Add<TapToStart>(prompt);
}

void TapToStart::Open() {
  Object().Get<TouchGroup>()->SetBlocksTouches(true);
  // A PopOut still under way would shrink the prompt again and deactivate it.
  Tween::Cancel(_prompt);
  _prompt.SetActive(true);
  _prompt.SetLocalScale(1);
}

void TapToStart::Close() {
  Object().Get<TouchGroup>()->SetBlocksTouches(false);
  PopOut(_prompt, kCloseTime);
}

}  // namespace zv::kit
