#pragma once

namespace zv::sdk {

/// The provider over the design analytics service. It adds the game's progress, the applied configuration and the
/// country to every event.
class TembrixGAnalytics {
 public:
  static void Initialize();
};

}  // namespace zv::sdk
