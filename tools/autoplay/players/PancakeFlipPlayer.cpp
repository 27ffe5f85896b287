#include "game/minigames/pancake_flip/PancakeFlip_Cake.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

constexpr Vec2 kThumb{540, 1100};
/// A pancake that moves slower than this, in world units a second, looks to be lying still.
constexpr float kStill = 0.15f;
/// A toss that lets go at once leaves the pan tilted back, away from the handle, for the landing; one that holds on
/// until the pancake is back keeps it tilted towards the handle. Either way the pancake slides a little.
constexpr float kQuickToss = 0.12f;
constexpr float kHeldToss = 1.1f;

/// Tosses once the pancake lies still, holding on through the landing when it lies on the far side of the pan, to
/// slide it back to the middle. Sloppiness misjudges the side, and makes the player impatient.
void Toss(Player& player) {
  // The game may be left, and its objects freed, while the player waits.
  const Ref<const Body3D> cake = player.Find<pancake_flip::PancakeFlip_Cake>().Object().Get<Body3D>();
  const Ref<const GameObject> panMiddle = &player.Find<pancake_flip::PancakeFlip_FlipChecker>().Object();
  const float sloppiness = player.GetSkill().sloppiness;
  const float patience = kStill * sloppiness * sloppiness;
  const auto isStill = [&] { return !cake || (glm::length(cake->Velocity()) < patience && !cake->IsKinematic()); };
  if (!player.Hands().StepUntil(isStill, 5) || !player.IsPlaying() || !cake) return;
  player.React();
  if (!player.IsPlaying() || !cake) return;
  const float offset = cake->Object().Position().x - panMiddle->Position().x + player.Error(0.15f);
  player.Hands().Down(kThumb);
  player.Hands().StepSeconds(std::max((offset < 0 ? kHeldToss : kQuickToss) + player.Error(0.05f), 0.02f));
  player.Hands().Up();
  player.Hands().StepSeconds(0.3);
}

const Strategy kStrategy(MiniGameTypes::FlipPancake, Toss);

}  // namespace
}  // namespace zv::autoplay
