#pragma once

#include "game/framework/data/GameDataManager.h"
#include "tests/game/GameTest.h"

namespace zv {

/// A test of the whole game in which house ads are watched.
class RewardTest : public GameTest {
 protected:
  /// Gives the first rewarded ad, or the next, its time to load.
  void AwaitAd() { StepSeconds(2); }

  /// Closes the rewarded ad that is opening, after or before it has paid.
  void WatchAd(bool toTheEnd = true) {
    ASSERT_TRUE(StepUntil([this] { return Find("CloseAdButton") != nullptr; }));
    if (toTheEnd) StepSeconds(3.5);
    Press("CloseAdButton");
    ASSERT_TRUE(StepUntil([this] { return !Find("CloseAdButton"); }));
    Step(5);
  }

  static int Money() { return GameDataManager::Score(); }
};

}  // namespace zv
