#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zv::services {

/// A titled paragraph of a text page.
struct PageSection {
  std::string heading;
  std::string text;
};

/// The modal dialogs that a phone would draw itself. None of them blocks: the answer comes in a later frame.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  /// An alert with two buttons. `onAnswer` gets 0 for the first, which is the emphasised one, and 1 for the second.
  virtual void Ask(const std::string& title, const std::string& message, const std::string& firstButton,
                   const std::string& secondButton, std::function<void(int)> onAnswer) = 0;
  /// An alert whose one button closes it.
  virtual void Tell(const std::string& title, const std::string& message, const std::string& button) = 0;
  /// A page of text that lies above all alerts, as a browser would, until the player closes it.
  virtual void ShowPage(const std::string& title, const std::vector<PageSection>& sections) = 0;
};

}  // namespace zv::services
