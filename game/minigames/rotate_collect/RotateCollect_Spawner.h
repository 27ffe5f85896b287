#pragma once

#include "game/kit/LiveScore.h"
#include "game/kit/Spawner.h"
#include "game/minigames/rotate_collect/RotateCollect_CircleParent.h"
#include "game/minigames/rotate_collect/RotateCollect_Object.h"

namespace zv::rotate_collect {

/// Sends orbs of either colour down the lane, and judges each as it reaches the wheel. Every orb collected makes them
/// come more often and travel faster.
class RotateCollect_Spawner : public Component {
 public:
  static constexpr float kTimeDifference = 0.025f;

  /// The orb that ended the run, where it met the wheel, local to the lane.
  Event<Vec2> Failed;

  /// `objectsParent` is the lane, whose origin is where the orbs start; `lastPosition` is where they meet the wheel.
  RotateCollect_Spawner(kit::LiveScore& score, RotateCollect_CircleParent& circleParent, GameObject& objectsParent,
                        Vec2 lastPosition)
      : _score(score), _circleParent(circleParent), _objectsParent(objectsParent), _objectsLastPos(lastPosition) {}

  /// The first orb comes after the wait in force.
  void StartGame();
  void EndLevel() { _spawner->Stop(); }
  /// From now on every orb stops a quarter of the way down for a while.
  void JokerClicked() { _jokerClicked = true; }
  /// Less often again after a continue.
  void ContinueGame() { _timeBetweenObjects.seconds += 3 * kTimeDifference; }

  float TimeBetweenObjects() const { return _timeBetweenObjects.seconds; }
  float MoveTime() const { return _moveTime.seconds; }
  GameObject& ObjectsParent() const { return _objectsParent; }
  bool HasEnded() const { return _gameEnd; }

 private:
  void OnCreate() override;
  void NewObject();
  void CheckRotation(RotateCollect_Object& object);

  kit::LiveScore& _score;
  RotateCollect_CircleParent& _circleParent;
  GameObject& _objectsParent;
  Vec2 _objectsLastPos;
  kit::Spawner* _spawner = nullptr;
  kit::Pace _timeBetweenObjects{3, kTimeDifference, 0.65f};
  kit::Pace _moveTime{3, kTimeDifference, 1};
  bool _gameEnd = false;
  bool _jokerClicked = false;
};

}  // namespace zv::rotate_collect
