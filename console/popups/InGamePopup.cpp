/*
 * Fills a popup with its texts and buttons and removes it when a closing button is pressed. The
 * factory given to the constructor makes each button, and AddButton then wires and shows it. Extra
 * buttons come first and the close button last.
 */
#include "console/popups/InGamePopup.h"

#include "engine/ui/Text.h"
#include "engine/ui/style/Key.h"

namespace zv::console {

InGamePopup::InGamePopup(zv::Text& titleText, zv::Text& contentText, GameObject& buttonsField,
                         std::function<Key&(GameObject& buttonsField)> exampleButton)
    : _titleText(titleText),
      _contentText(contentText),
      _buttonsField(buttonsField),
      _exampleButton(std::move(exampleButton)) {}

void InGamePopup::ShowPopup(const TitleInfo& title, const ContentInfo& content, ButtonInfo closeButton,
                            const std::vector<ButtonInfo>& buttons) {
  // Styling may be empty, which leaves the template's look.
  if (title.Styling) title.Styling(_titleText);
  if (content.Styling) content.Styling(_contentText);
  _titleText.SetText(title.Text);
  _contentText.SetText(content.Text);

  for (const ButtonInfo& info : buttons) {
    Key& key = AddButton(info);
    if (info.__ClosesPopup) key.Clicked.Add(this, &InGamePopup::Close);
  }
  // An entry passed as {} counts as default; one built with arguments does not, even if its text
  // is empty.
  if (closeButton.IsDefault()) closeButton = ButtonInfo("OK", nullptr, nullptr, false);
  // The close button closes whatever its entry says, after its own action.
  AddButton(closeButton).Clicked.Add(this, &InGamePopup::Close);
}

Key& InGamePopup::AddButton(const ButtonInfo& info) {
  Key& key = _exampleButton(_buttonsField);
  // Added before the caller adds Close.
  if (info.ClickAction) key.Clicked.Add(this, info.ClickAction);
  zv::Text& label = *key.Label();
  // Styled first, so that a size set here is the one handed on to SetLabel.
  if (info.Styling) info.Styling(label);
  // Through the key, which fits its label to the words.
  key.SetLabel(info.Text, label.Size());
  key.Object().SetActive(true);
  return key;
}

void InGamePopup::Close() {
  Object().SetActive(false);
  Object().Destroy();
}

}  // namespace zv::console
