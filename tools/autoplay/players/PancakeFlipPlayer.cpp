#include "game/minigames/pancake_flip/PancakeFlip_Cake.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

constexpr Vec2 kThumb{540, 1100};
/// A pancake that moves slower than this, in world units a second, looks to be lying still.
constexpr float kStill = 0.15f;
constexpr float kHold = 0.15f;

/// Waits for the pancake to lie still, then reacts with one short toss, and lets go again quickly.
void Toss(Player& player) {
  const auto& cake = player.Find<pancake_flip::PancakeFlip_Cake>().Object().Get<Body3D>();
  const auto isStill = [&cake] { return glm::length(cake->Velocity()) < kStill && !cake->IsKinematic(); };
  if (!player.Hands().StepUntil(isStill, 5) || !player.IsPlaying()) return;
  player.React();
  if (!player.IsPlaying()) return;
  player.Hands().Down(kThumb);
  player.Hands().StepSeconds(std::max(kHold + player.Error(0.04f), 0.02f));
  player.Hands().Up();
  player.Hands().StepSeconds(0.3);
}

const Strategy kStrategy(MiniGameTypes::FlipPancake, Toss);

}  // namespace
}  // namespace zv::autoplay
