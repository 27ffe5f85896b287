#include "game/input/DeveloperLines.h"

#include <limits>

#include "console/core/InGameConsole.h"
#include "engine/core/Screen.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Immediate.h"

namespace zv::DeveloperLines {
namespace {

constexpr Color kRed{1, 0, 0, 1};
/// Behind each line, so that it reads over whatever the game shows there.
constexpr Color kShade{0, 0, 0, 0.85f};
constexpr float kPadding = 8;

}  // namespace

bool AreShown() { return console::InGameConsole::Gate() == console::InGameConsole::GateState::Admitted; }

void Draw(Immediate& gui, int line, const std::string& text) {
  const TextStyle style{.size = static_cast<float>(static_cast<int>(Screen::Height()) * 2 / 100),
                        .align = Align::TopLeft,
                        .wraps = false,
                        .shrinksToFit = false,
                        .readsTags = false};
  const Vec2 size = TextBlock(text, style).PreferredSize(std::numeric_limits<float>::infinity());
  const float top = Screen::SafeArea().max.y - size.y * static_cast<float>(line);
  const Bounds2D box{{kPadding, top - size.y}, {kPadding + size.x, top}};
  gui.Box({{0, box.min.y}, {box.max.x + kPadding, box.max.y}}, kShade);
  gui.Label(box, text, style, kRed);
}

}  // namespace zv::DeveloperLines
