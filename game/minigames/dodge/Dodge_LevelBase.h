#pragma once

#include "game/minigames/dodge/Dodge_ObstacleController.h"

namespace zv::dodge {

/// One hand-made sequence of obstacles. The next level starts `_sequenceTime` after this one, while this one's
/// obstacles still go on their way, so that sequences overlap.
class Dodge_LevelBase : public Component {
 public:
  /// Its time is over: the next level is due.
  Event<> SequnceEnded;

  Dodge_LevelBase(int sequenceTime, std::vector<Dodge_ObstacleController*> obstacles)
      : _sequenceTime(sequenceTime), _obstacles(std::move(obstacles)) {}

  /// Sets every obstacle going from where its author placed it, and counts down to the next level.
  void StartLevel();
  void EndLevel();
  /// Takes its obstacles out of play at once, and no next level is due from it.
  void EndLevelInstant();

  int SequenceTime() const { return _sequenceTime; }
  const std::vector<Dodge_ObstacleController*>& Obstacles() const { return _obstacles; }

 private:
  int _sequenceTime;
  std::vector<Dodge_ObstacleController*> _obstacles;
};

}  // namespace zv::dodge
