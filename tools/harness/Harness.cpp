/*
 * Drives an Application frame by frame on a headless platform that is made on first use and kept
 * from one boot to the next. Boot ends any running application, loads the settings and builds a
 * new one; frames then go through StepFrame, which advances the fake clock, runs the frame and
 * waits for the worker. Input is pushed to the window as events, so it has no effect until a frame
 * runs. _fingers remembers which fingers are down and where, and log lines are gathered over the
 * harness's whole life.
 */
#include "tools/harness/Harness.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <thread>

#include "engine/animation/Routine.h"
#include "engine/animation/Tween.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"

namespace zv {

using platform::Folder;
using EventType = platform::WindowEvent::Type;

// The listener holds a pointer to this harness. _logLines is declared before _logListener, so the
// vector exists before a line can arrive.
Harness::Harness(HarnessOptions initialOptions)
    : options(std::move(initialOptions)),
      _logListener(Log::Written().Add([this](const LogLine& line) { _logLines.push_back(line); })) {}

// Quits while the listener is still attached, so lines logged during shutdown are kept, then
// detaches it before the members it writes to are destroyed.
Harness::~Harness() {
  Quit();
  Log::Written().Remove(_logListener);
}

// Restart passes _setup itself; taking the parameter by value copies it before the member is
// overwritten. A seed already in the setup is replaced by the one in options. Settings are loaded
// before the application is constructed, so its constructor runs with them in place.
void Harness::Boot(ApplicationSetup setup) {
  Quit();
  _setup = std::move(setup);
  _setup.seed = options.seed;
  LoadSettings();
  _application = std::make_unique<Application>(Platform(), _setup);
}

void Harness::LoadSettings() {
  if (options.remoteValuesJson.empty()) return Settings::Load(options.settingsJson);
  constexpr const char* kFile = "remoteValues.json";
  WriteData(kFile, options.remoteValuesJson);
  // Malformed JSON throws here, before an application exists. A "remoteConfig" already in the
  // settings is overwritten by the path of the file just written.
  auto settings = nlohmann::json::parse(options.settingsJson);
  settings["remoteConfig"] = std::filesystem::absolute(DataPath(kFile)).string();
  Settings::Load(settings.dump());
}

// Does nothing without an application, so Boot and the destructor can call it freely. The
// application is destroyed before the platform is relaunched, and the fingers are forgotten so
// that the next run can put the same ones down again.
void Harness::Quit() {
  if (!_application) return;
  _application.reset();
  _fingers.clear();
  _platform->Relaunch();
}

void Harness::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) StepFrame(kFrameSeconds);
}

// Rounds to whole frames: 0.5 s gives 30, while 0.008 s is 0.48 of a frame and gives none.
void Harness::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

// Tests the condition before each frame and once after the last. Ten seconds allow 600 frames and
// 601 tests; zero seconds test once without stepping.
bool Harness::StepUntil(const std::function<bool()>& condition, double seconds) {
  for (long framesLeft = std::lround(seconds / kFrameSeconds); !condition(); --framesLeft) {
    if (framesLeft <= 0) return false;
    Step();
  }
  return true;
}

// The clock advances before the frame runs. With a frameMeter set, `draw` is ignored, because
// MeasureFrame draws by itself.
void Harness::StepFrame(double seconds, bool draw) {
  if (!_application) throw std::logic_error("no application is running; call Boot first");
  _platform->Advance(seconds);
  if (frameMeter) return MeasureFrame(seconds);
  _application->RunFrame(static_cast<float>(seconds), draw);
  _platform->WaitForWorker();
}

void Harness::MeasureFrame(double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  FrameCost cost;
  // Discards waiting gathered before this frame, so that the next call returns this frame's share
  // alone.
  _platform->TakePollWait();
  auto start = Clock::now();
  double work = Time::ThreadTime();
  _application->RunFrame(static_cast<float>(seconds), false);
  // The headless platform finishes, within the frame, jobs that a touch queued; a device runs them alongside.
  const double pollWait = _platform->TakePollWait();
  // Waiting inside the frame is moved from the update to the worker: 10 ms with 3 ms of waiting
  // count as 7 ms of update, and the 3 ms are added to `worker` below.
  cost.update = since(start) - pollWait;
  cost.updateWork = Time::ThreadTime() - work;
  start = Clock::now();
  work = Time::ThreadTime();
  Graphics::CountDeviceWork(true);
  Graphics::DrawFrame();
  Graphics::CountDeviceWork(false);
  cost.draw = since(start);
  cost.drawWork = Time::ThreadTime() - work;
  start = Clock::now();
  Graphics::Finish();
  cost.finish = since(start);
  cost.deviceWork = Graphics::DeviceSeconds();
  cost.drawCalls = Graphics::DrawCalls();
  cost.vertices = Graphics::Vertices();
  start = Clock::now();
  _platform->WaitForWorker();
  cost.worker = since(start) + pollWait;
  frameMeter(cost);
}

