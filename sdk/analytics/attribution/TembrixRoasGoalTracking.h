#pragma once

namespace zv::sdk {

/// Tells the attribution service when the player's estimated ad revenue first rises above each configured amount.
class TembrixRoasGoalTracking {
 public:
  static void Initialize();
};

}  // namespace zv::sdk
