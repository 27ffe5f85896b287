#include "game/minigames/pancake_flip/PancakeFlip_Cake.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

constexpr Vec2 kThumb{540, 1100};
/// A pancake that moves slower than this, in world units a second, looks to be lying still.
constexpr float kStill = 0.15f;
/// A toss that lets go at once leaves the pan tilted back, away from the handle, for the landing, and the pancake
/// slides that way; one that holds on keeps the pan tilted towards the handle, and the pancake slides back.
constexpr float kQuickToss = 0.12f;
/// Up, over and down into the pan again.
constexpr float kFlight = 0.7f;
constexpr float kLongestHold = 1.6f;

/// Tosses once the pancake lies still. From the far side of the pan it holds on through the landing, and lets go once
/// it sees the pancake back in the middle. Sloppiness misjudges the middle, and makes the player impatient.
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
  const float misjudgement = player.Error(0.15f);
  const auto isPastTheMiddle = [&] {
    return !cake || cake->Object().Position().x - panMiddle->Position().x + misjudgement >= 0;
  };
  const bool isOnTheFarSide = !isPastTheMiddle();
  player.Hands().Down(kThumb);
  if (isOnTheFarSide) {
    player.Hands().StepSeconds(kFlight);
    player.Hands().StepUntil(isPastTheMiddle, kLongestHold - kFlight);
    player.React();
  } else {
    player.Hands().StepSeconds(std::max(kQuickToss + player.Error(0.05f), 0.02f));
  }
  player.Hands().Up();
  player.Hands().StepSeconds(0.3);
}

const Strategy kStrategy(MiniGameTypes::FlipPancake, Toss);

}  // namespace
}  // namespace zv::autoplay
