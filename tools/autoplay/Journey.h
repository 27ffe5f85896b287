#pragma once

#include "game/framework/MiniGameTypes.h"
#include "tools/harness/Harness.h"

// The ways through the game's screens, walked with real touches. Each throws if it does not arrive.
namespace zv::autoplay {

/// From a fresh boot to the main menu: accepts the consent dialog if it shows, and waits out the loading screen.
/// Throws if that does not go.
void ReachMenu(Harness& hands);

/// From the menu's home screen to a running game: its category, down the list, its button. A locked game is unlocked
/// in the save first.
void OpenGame(Harness& hands, MiniGameTypes type);

/// From the menu straight to the start of a match in that game's versus copy.
void OpenVersus(Harness& hands, MiniGameTypes type);

/// Replaces whatever runs, game or menu, by that game at once, as the hub's "Next" does, and lets it run for
/// `frames` after it has started.
void SwapTo(Harness& hands, MiniGameTypes type, int frames);

/// Swaps through `games` in turn, `frames` in each, at least `swaps` times and always to the end of a round. Returns
/// what was alive at each visit to the first game.
std::vector<Harness::Stats> SwapRounds(Harness& hands, const std::vector<MiniGameTypes>& games, int swaps, int frames);

/// Of each count, the least. Things that come and go on a timer, such as a bubble floating over a game, are there on
/// some visits and not on others; what a game leaves behind is there on every later visit.
Harness::Stats LeastAlive(std::span<const Harness::Stats> visits);

}  // namespace zv::autoplay
