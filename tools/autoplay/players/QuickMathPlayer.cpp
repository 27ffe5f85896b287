#include <cmath>

#include "game/minigames/quick_math/QuickMath_Button.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using quick_math::QuickMath_Button;

/// Seconds to read one digit and carry it through a sum or a product.
constexpr float kSecondsPerDigit = 0.075f;
/// Up to this many digits, a value is worked out exactly.
constexpr int kExactDigits = 4;
/// How far off a careful guess of a value lies, as a share of it, for each digit beyond those.
constexpr float kGuessPerDigit = 0.015f;

int DigitsOf(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return std::isdigit(c); }));
}

/// Works both values out, roughly where they are large and close, and presses the one that seems greater.
void Compare(Player& player) {
  auto cards = player.Game().Object().GetAllInChildren<QuickMath_Button>();
  if (cards.size() != 2 || !cards[0]->IsOpen() || !cards[1]->IsOpen()) return;
  const Ref<QuickMath_Button> first = cards[0];
  const Ref<QuickMath_Button> second = cards[1];
  // With the help, the values stand on the cards and need only be compared.
  const bool isHelped = first->Text().find('=') != std::string::npos;
  const int digits = isHelped ? 0 : DigitsOf(first->Text()) + DigitsOf(second->Text());
  player.React();
  player.Hands().StepSeconds(digits * kSecondsPerDigit * (1 + std::abs(player.Error(0.2f))));
  if (!player.IsPlaying() || !first || !first->IsOpen()) return;
  const auto guess = [&](const QuickMath_Button& card) {
    const float spread =
        isHelped ? 0 : kGuessPerDigit * static_cast<float>(std::max(0, DigitsOf(card.Text()) - kExactDigits));
    return static_cast<float>(card.Value()) * (1 + player.Error(spread));
  };
  const QuickMath_Button& pick = guess(*first) >= guess(*second) ? *first : *second;
  const Vec2 aim = pick.Object().Position();
  player.Hands().Tap(aim + Vec2(player.Error(20), player.Error(20)));
}

const Strategy kStrategy(MiniGameTypes::QuickMath, Compare);

}  // namespace
}  // namespace zv::autoplay
