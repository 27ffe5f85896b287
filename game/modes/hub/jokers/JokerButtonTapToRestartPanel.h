#pragma once

#include "engine/ui/Button.h"
#include "game/kit/Motion.h"

namespace zv {

/// After a continue, takes one tap anywhere on the screen as the sign that the player is ready.
class JokerButtonTapToRestartPanel : public Component {
 public:
  Event<> TapToContinuePressed;

  JokerButtonTapToRestartPanel(Button& screen, GameObject& prompt) : _screen(screen.Object()), _prompt(prompt) {
    screen.Clicked.Add(this, &JokerButtonTapToRestartPanel::OnPress);
  }

  void Show() {
    _screen.SetActive(true);
    kit::PopIn(_prompt, theme::kQuick).OnComplete([this] { kit::Breathe(_prompt); });
  }
  void Hide() {
    _screen.SetActive(false);
    kit::PopOut(_prompt, theme::kQuick);
  }

 private:
  void OnPress() {
    Hide();
    TapToContinuePressed.Raise();
  }

  GameObject& _screen;
  GameObject& _prompt;
};

}  // namespace zv
