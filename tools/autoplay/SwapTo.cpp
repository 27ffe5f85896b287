/*
 * Swaps the running game for another and waits until the new one stands alone, once or in repeated
 * rounds that sample the harness's statistics for comparison.
 */
#include "engine/scene/Scene.h"
#include "game/framework/minigame/GameAdapter.h"
#include "game/framework/minigame/GameSwap.h"
#include "tools/autoplay/Journey.h"

namespace zv::autoplay {

void SwapTo(Harness& hands, MiniGameTypes type, int frames) {
  const Ref<MiniGameManager> old = Scene::Root().GetInChildren<MiniGameManager>();
  if (!old) throw std::runtime_error("nothing runs that could be swapped");
  SwapToListedGame(*old, type, {});
  const bool hasSwapped = hands.StepUntil([&] {
    const GameAdapter* game = Scene::Root().GetInChildren<GameAdapter>();
    // The old manager must be gone too: in a swap to the same type, the old game would pass the
    // type check at once.
    return !old && game && game->GameType() == type;
  });
  if (!hasSwapped) throw std::runtime_error(fmt::format("the swap to \"{}\" did not happen", ToString(type)));
  hands.Step(frames);
}

std::vector<Harness::Stats> SwapRounds(Harness& hands, const std::vector<MiniGameTypes>& games, int swaps, int frames) {
  if (games.empty()) throw std::logic_error("there is no game to swap to");
  std::vector<Harness::Stats> visits;
  // Finishes the round it is in: 7 swaps over 3 games become 9, with samples after swaps 0, 3 and
  // 6, each in the first game.
  for (size_t swap = 0; swap < static_cast<size_t>(swaps) || swap % games.size() != 0; ++swap) {
    SwapTo(hands, games[swap % games.size()], frames);
    if (swap % games.size() == 0) visits.push_back(hands.GetStats());
  }
  return visits;
}

// Needs at least one visit. Each minimum is taken by itself, so the result may match no single
// visit.
Harness::Stats LeastAlive(std::span<const Harness::Stats> visits) {
  Harness::Stats least = visits.front();
  for (const Harness::Stats& visit : visits) {
    least = {std::min(least.objects, visit.objects), std::min(least.tweens, visit.tweens),
             std::min(least.routines, visit.routines), std::min(least.subscriptions, visit.subscriptions)};
  }
  return least;
}

}  // namespace zv::autoplay
