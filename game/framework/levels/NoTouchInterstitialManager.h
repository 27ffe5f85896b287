#pragma once

#include "sdk/ads/no_touch/NoTouchInterstitialController.h"

namespace zv {

/// Lets the SDK's idle watch run during level sessions, if remote configuration asks for it and the player consents.
class NoTouchInterstitialManager : public Component {
 public:
  static inline Ref<NoTouchInterstitialManager> Instance;

  explicit NoTouchInterstitialManager(sdk::NoTouchInterstitialController& controller) : _controller(controller) {
    Instance = this;
  }

  /// Call it once remote configuration has been fetched.
  void Initialize();

 private:
  void RCCallback();

  sdk::NoTouchInterstitialController& _controller;
};

}  // namespace zv
