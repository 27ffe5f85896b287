/*
 * Starts a level's obstacles together and raises SequnceEnded after the sequence time, through a
 * delayed call on the level's own object.
 */
#include "game/minigames/dodge/Dodge_LevelBase.h"

#include "engine/animation/Tween.h"
#include "engine/scene/GameObject.h"

namespace zv::dodge {

void Dodge_LevelBase::StartLevel() {
  Tween::Cancel(Object());
  for (Dodge_ObstacleController* obstacle : _obstacles) obstacle->Initialize();
  Tween::DelayedCall(Object(), static_cast<float>(_sequenceTime), [this] { EndLevel(); });
}

void Dodge_LevelBase::EndLevel() { SequnceEnded.Raise(); }

void Dodge_LevelBase::EndLevelInstant() {
  // With the delayed call gone, a level that was ended early cannot ask for the next one.
  Tween::Cancel(Object());
  for (Dodge_ObstacleController* obstacle : _obstacles) obstacle->DestoryThis();
}

}  // namespace zv::dodge
