/*
 * Callers hand in a line's text as often as they like; its row is built on first use, then
 * restyled and placed again on each call. Visibility is separate: the canvas follows the console's
 * gate after every update, whatever has been written.
 */
#include "game/input/DeveloperLines.h"

#include "console/core/InGameConsole.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace zv {
namespace {

constexpr Color kRed{1, 0, 0, 1};
/// So that each line reads over whatever the game shows there.
constexpr Color kShade{0, 0, 0, 0.85f};
constexpr float kPadding = 8;

}  // namespace

bool DeveloperLines::AreShown() {
  return console::InGameConsole::Gate() == console::InGameConsole::GateState::Admitted;
}

void DeveloperLines::OnCreate() {
  _canvas = ui::CanvasNode(Object(), "DeveloperLines", kSortOrder);
  _canvas->SetActive(false);
}

void DeveloperLines::OnLateUpdate() { _canvas->SetActive(AreShown()); }

void DeveloperLines::Show(int line, const std::string& text) {
  Row& row = _rows[line];
  // The shade is the parent of the text, which fills it but for the side padding, so placing the
  // shade moves both.
  if (!row.text) {
    GameObject& shade = ui::Node(*_canvas, fmt::format("Line{}", line));
    shade.Add<Image>(kShade);
    row.shade = *shade.Get<Rect>();
    row.text = ui::Node(shade, "Text", Place::Fill({kPadding, 0})).Add<Text>();
  }
  // The division is of whole numbers: a height of 1334 gives 26.
  const TextStyle style{.size = static_cast<float>(static_cast<int>(Screen::Height()) * 2 / 100),
                        .align = Align::Left,
                        .wraps = false,
                        .shrinksToFit = false,
                        .readsTags = false};
  row.text->SetText(text).SetStyle(style).SetColor(kRed);
  // Measured only now, because the size depends on the text and style just set.
  const Vec2 size = row.text->PreferredSize();
  // From the canvas's top, down to the line's.
  const float top = Screen::SafeArea().max.y - Screen::Height() - size.y * static_cast<float>(line);
  const Vec2 box{size.x + kPadding * 2, size.y};
  row.shade->SetPlace(Place::TopLeft({box.x / 2, top - box.y / 2}, box));
}

}  // namespace zv
