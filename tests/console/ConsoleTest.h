#pragma once

#include <string>
#include <vector>

#include "console/Startup.h"
#include "console/core/InGameConsole.h"
#include "console/core/Sha256.h"
#include "console/view/InGameConsoleViewManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/AppTest.h"

namespace zv::console {

/// An empty game with the console, on a device whose id is scripted, against an allow-list that holds one id.
class ConsoleTest : public AppTest {
 public:
  static constexpr const char* kAllowedId = "3f2b7c1e-allowed-test-device";

  /// Boots with the device's id; `hooks` run at registration, before the console's own.
  void BootConsole(std::string deviceId, std::vector<std::function<void()>> hooks = {},
                   std::optional<std::string> config = AllowList({kAllowedId})) {
    Platform().GetDevice().advertisingId = std::move(deviceId);
    ApplicationSetup setup;
    if (config) {
      setup.hooks.push_back(
          {StartPhase::Registration, [config] { Assets::Register(InGameConsole::kConfigAddress, *config); }});
    }
    for (auto& hook : hooks) setup.hooks.push_back({StartPhase::Registration, std::move(hook)});
    AddConsoleHooks(setup.hooks);
    Boot(setup);
    Step(3);
  }

  static std::string AllowList(const std::vector<std::string>& ids) {
    std::string digests;
    for (const std::string& id : ids) digests += (digests.empty() ? "\"" : ", \"") + Sha256(id) + "\"";
    return "{\"_hashedIDFAs\": [" + digests + "]}";
  }

  /// Holds a finger still on the switching corner long enough to switch panels.
  void HoldSwitch() {
    Down(Corner());
    StepSeconds(0.5);
    Up();
    Step(2);
  }

  static Vec2 Corner() { return {60, Screen::Height() - 60}; }

  static InGameConsoleView& View() { return *InGameConsoleViewManager::View(); }

  /// The texts on or below `object`, in tree order.
  static std::vector<std::string> TextsIn(const GameObject& object) {
    std::vector<std::string> texts;
    for (const Text* text : object.GetAllInChildren<Text>()) texts.push_back(text->GetText());
    return texts;
  }
};

}  // namespace zv::console
