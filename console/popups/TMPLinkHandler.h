#pragma once

#include <string_view>

#include "engine/input/Pointer.h"
#include "engine/ui/Widget.h"

namespace zv {
class Text;
}

namespace zv::console {

/// Opens the <link> of its object's text that a finger taps in the system browser. Only web addresses (http and
/// https) are opened: a link in a popup may come from a remote configuration, and must not reach anything else.
class TMPLinkHandler final : public Widget, public PointerHandler {
 public:
  explicit TMPLinkHandler(Text& text) : _text(text) {}

  static bool IsWebAddress(std::string_view address);

  void OnPointerClick(const PointerEvent& event) override;
  TouchRole GetTouchRole() const override { return TouchRole::Blocks; }

 private:
  Text& _text;
};

}  // namespace zv::console
