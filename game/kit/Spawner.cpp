/*
 * Keeps a rhythm by a chain of delayed calls, each of which starts the next one after its spawn.
 */
#include "game/kit/Spawner.h"

#include "engine/animation/Tween.h"

namespace zv::kit {

void Spawner::SpawnNowAndRepeat() {
  Stop();
  _spawn();
  Wait();
}

void Spawner::SpawnAfterAWait() {
  Stop();
  Wait();
}

void Spawner::Stop() { Tween::Cancel(Object()); }

void Spawner::Wait() {
  Tween::DelayedCall(Object(), _interval.seconds, [this] {
    // Raised first, so that a pace tightened in answer already shortens the next wait.
    Beat.Raise();
    _spawn();
    Wait();
  });
}

}  // namespace zv::kit
