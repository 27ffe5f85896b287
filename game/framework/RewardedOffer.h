#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "sdk/core/EventData.h"

namespace zv {

/// One place in the game that gives something for a rewarded ad. Keep it as a member: when it dies, so does its wait.
///
///     _video.Show("JokerButton", [this](bool rewarded) { if (rewarded) AddJoker(); });
class RewardedOffer : public Trackable {
 public:
  /// Shows the ad, and calls `done` once with the first result: true if that is this placement's and was earned.
  /// Returns false, and never calls `done`, when no ad is ready (the player is told) or the last one is still showing.
  bool Show(std::string placement, std::function<void(bool rewarded)> done);
  bool IsWaiting() const { return static_cast<bool>(_done); }

 private:
  void OnResult(const sdk::RewardedResult& result);

  std::string _placement;
  std::function<void(bool)> _done;
};

}  // namespace zv
