#include "game/minigames/chimp_test/ChimpTest_Controller.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

/// The longest wave that a careful player keeps in mind with hardly a slip, and what carelessness takes off it.
constexpr float kSpan = 9.8f;
constexpr float kSpanLostToSloppiness = 1.5f;
/// How much the span wavers from one tap to the next, for a careful player.
constexpr float kSpanSpread = 0.7f;

/// Taps the buttons in order, from the numbers while they show and from memory after; a wave beyond the span makes
/// a slip likelier at each tap, and a slip taps another button of the wave.
void TapInOrder(Player& player) {
  const auto& active = player.Find<chimp_test::ChimpTest_Controller>().ActiveButtons();
  if (active.empty() || !active.front()->IsInteractable()) return;
  const int waveSize = active.back()->Order();
  const float span = kSpan - kSpanLostToSloppiness * (player.GetSkill().sloppiness - 1);
  const bool isShown = waveSize == 2;
  const bool slips = !isShown && active.size() > 1 && waveSize + player.Error(kSpanSpread) > span;
  const chimp_test::ChimpTest_Button& aim =
      *active[slips ? static_cast<size_t>(player.Dice().Int(1, static_cast<int>(active.size()))) : 0];
  player.React();
  if (player.IsPlaying()) player.Hands().Tap(Vec2(aim.Object().Position()) + Vec2(player.Error(14), player.Error(14)));
}

const Strategy kStrategy(MiniGameTypes::ChimpTest, TapInOrder);

}  // namespace
}  // namespace zv::autoplay
