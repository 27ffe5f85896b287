#include "console/commands/ConsoleWidgets.h"

#include "console/view/OnEnableCallback.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/style/Key.h"

namespace zv::console {
namespace {

constexpr Color kFieldBlue{0, 0, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kClear{0, 0, 0, 0};
constexpr float kFieldRadius = 16;
constexpr float kButtonHeight = ConsoleWidgets::kRowHeight - 2 * ConsoleWidgets::kPadding;

/// Keeps a grid's cells at half its width, whatever the width becomes.
class HalfWidthCells final : public Widget {
 public:
  HalfWidthCells(Grid& grid, float rowHeight, Vec2 spacing) : _grid(grid), _rowHeight(rowHeight), _spacing(spacing) {}

  void OnLayout() override { Fit(); }
  void OnResized() override { Fit(); }

 private:
  void Fit() {
    const float width = (GetRect().Width() - _spacing.x) / 2;
    if (width != _width) _grid.SetCells(2, {_width = width, _rowHeight}, _spacing);
  }

  Grid& _grid;
  float _rowHeight;
  Vec2 _spacing;
  float _width = -1;
};

GameObject& Container(GameObject& parent, std::string name, Vec2 size, std::optional<Color> backgroundColor) {
  GameObject& container =
      ui::Node(parent, std::move(name), {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .size = size, .pivot = {0.5f, 1}});
  container.SetLocalScale(1);
  container.Add<Image>(backgroundColor.value_or(kClear)).SetRadius(backgroundColor ? 20.f : 0.f);
  return container;
}

/// Rebuilds the container's layout each time it is shown, as it may have been built while hidden.
template <class L>
L& WithLayout(GameObject& container, L& layout) {
  container.Add<OnEnableCallback>().SetCallback([&layout] { layout.OnChildChanged(); });
  return layout;
}

}  // namespace

Text& ConsoleWidgets::CreateStretchText(GameObject& parent, std::optional<Color> color, bool richText, Align alignment,
                                        bool bestFit) {
  Text& text = ui::Node(parent, "~innerText").Add<Text>("", kTextSize, color.value_or(kInk));
  text.SetRichText(richText).SetAlign(alignment).SetShrinkToFit(bestFit).SetWrap(false);
  return text;
}

Text& ConsoleWidgets::CreateText(GameObject& parent, std::optional<Color> color, bool richText, Align alignment,
                                 bool bestFit) {
  Text& text =
      ui::Node(parent, "~text", Place::Center({0, kButtonHeight})).Add<Text>("", kTextSize, color.value_or(kWhite));
  text.SetRichText(richText).SetAlign(alignment).SetShrinkToFit(bestFit).SetWrap(false).SetFitContent(true, false);
  return text;
}

Key& ConsoleWidgets::CreateButton(GameObject& parent, std::string text, std::optional<Color> backgroundColor) {
  Key& key =
      ui::AddKey(parent, "~commandPanelButton", Place::Center({0, kButtonHeight}), backgroundColor.value_or(kWhite));
  key.SetLabel(std::move(text), kTextSize);
  key.Object().SetLocalScale(1);
  // As wide as the label and its padding, and never narrower than a finger.
  const float width = key.Label()->PreferredSize().x + 4 * kSpacing;
  ui::RectOf(key.Object()).SetWidth(std::max(width, Button::kMinTouchSize));
  return key;
}

InputField& ConsoleWidgets::CreateInputField(GameObject& parent, std::optional<Color> textColor,
                                             std::optional<Color> backgroundColor, CharacterFilter validation) {
  GameObject& object = ui::Node(parent, "~commandPanelInputField", Place::Center({0, kButtonHeight}));
  object.SetLocalScale(1);
  object.Add<Image>(backgroundColor.value_or(kFieldBlue)).SetRadius(kFieldRadius);
  Text& text = CreateStretchText(object, textColor.value_or(kWhite), false, Align::Center, false);
  ui::RectOf(text.Object()).SetPlace(Place::Fill({kSpacing, 0}));
  object.Add<Flexible>(1);
  return object.Add<InputField>(text, validation);
}

Dropdown& ConsoleWidgets::CreateDropdown(GameObject& parent, std::vector<std::string> options,
                                         std::optional<Color> textColor, std::optional<Color> backgroundColor,
                                         std::optional<Color> selectableTextColor,
                                         std::optional<Color> selectableBackgroundColor,
                                         std::optional<Color> currentlySelectedBackgroundColor) {
  GameObject& object = ui::Node(parent, "~commandPanelDropdown", Place::Center({0, kButtonHeight}));
  object.SetLocalScale(1);
  object.Add<Image>(backgroundColor.value_or(kFieldBlue)).SetRadius(kFieldRadius);
  Text& caption = CreateStretchText(object, textColor.value_or(kWhite), false, Align::Center, false);
  ui::RectOf(caption.Object()).SetPlace(Place::Fill({kSpacing, 0}));
  size_t longest = 0;
  for (size_t i = 0; i < options.size(); ++i) longest = options[i].size() > options[longest].size() ? i : longest;
  const float width = options.empty() ? 0 : TextBlock(options[longest], caption.Style()).PreferredSize(1e9f).x;
  ui::RectOf(object).SetWidth(std::max(width + 2 * kSpacing + 2 * kPadding, Button::kMinTouchSize));
  return object.Add<Dropdown>(caption, std::move(options),
                              Dropdown::Look{.text = selectableTextColor.value_or(kFieldBlue),
                                             .background = selectableBackgroundColor.value_or(kWhite),
                                             .selectedBackground = currentlySelectedBackgroundColor.value_or(kGrey),
                                             .itemHeight = kRowHeight,
                                             .textSize = kTextSize,
                                             .layer = kDropdownLayer});
}

GameObject& ConsoleWidgets::CreateHorizontalContainerLayoutGroup(GameObject& parent, float rowHeight,
                                                                 Align childAlignment,
                                                                 std::optional<Color> backgroundColor) {
  GameObject& container = Container(parent, "~commandPanelHContainer", {0, rowHeight}, backgroundColor);
  WithLayout(container, container.Add<Row>(kSpacing))
      .SetAlign(childAlignment)
      .SetPadding({kSpacing, kPadding, kSpacing, kPadding})
      .SetStretch();
  return container;
}

GameObject& ConsoleWidgets::CreateVerticalContainerLayoutGroup(GameObject& parent, Align childAlignment,
                                                               std::optional<Color> backgroundColor) {
  GameObject& container = Container(parent, "~commandPanelVContainer", {0, 0}, backgroundColor);
  WithLayout(container, container.Add<Column>(kSpacing))
      .SetAlign(childAlignment)
      .SetPadding({kSpacing, kPadding, kSpacing, kPadding})
      .SetStretch()
      .SetFitContent();
  return container;
}

GameObject& ConsoleWidgets::CreateTableContainerLayoutGroup(GameObject& parent, float rowHeight, Align childAlignment,
                                                            std::optional<Color> backgroundColor, Vec2 spacing) {
  GameObject& container = Container(parent, "~commandPanelGContainer", {0, 0}, backgroundColor);
  Grid& grid = container.Add<Grid>(2, Vec2(0, rowHeight), spacing);
  WithLayout(container, grid).SetAlign(childAlignment).SetPadding({0, kPadding, 0, kPadding}).SetFitContent();
  container.Add<HalfWidthCells>(grid, rowHeight, spacing);
  return container;
}

}  // namespace zv::console
