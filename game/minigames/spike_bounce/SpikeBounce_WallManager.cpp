/*
 * Moves spikes between the retracted list and the open one; the shuffle makes taking from the back
 * a random pick.
 */
#include "game/minigames/spike_bounce/SpikeBounce_WallManager.h"

#include "engine/core/Random.h"

namespace zv::spike_bounce {

void SpikeBounce_WallManager::OpenSpikes(int openCount) {
  const int retracted = static_cast<int>(_spikeList.size());
  // With 7 retracted, asking for 7 or more puts out 5.
  if (openCount >= retracted) openCount = retracted - 2;
  Random::Shuffle(_spikeList);
  for (int i = 0; i < openCount; ++i) {
    _openSpikes.push_back(_spikeList.back());
    _spikeList.pop_back();
    _openSpikes.back()->ShowSpike();
  }
}

void SpikeBounce_WallManager::CloseSpikes() {
  for (SpikeBounce_Spike* spike : std::exchange(_openSpikes, {})) {
    _spikeList.push_back(spike);
    spike->HideSpike();
  }
}

}  // namespace zv::spike_bounce
