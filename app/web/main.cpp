#include "app/Boot.h"
#include "app/LogFile.h"
#include "engine/storage/Settings.h"
#include "platform/web/WebPlatform.h"

namespace zv {
namespace {

/// Settings that cannot be used leave every setting at its default, which calls no host.
void LoadSettings(platform::Files& files) {
  try {
    Settings::Load(files.ReadPath("settings.json").value_or("{}"));
  } catch (const std::runtime_error& error) {
    Settings::Load("{}");
    Log::Error("The settings.json beside this page cannot be used ({}); playing without it", error.what());
  }
}

/// One run of the game in a page.
class Session {
 public:
  Session() {
    LoadSettings(_web.GetFiles());
    ApplicationSetup setup = MakeGameSetup();
    setup.seed = static_cast<uint64_t>(_launcher["seed"].as<double>());
    Log::Info("Zelvantra {}, seed {}", setup.version, setup.seed);
    _application.emplace(_web, std::move(setup));
    _web.RunFrames([this](float seconds) { return RunFrame(seconds); });
  }

 private:
  bool RunFrame(float seconds) {
    _application->RunFrame(seconds, true);
    if (!std::exchange(_hasDrawn, true)) _launcher.call<void>("onFirstFrame");
    if (!_application->WantsToQuit()) return true;
    _application.reset();
    _launcher.call<void>("onQuit");
    return false;
  }

  emscripten::val _launcher = platform::PagePart("launcher");
  platform::WebPlatform _web;
  LogFile _log{_web, _launcher["isVerbose"].as<bool>()};
  std::optional<Application> _application;
  bool _hasDrawn = false;
};

}  // namespace
}  // namespace zv

int main() {
  try {
    static zv::Session session;  // The frames come after main has returned.
  } catch (const std::exception& error) {
    zv::platform::PagePart("launcher").call<void>("onFailure", std::string(error.what()));
  }
}
