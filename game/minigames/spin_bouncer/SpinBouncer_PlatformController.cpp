/*
 * Chooses which tiles of the ring are present, from the score. Until StartGame sets the flag, a
 * bounce changes nothing; after it, UpdateCircle draws a random set, and Show brings the tiles
 * into line with it.
 */
#include "game/minigames/spin_bouncer/SpinBouncer_PlatformController.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

namespace zv::spin_bouncer {

int SpinBouncer_PlatformController::ActiveCount(int score, int tiles) {
  const int wanted = score < 3 ? 6 : score < 6 ? 5 : score < 9 ? 4 : score < 12 ? 3 : score < 15 ? 2 : 1;
  // A ring of fewer tiles than wanted shows them all.
  return std::min(wanted, tiles);
}

void SpinBouncer_PlatformController::StartGame(SpinBouncer_Character& character) {
  _gameStarted = true;
  for (SpinBouncer_Tile* tile : _tiles) tile->Init(character);
}

void SpinBouncer_PlatformController::UpdateCircle() {
  if (!_gameStarted) return;
  std::vector<size_t> deactiveTiles(_tiles.size());
  std::iota(deactiveTiles.begin(), deactiveTiles.end(), 0);
  std::vector<size_t> activeTiles;
  for (int i = ActiveCount(_score.Value(), static_cast<int>(_tiles.size())); i > 0; --i) {
    // Drawing from the remaining places and erasing the pick keeps a tile from being chosen twice.
    const auto pick = deactiveTiles.begin() + Random::Int(0, static_cast<int>(deactiveTiles.size()));
    activeTiles.push_back(*pick);
    deactiveTiles.erase(pick);
  }
  Show(activeTiles);
  // Added after the count was taken: the bounce from score 2 still shows six tiles, and the one
  // from 3 shows five.
  _score.Add();
}

void SpinBouncer_PlatformController::ContinueGame() {
  // At a kept score of 7 this gives four places, 0 to 3, side by side from the ball's start.
  std::vector<size_t> activeTiles(ActiveCount(_score.Value(), static_cast<int>(_tiles.size())));
  std::iota(activeTiles.begin(), activeTiles.end(), 0);
  Show(activeTiles);
}

void SpinBouncer_PlatformController::Show(const std::vector<size_t>& active) {
  for (size_t i = 0; i < _tiles.size(); ++i)
    _tiles[i]->Activate(std::find(active.begin(), active.end(), i) != active.end());
}

}  // namespace zv::spin_bouncer
