#pragma once

namespace zv::sdk {

/// Turns the engine's pause notifications into events::kOnBackground and events::kOnForeground, which alternate.
class TembrixBackgroundTracking {
 public:
  static void Initialize();
};

}  // namespace zv::sdk
