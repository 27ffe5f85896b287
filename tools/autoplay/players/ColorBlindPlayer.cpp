#include "game/minigames/color_blind/ColorBlind_GridManager.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

/// How finely a careful eye tells one saturation from another.
constexpr float kEyeSpread = 0.025f;
/// Seconds of looking at each square, on top of the reaction.
constexpr float kLookPerSquare = 0.04f;

/// Looks the grid over and taps the square that seems the strongest; a careless eye is coarser.
void TapTheOddOne(Player& player) {
  // The game may be left, and its grid freed, while the player looks.
  const Ref<const color_blind::ColorBlind_GridManager> grid = &player.Find<color_blind::ColorBlind_GridManager>();
  if (std::any_of(grid->Squares().begin(), grid->Squares().end(),
                  [](const auto* square) { return Tween::IsTweening(square->Object()); })) {
    return;
  }
  player.React();
  if (!player.IsPlaying() || !grid) return;
  player.Hands().StepSeconds(kLookPerSquare * static_cast<float>(grid->Squares().size()));
  if (!player.IsPlaying() || !grid) return;
  const color_blind::ColorBlind_SquareBehaviour* pick = nullptr;
  float strongest = 0;
  for (const auto* square : grid->Squares()) {
    const float seen = square->GetColor().ToHsv().saturation + player.Error(kEyeSpread);
    if (!pick || seen > strongest) std::tie(pick, strongest) = std::tuple(square, seen);
  }
  const Vec2 aim = pick->Object().Position();
  player.Hands().Tap(aim + Vec2(player.Error(20), player.Error(20)));
}

const Strategy kStrategy(MiniGameTypes::ColorBlind, TapTheOddOne);

}  // namespace
}  // namespace zv::autoplay
