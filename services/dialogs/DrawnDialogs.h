#pragma once

#include "services/dialogs/Dialogs.h"

namespace zv::services {

/// Dialogs drawn by the engine. A button's object is named after its text: "Continue" gives "ContinueButton".
class DrawnDialogs final : public Dialogs {
 public:
  void Ask(const std::string& title, const std::string& message, const std::string& firstButton,
           const std::string& secondButton, std::function<void(int)> onAnswer) override;
  void Tell(const std::string& title, const std::string& message, const std::string& button) override;
  void ShowPage(const std::string& title, const std::vector<PageSection>& sections) override;
};

}  // namespace zv::services
