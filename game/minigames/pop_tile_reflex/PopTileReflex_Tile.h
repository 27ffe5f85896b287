#pragma once

#include "engine/ui/style/Key.h"

namespace zv::pop_tile_reflex {

/// One key of the board. A black one has a face.
class PopTileReflex_Tile : public Component {
 public:
  Event<PopTileReflex_Tile&> Tapped;

  /// Adds a white tile.
  static PopTileReflex_Tile& AddTo(GameObject& board, const Place& place);

  PopTileReflex_Tile(Key& key, GameObject& face) : _key(key), _face(face) {}

  bool IsBlack() const { return _isBlack; }
  void TurnBlack();
  void TurnWhite();
  /// Leaves a black tile plain, so that its face does not peep out from behind the result.
  void HideFace() { _face.SetActive(false); }
  /// Throws sparks and a note: the tile scored.
  void Pop();
  /// Turns red until it next changes colour: the tile ended the run.
  void ShowMistake();

 private:
  Key& _key;
  GameObject& _face;
  bool _isBlack = false;
};

}  // namespace zv::pop_tile_reflex
