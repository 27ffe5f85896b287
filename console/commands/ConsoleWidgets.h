#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/InputField.h"

namespace zv {
class Dropdown;
class GameObject;
class Key;
class Text;
}  // namespace zv

namespace zv::console {

/// The console's controls, built in code, in one look: type at kTextSize, rows kRowHeight high, paddings of 15 and
/// 25. Every colour may be left out for the control's default. Each creates a named child of `parent` at scale 1.
/// Developer tools beside the console build their controls with these too.
class ConsoleWidgets {
 public:
  static constexpr float kTextSize = 48;
  static constexpr float kRowHeight = 126;
  static constexpr float kSpacing = 25;
  static constexpr float kPadding = 15;
  /// The layer of an open dropdown's list: one above the console's canvas.
  static constexpr int kDropdownLayer = 32767;

  /// "~innerText": fills its parent; black unless told.
  static Text& CreateStretchText(GameObject& parent, std::optional<Color> color, bool richText, Align alignment,
                                 bool bestFit);
  /// "~text": as wide as its words, as high as a row of them; white unless told.
  static Text& CreateText(GameObject& parent, std::optional<Color> color, bool richText, Align alignment, bool bestFit);
  /// "~commandPanelButton": a key as wide as its label; white, its label in the ink that reads on it, unless told.
  static Key& CreateButton(GameObject& parent, std::string text, std::optional<Color> backgroundColor = std::nullopt);
  /// "~commandPanelInputField": takes the row's free width; white text on blue unless told.
  static InputField& CreateInputField(GameObject& parent, std::optional<Color> textColor,
                                      std::optional<Color> backgroundColor, CharacterFilter validation);
  /// "~commandPanelDropdown": a white caption on blue; the open list blue on white, the chosen option on grey.
  static Dropdown& CreateDropdown(GameObject& parent, std::vector<std::string> options,
                                  std::optional<Color> textColor = std::nullopt,
                                  std::optional<Color> backgroundColor = std::nullopt,
                                  std::optional<Color> selectableTextColor = std::nullopt,
                                  std::optional<Color> selectableBackgroundColor = std::nullopt,
                                  std::optional<Color> currentlySelectedBackgroundColor = std::nullopt);
  /// "~commandPanelHContainer": a row `rowHeight` high, its children as high as it less the padding.
  static GameObject& CreateHorizontalContainerLayoutGroup(GameObject& parent, float rowHeight, Align childAlignment,
                                                          std::optional<Color> backgroundColor = std::nullopt);
  /// "~commandPanelVContainer": a column as high as its children, which it makes as wide as itself.
  static GameObject& CreateVerticalContainerLayoutGroup(GameObject& parent, Align childAlignment,
                                                        std::optional<Color> backgroundColor = std::nullopt);
  /// "~commandPanelGContainer": two columns of cells half its width and `rowHeight` high, as high as its rows.
  static GameObject& CreateTableContainerLayoutGroup(GameObject& parent, float rowHeight, Align childAlignment,
                                                     std::optional<Color> backgroundColor = std::nullopt,
                                                     Vec2 spacing = Vec2(0));
};

}  // namespace zv::console