// The body runs before the test, so one frame runs even if no request is open on entry. The sleep
// lets real time pass between frames of zero length.
void Harness::AwaitWebRequests() {
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    StepFrame(0);
  } while (_platform->GetNetwork().Https().HasOpenRequests());
}

void Harness::Down(Vec2 position, int finger) {
  // emplace refuses a finger that is already there, so a second press throws before an event is
  // pushed.
  if (!_fingers.emplace(finger, position).second) throw std::logic_error(fmt::format("finger {} is down", finger));
  Touch(EventType::TouchDown, finger, position);
}

void Harness::Move(Vec2 position, int finger) { Touch(EventType::TouchMove, finger, position); }

void Harness::Up(int finger) {
  const auto found = _fingers.find(finger);
  // A lift happens where the finger was last. For a finger that is not down the zero is never
  // used, since Touch throws first; the entry is erased afterwards because Touch needs it.
  Touch(EventType::TouchUp, finger, found == _fingers.end() ? Vec2(0) : found->second);
  _fingers.erase(finger);
}

void Harness::Touch(EventType type, int finger, Vec2 position) {
  if (!_fingers.contains(finger)) throw std::logic_error(fmt::format("finger {} is not down", finger));
  _fingers[finger] = position;
  const Vec2 pixels = Screen::ToPixels(position);
  Platform().GetWindow().Push({type, finger, pixels.x, pixels.y});
}

void Harness::Tap(Vec2 position) { Drag({position}); }

void Harness::Type(std::string_view text) {
  Platform().GetWindow().Push({.type = EventType::Typed, .text = std::string(text)});
}

void Harness::PressKey(platform::EditKey key) {
  Platform().GetWindow().Push({.type = EventType::KeyPressed, .key = key});
}

// An empty list throws at at(0), before a touch is sent. One point takes two frames, three points
// take four.
void Harness::Drag(const std::vector<Vec2>& points) {
  Down(points.at(0));
  Step();
  for (size_t i = 1; i < points.size(); ++i) {
    Move(points[i]);
    Step();
  }
  Up();
  Step();
}

// The focus goes before the pause, and Resume mirrors the order. The frame of zero length delivers
// both events without moving the clock.
void Harness::Pause() {
  Platform().GetWindow().Push({EventType::FocusLost});
  Platform().GetWindow().Push({EventType::Paused});
  StepFrame(0);
}

void Harness::Resume() {
  Platform().GetWindow().Push({EventType::Resumed});
  Platform().GetWindow().Push({EventType::FocusGained});
  StepFrame(0);
}

platform::HeadlessPlatform& Harness::Platform() {
  if (!_platform) {
    // The temporary folder is declared before _platform, so it is destroyed after it and the
    // platform's files stay in place until the platform is gone.
    const std::string data = options.dataDir.empty() ? _temporaryFolder.emplace().Path() : options.dataDir;
    const platform::FolderPaths folders{.assets = platform::FindAssetsFolder(),
                                        .data = data,
                                        .state = data,
                                        .temporary = data + "/cache",
                                        .settings = options.settingsDir.empty() ? data : options.settingsDir};
    _platform = std::make_unique<platform::HeadlessPlatform>(folders, options.window, options.now);
  }
  return *_platform;
}

std::string Harness::DataPath(std::string_view name) { return Platform().GetFiles().PathOf(Folder::Data, name); }

std::optional<std::string> Harness::ReadData(std::string_view name) {
  // Lets queued jobs finish first, so that a save still on its way is in the file when it is read.
  Platform().WaitForWorker();
  return Platform().GetFiles().Read(Folder::Data, name);
}

void Harness::WriteData(std::string_view name, std::string_view bytes) {
  // A job still queued could otherwise write the same file afterwards and undo this.
  Platform().WaitForWorker();
  Platform().GetFiles().Replace(Folder::Data, name, bytes);
}

// Matches any part of the message, case included; an empty text counts every line of the type.
int Harness::CountLog(LogType type, std::string_view text) const {
  return static_cast<int>(std::count_if(_logLines.begin(), _logLines.end(), [&](const LogLine& line) {
    return line.type == type && line.message.find(text) != std::string::npos;
  }));
}

Harness::Stats Harness::GetStats() const {
  return {Scene::ObjectCount(), Tween::ActiveCount(), Routine::ActiveCount(), ListenerList::SubscriptionCount()};
}

}  // namespace zv
