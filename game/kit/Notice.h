#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace zv::kit {

/// A sentence on a pill that fits around it, on two lines if it is long. It takes no touches.
class Notice : public Component {
 public:
  /// Adds one that is scaled to nothing, for an animation to bring in. It grows away from the pivot of `place`.
  static Notice& AddTo(GameObject& parent, std::string name, const Place& place, Color color);

  explicit Notice(Text& text) : _text(text) {}

  void SetText(std::string text);

 private:
  Text& _text;
};

}  // namespace zv::kit
