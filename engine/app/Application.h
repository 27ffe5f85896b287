#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/Window.h"

namespace zv {

/// When a start-up hook runs, in order.
enum class StartPhase { Registration, AfterCodeLoaded, BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

struct StartHook {
  StartPhase phase;
  std::function<void()> run;
};

/// What the application is made of.
struct ApplicationSetup {
  std::string version = "0.0.0";
  uint64_t seed = 0;
  /// Run by phase, and within a phase in the order listed.
  std::vector<StartHook> hooks;
  /// Runs between BeforeSceneLoad and AfterSceneLoad.
  std::function<void()> buildScene;
};

/// One run of the program on one platform. It owns the scene and the state behind every static facade; there is one
/// at a time. Constructing it starts up, and destroying it quits.
class Application {
 public:
  Application(platform::Platform& platform, ApplicationSetup setup);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application& Current();
  static platform::Platform& Platform() { return Current()._platform; }
  static const std::string& Version() { return Current()._setup.version; }

  /// Runs one frame that took `seconds` of real time. While paused it only looks for events and finished jobs.
  void RunFrame(float seconds, bool draw);

  bool IsPaused() const { return _isPaused; }
  bool WantsToQuit() const { return _wantsToQuit; }
  void RequestQuit() { _wantsToQuit = true; }

 private:
  void RunHooks(StartPhase phase);
  void TakeWindowEvents();
  void RouteTouches();
  void SetFocus(bool hasFocus);
  void SetPaused(bool isPaused);

  platform::Platform& _platform;
  ApplicationSetup _setup;
  std::vector<platform::WindowEvent> _events;
  bool _hasFocus = true;
  bool _isPaused = false;
  bool _wantsToQuit = false;
};

}  // namespace zv
