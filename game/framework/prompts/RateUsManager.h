#pragma once

namespace zv {

/// Counts the games started, and now and then asks a player who has started enough of them for a rating.
class RateUsManager {
 public:
  static int SessionCount();
  /// With false, counts a game's start. With true, at a retry, opens the rate-us overlay if its turn has come.
  static void OnLevelSessionCompleted(bool showIfPossible);
};

}  // namespace zv
