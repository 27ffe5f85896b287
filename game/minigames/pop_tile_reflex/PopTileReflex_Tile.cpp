/*
 * Wraps a key of the board as a tile that is black with a face or white without one, and passes
 * its clicks on with itself as the argument. The colour flag is what the rules read; the mistake
 * colour and a hidden face are only looks laid over it, and the next TurnBlack or TurnWhite clears
 * them.
 */
#include "game/minigames/pop_tile_reflex/PopTileReflex_Tile.h"

#include "engine/core/Random.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::pop_tile_reflex {
namespace {

constexpr Color kNoteColors[] = {kMint, kLilac, kAmber, kSky};
constexpr float kNoteTime = 0.45f;

}  // namespace

PopTileReflex_Tile& PopTileReflex_Tile::AddTo(GameObject& board, const Place& place) {
  Key& key = ui::AddKey(board, "Tile", place, kWhite).SetRadius(36);
  GameObject& face = kit::Picture(key.Face(), "Singer", Place::Fill(26), "pop_tile_reflex/face").Object();
  // A tile starts white, to match the flag's initial value.
  face.SetActive(false);
  auto& tile = key.Object().Add<PopTileReflex_Tile>(key, face);
  key.Clicked.Add(&tile, [&tile] { tile.Tapped.Raise(tile); });
  return tile;
}

void PopTileReflex_Tile::TurnBlack() {
  _isBlack = true;
  _key.SetColor(kBoard);
  kit::PopIn(_face, 0.15f);
}

void PopTileReflex_Tile::TurnWhite() {
  _isBlack = false;
  _key.SetColor(kWhite);
  _face.SetActive(false);
}

void PopTileReflex_Tile::Pop() {
  GameObject& board = *Object().Parent();
  // The sparks and the note belong to the board and not to the tile, so the tile's position is
  // converted into the board's space, in which the note is also placed and moved.
  const Vec3 at = board.InverseTransformPoint(Object().Position());
  const Color color = kNoteColors[Random::Effects().Int(0, std::size(kNoteColors))];
  kit::Burst(board, at, color, 130, 8);

  GameObject& note = kit::Symbol(board, "Note", Place::Center(at, {120, 120}), "music_note", color).Object();
  Tween::MoveLocal(note, at + Vec3(Random::Effects().Real(-50, 50), 130, 0), kNoteTime).SetEase(Ease::OutQuad);
  // The note removes itself once it has faded; otherwise one would be left on the board for each
  // point.
  Tween::Fade(note, 0, kNoteTime).SetEase(Ease::InCubic).OnComplete([&note] { note.Destroy(); });
}

void PopTileReflex_Tile::ShowMistake() {
  // The flag stays as it is, so a continue still knows to paint this tile white again.
  _key.SetColor(kCoral);
  kit::Pulse(Object());
}

}  // namespace zv::pop_tile_reflex
