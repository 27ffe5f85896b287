#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zv {
class Key;
class Text;
}  // namespace zv

namespace zv::console {

/// A modal popup: a title, a body, any number of extra buttons and one close button, over a veil that keeps touches
/// from what lies beneath. Made from a template (InGamePopups), it destroys itself when a closing button is pressed.
class InGamePopup : public Component {
 public:
  /// Styles a text of the popup before its words are set.
  using StylingAction = std::function<void(zv::Text&)>;

  struct TitleInfo {
    std::string Text;
    StylingAction Styling;
  };
  struct ContentInfo {
    std::string Text;
    StylingAction Styling;
  };
  struct ButtonInfo {
    ButtonInfo() = default;
    ButtonInfo(std::string text, std::function<void()> clickAction, StylingAction styling, bool closesPopup)
        : Text(std::move(text)),
          ClickAction(std::move(clickAction)),
          Styling(std::move(styling)),
          _notDefault(true),
          __ClosesPopup(closesPopup) {}

    /// A value that nobody filled in, which a close button replaces with "OK".
    bool IsDefault() const { return !_notDefault; }

    std::string Text;
    std::function<void()> ClickAction;
    StylingAction Styling;
    bool _notDefault = false;
    bool __ClosesPopup = false;
  };

  /// What the template wires: the two texts, the object that holds the buttons, and how to make one button there.
  InGamePopup(zv::Text& titleText, zv::Text& contentText, GameObject& buttonsField,
              std::function<Key&(GameObject& buttonsField)> exampleButton);

  void ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                 const std::vector<ButtonInfo>& buttons);

  zv::Text& TitleText() const { return _titleText; }
  zv::Text& ContentText() const { return _contentText; }

 private:
  Key& AddButton(const ButtonInfo& info);
  void Close();

  zv::Text& _titleText;
  zv::Text& _contentText;
  GameObject& _buttonsField;
  std::function<Key&(GameObject&)> _exampleButton;
};

}  // namespace zv::console
