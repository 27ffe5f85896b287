#pragma once

#include "sdk/Startup.h"
#include "sdk/core/TembrixSDK.h"
#include "tests/support/AppTest.h"

namespace zv::sdk {

/// A test of the SDK with no game around it. Set `options` and write any files, then boot.
class SdkTest : public AppTest {
 protected:
  /// Boots the whole SDK. `first` runs ahead of its hooks: the place to install scripted providers and listeners.
  void BootSdk(std::function<void()> first = [] {}) { BootWith(AddSdkHooks, std::move(first)); }
  /// Boots the core alone, with no provider behind the facade.
  void BootCore(std::function<void()> first = [] {}) { BootWith(AddSdkCoreHooks, std::move(first)); }

  void BootWith(void (*addHooks)(std::vector<StartHook>&), std::function<void()> first) {
    ApplicationSetup setup{.version = "1.2.3", .hooks = {{StartPhase::Registration, std::move(first)}}};
    addHooks(setup.hooks);
    Boot(std::move(setup));
  }
};

/// An SdkTest that starts with the core running.
class SdkCoreTest : public SdkTest {
 protected:
  SdkCoreTest() { BootCore(); }
};

}  // namespace zv::sdk
