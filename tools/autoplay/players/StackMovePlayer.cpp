#include <algorithm>
#include <cmath>

#include "game/minigames/stack_move/Stack_MoveCharacterController.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using stack_move::Stack_MoveCharacterController;

constexpr Vec2 kThumb{540, 640};
/// A held finger's timing slips by this much, and by a share of the time held, as a person's does.
constexpr float kSteadySlip = 0.05f;
constexpr float kSlipPerSecondHeld = 0.09f;

/// Counts the empty cells to the next pillar and its width, sees how fast the cubes come, and holds for as long as
/// the middle of the cube counts that reach it takes, letting go a little early or late.
void Stack(Player& player) {
  const Ref<Stack_MoveCharacterController> character = player.Find<Stack_MoveCharacterController>();
  const auto isStill = [&] { return !character->IsMoving() && !character->IsWaitingToWalk(); };
  player.Hands().StepUntil([&] { return !player.IsPlaying() || !character || isStill(); }, 5);
  if (!player.IsPlaying() || !character) return;
  player.React();
  if (!player.IsPlaying() || !character || !isStill()) return;
  const float x = character->Object().LocalPosition().x;
  const float nearEdge = character->TargetX() - character->NextGroundSize() / 2.0f;
  // n cubes carry the walker n + 1 cells: the fewest that reach the pillar, and the most that stay on it.
  const float fewest = std::round(nearEdge - x + 0.5f) - 1;
  const float most = fewest + character->NextGroundSize() - 1;
  // The n-th cube comes n - 1 waits after the press; a release before the next wait ends keeps n.
  const float wait = character->StackSpeed();
  const float hold = (fewest - 1 + most) / 2 * wait;
  const float slipped = hold + player.Error(kSteadySlip + kSlipPerSecondHeld * hold);
  player.Hands().Down(kThumb);
  player.Hands().StepSeconds(std::max(slipped, 0.02f));
  player.Hands().Up();
  player.Hands().Step();
}

const Strategy kStrategy(MiniGameTypes::StackMove, Stack);

}  // namespace
}  // namespace zv::autoplay
