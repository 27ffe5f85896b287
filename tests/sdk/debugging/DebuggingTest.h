#pragma once

#include "sdk/Startup.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/UserData.h"
#include "services/Services.h"
#include "tests/console/CommandsPanelDriver.h"
#include "tests/support/ScriptedAds.h"

namespace zv::sdk {

/// The whole SDK on scripted ads, consent given, with the developer console admitted and its commands panel open.
class DebuggingTest : public console::CommandsPanelDriver {
 protected:
  void SetUp() override { BootDebugging(); }

  void BootDebugging() {
    ApplicationSetup setup{.version = "1.2.3"};
    AddSdkHooks(setup.hooks);
    BootConsole(kAllowedId, {[this] {
                  ads = &services::Services::Provide<services::AdMediation>(std::make_unique<test::ScriptedAds>());
                  ads->isStalled = stallsMediation;
                }},
                AllowList({kAllowedId}), std::move(setup));
    // The consent alert is the system's, and lies over the console until it is answered.
    if (!UserData::Load("USER_CONSENT", false)) Press("ContinueButton");
    OpenCommands();
  }

  static bool HasKey(GameObject& block, std::string_view label) {
    return std::ranges::any_of(block.GetAllInChildren<Key>(),
                               [&](const Key* key) { return key->Label() && key->Label()->GetText() == label; });
  }

  void Call(std::string_view label) { TapIn(KeyIn(Block(label), "Call").Object()); }

  bool Logged(LogType type, std::string_view part) const {
    return std::ranges::any_of(LogLines(), [&](const LogLine& line) {
      return line.type == type && line.message.find(part) != std::string::npos;
    });
  }

  test::ScriptedAds* ads = nullptr;
  /// From the next boot on, the mediation never answers its start.
  bool stallsMediation = false;
};

}  // namespace zv::sdk
