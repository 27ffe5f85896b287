#pragma once

#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Text.h"

namespace zv::services {

/// A card over the dimmed game, filled from the top down and as high as what it holds.
class DialogCard final : public Component {
 public:
  static DialogCard& Open(std::string name);

  DialogCard();

  /// A row of this height, for the caller to fill.
  GameObject& AddRow(std::string name, float height);
  Text& AddTitle(const std::string& title);
  Text& AddMessage(const std::string& message);
  /// A key that closes the dialog and then runs `onPressed`.
  void AddAnswer(const std::string& label, Color face, std::function<void()> onPressed);

  /// Closes the dialog and runs `then`; does nothing when it is closing already.
  void Close(const std::function<void()>& then);

 private:
  Text& AddText(std::string name, const std::string& text, float size, Color color);

  GameObject& _card;
  bool _isClosed = false;
};

}  // namespace zv::services
