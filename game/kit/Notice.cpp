#include "game/kit/Notice.h"

#include "engine/core/Screen.h"
#include "game/kit/Widgets.h"

namespace zv::kit {
namespace {

constexpr float kTextSize = 46;
constexpr Margins kPadding{46, 20};
constexpr float kLongestLine = Screen::kWidth - 2 * (theme::kMargin + kPadding.left);

}  // namespace

Notice& Notice::AddTo(GameObject& parent, std::string name, const Place& place, Color color) {
  GameObject& pill = Card(parent, std::move(name), place, color).Object();
  pill.SetLocalScale(0);
  return pill.Add<Notice>(Label(pill, "Text", Place::Fill(kPadding), "", kTextSize, InkOn(color)));
}

void Notice::SetText(std::string text) {
  const float width = _text.SetText(std::move(text)).PreferredSize().x;
  // Two lines of about the same length look better than a full one and a stray word.
  const float line = width > kLongestLine ? std::min(0.65f * width, kLongestLine) : kLongestLine;
  ui::RectOf(Object()).SetSize(glm::ceil(_text.PreferredSize(line)) + 1.0f + kPadding.Total());
}

}  // namespace zv::kit
