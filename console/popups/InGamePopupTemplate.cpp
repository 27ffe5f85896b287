/*
 * Builds the built-in popup in code: a canvas with a veil, a window on it, and title, body and
 * button row inside. Build runs on the root of a new popup and ends by adding the InGamePopup
 * component, which receives the texts and the row it will fill. Buttons are not built here but by
 * ExampleButton, which the component calls once for each button it needs.
 */
#include "console/popups/InGamePopupTemplate.h"

#include "console/commands/ConsoleWidgets.h"
#include "console/popups/TMPLinkHandler.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/style/Key.h"
#include "engine/ui/style/Palette.h"

namespace zv::console {
namespace {

constexpr Color kVeil{0, 0, 0, 0.6f};
constexpr float kWindowMargin = 60;
constexpr float kWindowRadius = 36;
constexpr float kInset = 40;
constexpr float kTitleHeight = 110;
constexpr float kTitleSize = 56;
constexpr float kContentSize = 40;
constexpr float kButtonsHeight = 150;
constexpr float kButtonWidth = 280;
constexpr float kButtonLabelSize = 48;
/// The window keeps to the middle of a tall screen, as a phone's own alert does.
constexpr float kLongestWindow = 1500;

// Leaves the key hidden and without words; InGamePopup::AddButton sets the label and then shows
// it. Markup in a label is not interpreted.
Key& ExampleButton(GameObject& buttonsField) {
  Key& key = ui::AddKey(buttonsField, "~popupButton", Place::Center({kButtonWidth, kButtonsHeight - 20}), kRaised);
  key.SetLabel("", kButtonLabelSize);
  key.Label()->SetRichText(false);
  key.Object().SetActive(false);
  return key;
}

InGamePopup& Build(GameObject& root) {
  GameObject& canvas = ui::CanvasNode(root, "~popupCanvas", ConsoleWidgets::kDropdownLayer);
  ui::Node(canvas, "~bgBlocker").Add<Image>(kVeil).SetBlocksTouches();

  // A screen 2400 high gives min(2400, 1620) - 120 = 1500, the longest window; one 1200 high gives
  // 1080, a margin of 60 above and below.
  const float height = std::min(Screen::Height(), kLongestWindow + 2 * kWindowMargin) - 2 * kWindowMargin;
  GameObject& window = ui::Node(canvas, "~popupWindow", Place::Center({Screen::kWidth - 2 * kWindowMargin, height}));
  window.Add<Image>(kBoard).SetRadius(kWindowRadius).SetBlocksTouches();

  // The row's centre lies 40 + 55 = 95 below the window's top, which leaves the inset above the
  // title.
  Text& title = ui::Node(window, "~title", Place::TopRow(-kInset - kTitleHeight / 2, kTitleHeight, kInset))
                    .Add<Text>("", kTitleSize, kChalk);
  title.SetWrap(false);

  // Leaves 40 + 150 + 40 = 230 free below for the buttons and 40 + 110 + 40 = 190 above for the
  // title.
  GameObject& body = ui::Node(window, "~content",
                              Place::Fill({kInset, 2 * kInset + kButtonsHeight, kInset, 2 * kInset + kTitleHeight}));
  Text& content = body.Add<Text>("", kContentSize, kChalk);
  content.SetBold(false).SetAlign(Align::TopLeft);
  body.Add<TMPLinkHandler>(content);

  GameObject& buttons =
      ui::Node(window, "~buttonsField", Place::BottomRow(kInset + kButtonsHeight / 2, kButtonsHeight, kInset));
  buttons.Add<Row>(ConsoleWidgets::kSpacing);
  return root.Add<InGamePopup>(title, content, buttons, &ExampleButton);
}

}  // namespace

Template<InGamePopup> BuiltInPopupTemplate() { return {"~InGamePopup", &Build}; }

}  // namespace zv::console
