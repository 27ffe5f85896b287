#pragma once

#include <vector>

#include "game/input/TapInput.h"
#include "game/kit/LiveScore.h"
#include "game/minigames/rocket_twist/RocketTwist_Arrow.h"

namespace zv::rocket_twist {

using RocketTwist_InputHandler = TapInput;

/// Builds one kind of obstacle under `parent`, at the place that its kind starts from.
using ObstacleTemplate = GameObject& (*)(GameObject& parent);

/// The rules: four obstacles always wait above the rocket, each one left below it scores and speeds the spin up, and
/// the first one touched ends the run.
class RocketTwist_Controller : public Component {
 public:
  static constexpr int kObstaclesAhead = 4;
  static constexpr float kObstacleGap = 4;
  static constexpr float kFirstObstacleY = 5;
  static constexpr float kSpeedUpPerObstacle = 0.1f;
  /// Passed obstacles this far below the rocket are out of sight for good, and go.
  static constexpr float kForgetDepth = 16;
  static constexpr float kJokerSlowdown = 0.5f;
  static constexpr float kJokerShowTime = 2;

  struct Parts {
    RocketTwist_InputHandler& inputHandler;
    kit::LiveScore& score;
    RocketTwist_Arrow& arrow;
    GameObject& joker;  ///< The help's effect, hidden until it is taken.
  };

  /// An obstacle was passed, with the rocket here in the world.
  Event<Vec3> ObstaclePassed;

  /// At least two templates; only the first two are used at the start and after a continue.
  RocketTwist_Controller(const Parts& parts, std::vector<ObstacleTemplate> obstaclePrefabs);

  void Init();
  /// Scores every obstacle that the rocket has got above.
  void CheckObstacles();
  void EndLevel();
  /// In play, halves the spin for the rest of the run. After the end, goes on from the last safe place.
  void JokerClicked(bool isEndOfGame);

  const std::vector<GameObject*>& ActiveObstacles() const { return _activeObstacles; }

 private:
  void Tap();
  void NewObstacle(bool isLevelStart);
  void ForgetPassedObstacles();

  RocketTwist_InputHandler& _inputHandler;
  kit::LiveScore& _score;
  RocketTwist_Arrow& _arrow;
  GameObject& _joker;
  std::vector<ObstacleTemplate> _obstaclePrefabs;
  std::vector<GameObject*> _activeObstacles;  ///< Not yet passed, lowest first.
  std::vector<Ref<GameObject>> _passedObstacles;
  int _randomNumber = 0;
  Vec3 _posTemp{0};
};

}  // namespace zv::rocket_twist
