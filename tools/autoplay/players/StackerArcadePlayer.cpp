#include "game/minigames/stacker_arcade/Arcade.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

using stacker_arcade::Arcade;
using stacker_arcade::StackerArcade_StackBehaviour;

constexpr Vec2 kThumb{540, 800};

/// Where the swing would be after `steps` more columns, turning at the ends as the game does.
int OrderAfter(const StackerArcade_StackBehaviour& stack, int steps) {
  int order = stack.Order();
  bool left = stack.IsMovingLeft();
  for (int step = 0; step < steps; ++step) {
    const int next = order + (left ? -1 : 1);
    if (next < 0 || next >= stack.Columns()) left = !left;
    order += left ? -1 : 1;
  }
  return order;
}

/// How many cubes of the swinging group would land on the top row from this swing column.
int Overlap(const StackerArcade_StackBehaviour& stack, int order) {
  const int size = std::clamp(stack.MaxSize(), 1, StackerArcade_StackBehaviour::kLargestSize);
  if (stack.Height() == 0) return size;
  const int first = size >= 3 ? order : order + 1;
  int overlap = 0;
  for (int column = first; column < first + size && column < stack.Columns() + 2; ++column) {
    overlap += stack.Filled(column, stack.Height() - 1);
  }
  return overlap;
}

/// Follows the swing's beat, picks the column that keeps the most cubes and taps on the beat that brings it, a little
/// early or late.
void Drop(Player& player) {
  const Ref<StackerArcade_StackBehaviour> stack = player.Find<StackerArcade_StackBehaviour>();
  const auto isSwinging = [&] {
    return !player.IsPlaying() || !stack || (stack->CurrentGroup() && !stack->IsMoving());
  };
  if (!player.Hands().StepUntil(isSwinging) || !player.IsPlaying() || !stack) return;
  player.React();
  const auto group = stack->CurrentGroup();
  if (!stack || !group) return;
  const int order = stack->Order();
  const auto hasStepped = [&] { return !player.IsPlaying() || !stack || !group || stack->Order() != order; };
  if (!player.Hands().StepUntil(hasStepped) || !player.IsPlaying() || !stack || !group) return;

  const float period = Arcade::kStepSeconds / stack->Pace();
  int best = 0;
  int bestOverlap = -1;
  for (int steps = 0; steps < 2 * stack->Columns(); ++steps) {
    if ((steps + 0.5f) * period < player.GetSkill().reactionTime) continue;
    const int overlap = Overlap(*stack, OrderAfter(*stack, steps));
    if (overlap > bestOverlap) best = steps, bestOverlap = overlap;
  }
  player.Hands().StepSeconds(std::max((best + 0.5f) * period + player.Error(0.03f), 0.0f));
  if (player.IsPlaying()) player.Hands().Tap(kThumb);
}

const Strategy kStrategy(MiniGameTypes::StackerArcade, Drop);

}  // namespace
}  // namespace zv::autoplay
