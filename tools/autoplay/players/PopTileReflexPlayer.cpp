/*
 * Picks a black tile at random, reacts, then taps near where it stood.
 */
#include "game/minigames/pop_tile_reflex/PopTileReflex_Tile.h"
#include "tools/autoplay/Player.h"

namespace zv::autoplay {
namespace {

void TapABlackTile(Player& player) {
  auto tiles = player.Game().Object().GetAllInChildren<pop_tile_reflex::PopTileReflex_Tile>();
  std::erase_if(tiles, [](const auto* tile) { return !tile->IsBlack(); });
  if (tiles.empty()) return;
  // The position is copied out before the reaction, so no tile pointer is used once play may have
  // ended.
  const Vec2 aim = tiles[player.Dice().Int(0, static_cast<int>(tiles.size()))]->Object().Position();
  player.React();
  if (player.IsPlaying()) player.Hands().Tap(aim + Vec2(player.Error(16), player.Error(16)));
}

const Strategy kStrategy(MiniGameTypes::PopTileReflex, TapABlackTile);

}  // namespace
}  // namespace zv::autoplay
