#pragma once

#include <vector>

#include "game/minigames/spike_bounce/SpikeBounce_Spike.h"

namespace zv::spike_bounce {

/// One wall and the spikes that it can put out.
class SpikeBounce_WallManager : public Component {
 public:
  explicit SpikeBounce_WallManager(std::vector<SpikeBounce_Spike*> spikes) : _spikeList(std::move(spikes)) {}

  /// Puts out spikes at random. A count that would leave no gap leaves two.
  void OpenSpikes(int openCount);
  void CloseSpikes();
  const std::vector<SpikeBounce_Spike*>& SpikesOut() const { return _openSpikes; }

 private:
  std::vector<SpikeBounce_Spike*> _spikeList;  ///< Those that are retracted.
  std::vector<SpikeBounce_Spike*> _openSpikes;
};

}  // namespace zv::spike_bounce
