#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace zv {
class Text;
}

namespace zv::kit {

/// Tells the player what went wrong, on a pill along the bottom of the play area, above the joker's row. A new alert
/// replaces the last.
class Alert : public Component {
 public:
  /// Adds a hidden alert to a content area.
  static Alert& AddTo(GameObject& content);

  explicit Alert(Text& text) : _text(text) {}

  void Show(std::string text);
  void Hide();

 private:
  Text& _text;
};

}  // namespace zv::kit
