#pragma once

namespace zv::sdk {

/// Runs the review prompt whenever the game calls TembrixSDK::ShowRateUs.
class RatingSystem {
 public:
  static void RatingSystemInit();
  /// A step that fails is logged and not tried again.
  static void Rate();
};

}  // namespace zv::sdk
