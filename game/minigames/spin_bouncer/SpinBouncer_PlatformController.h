#pragma once

#include <vector>

#include "game/kit/LiveScore.h"
#include "game/minigames/spin_bouncer/SpinBouncer_Tile.h"

namespace zv::spin_bouncer {

/// The ring's tiles and the score: each bounce in play scores and picks anew which tiles are there, fewer as the
/// score grows.
class SpinBouncer_PlatformController : public Component {
 public:
  /// `tiles` in ring order; the first lies under the ball when the ring is not turned.
  SpinBouncer_PlatformController(std::vector<SpinBouncer_Tile*> tiles, kit::LiveScore& score)
      : _tiles(std::move(tiles)), _score(score) {}

  /// How many tiles are there after a bounce from `score`, on a ring of `tiles`: six at first, one from 15 on.
  static int ActiveCount(int score, int tiles);

  void StartGame(SpinBouncer_Character& character);
  /// On each bounce: scores, and shows a random set of tiles.
  void UpdateCircle();
  /// After a continue: the first tiles of the ring, as many as the kept score allows, and nothing scored.
  void ContinueGame();
  void EndLevel() { _gameStarted = false; }

  const std::vector<SpinBouncer_Tile*>& Tiles() const { return _tiles; }

 private:
  /// Activates the tiles at these places of the ring and deactivates the others.
  void Show(const std::vector<size_t>& active);

  std::vector<SpinBouncer_Tile*> _tiles;
  kit::LiveScore& _score;
  bool _gameStarted = false;
};

}  // namespace zv::spin_bouncer
