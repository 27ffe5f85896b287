#pragma once

#include <vector>

#include "game/framework/minigame/GameAdapter.h"
#include "game/kit/Alert.h"
#include "game/minigames/find_center/FindCenter_Center.h"

namespace zv::find_center {

/// The rules: a tap near a centre scores it by its distance, and the run ends with the average of all centres.
class FindCenter_Controller : public Component {
 public:
  /// The board's scale, in screen units. It makes a hit reach four fifths of the way to a figure's edge, so that a tap
  /// on its rim misses.
  static constexpr float kWorldUnit = 350;
  /// A tap this far from a centre would score 0, and misses.
  static constexpr float kHitDistance = 0.4f * kWorldUnit;

  /// Any tap during a run.
  Event<Vec2 /*boardPoint*/> Tapped;
  /// The joker found a centre.
  Event<Vec2 /*boardPoint*/> Revealed;

  /// `shapes` holds the figures and their marks; the run's end hides it.
  FindCenter_Controller(GameAdapter& game, GameObject& shapes, std::vector<FindCenter_Center*> centers,
                        kit::Alert& tooFar)
      : _game(game), _shapes(shapes), _centers(std::move(centers)), _tooFar(tooFar) {}

  /// Begins the run, or a round of a match. The figures keep the speed that they have gained.
  void Init();
  void Tap(Vec2 fingerPos);
  /// In play, scores the first remaining centre in full. There is no continue.
  void JokerClicked(bool isEndOfGame);

 private:
  void Miss();
  void Score(FindCenter_Center& center, Vec2 tap);
  void EndLevel();

  GameAdapter& _game;
  GameObject& _shapes;
  std::vector<FindCenter_Center*> _centers;
  kit::Alert& _tooFar;
  std::vector<FindCenter_Center*> _currentCenters;  ///< Those not yet scored.
  std::vector<float> _scores;
  Tween _tooFarTimeout;
};

}  // namespace zv::find_center
