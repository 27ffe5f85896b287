#pragma once

#include "engine/slicing/SwipeCutter.h"
#include "game/framework/minigame/GameAdapter.h"

namespace zv::slice {

/// The rules: the cake on this object is cut until it is in four pieces or more.
class SlicerGameplayManager : public Component {
 public:
  static constexpr size_t kFinalTargetPieceCount = 4;

  SlicerGameplayManager(GameAdapter& game, SwipeCutter& cutter) : _game(game), _cutter(cutter) {}

  void InitGameplay();
  /// In play: starts again from a new cake that is cut into exact halves.
  void JokerClicked(bool isEndOfGame);

 private:
  /// Labels the pieces of a cut, then counts them.
  void ResultEvent(Vec2 from, Vec2 to, const std::vector<Sliceable*>& pieces);
  void OnRelease();
  double ShareOf(const Sliceable& piece) const { return piece.WorldArea() / _totalSize * 100; }
  float CalculateScore(const std::vector<Sliceable*>& pieces) const;
  void FinishGameplay(float score);

  GameAdapter& _game;
  SwipeCutter& _cutter;
  double _totalSize = 1;
  size_t _currentItemCount = 1;  ///< The most pieces the cake has been in.
  bool _fromJoker = false;       ///< The cut being labelled is the joker's.
};

}  // namespace zv::slice
