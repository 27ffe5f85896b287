#pragma once

#include <vector>

#include "game/kit/Spawner.h"
#include "game/minigames/air_catch/AirCatch_Target.h"

namespace zv::air_catch {

/// Drops bombs from above the drop area in a rhythm that tightens, once the game counts, with every bomb: the wait
/// down to about 0.3 s and the fall down to about 2 s.
class AirCatch_TargetController : public Component {
 public:
  /// The drop area, whose bottom line the bombs fall to, and under which they are created.
  explicit AirCatch_TargetController(GameObject& targetParent) : _targetParent(targetParent) {}

  /// Starts dropping afresh: one bomb at once, the next after the wait in force.
  void Init(AirCatch_Controller& controller);
  /// Slower again after a continue.
  void GameContinue();
  /// Drops no more.
  void EndLevel() { _spawner->Stop(); }

  /// The live bombs, the oldest first.
  std::vector<AirCatch_Target*> Targets;
  GameObject& TargetParent() const { return _targetParent; }
  float TimeBetweenTargets() const { return _timeBetweenTargets.seconds; }
  float MoveTime() const { return _moveTime.seconds; }

 private:
  void OnCreate() override;
  void NewTarget();
  Vec2 RandomPosition() const;
  Bounds2D Area() const;

  static constexpr float kRadius = 100;

  GameObject& _targetParent;
  AirCatch_Controller* _controller = nullptr;
  kit::Spawner* _spawner = nullptr;
  kit::Pace _timeBetweenTargets{1.5f, 0.1f, 0.3f};
  kit::Pace _moveTime{4, 0.2f, 2};
};

}  // namespace zv::air_catch
