#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/harness/TemporaryFolder.h"

namespace zv {

class GameObject;

struct HarnessOptions {
  // Read at each Boot.
  std::string settingsJson = "{}";
  /// When not empty, the remote configuration to fetch: `options.remoteValuesJson = R"({"LevelOrder": "A"})";`
  std::string remoteValuesJson;
  uint64_t seed = 1;

  // Read once, at the first Boot or the first use of the platform.
  std::string dataDir;      ///< Saves and log; a fresh temporary folder when empty.
  std::string settingsDir;  ///< Where relative paths in the settings start; the data folder when empty.
  DateTime now = std::chrono::sys_days(std::chrono::year(2026) / 1 / 31) + std::chrono::hours(9);
  platform::WindowMetrics window{.width = 540, .height = 960};
};

/// Runs an application on the headless platform and plays it like a player, one frame of fake time after another.
class Harness {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  struct Stats {
    int objects = 0;
    int tweens = 0;
    int routines = 0;
    int subscriptions = 0;

    bool operator==(const Stats&) const = default;
  };

  /// What one frame took, in seconds of real time.
  struct FrameCost {
    double update = 0;  ///< All of the frame but drawing.
    double draw = 0;    ///< Issuing the drawing to the graphics device.
    double finish = 0;  ///< Waiting for the device to finish the picture.
    /// The main thread's processor time for the update and for issuing the drawing, which leaves out what other
    /// programs take, and the part of the latter that the device's own calls took.
    double updateWork = 0;
    double drawWork = 0;
    double deviceWork = 0;
    /// Waiting, after the frame or within it, for the worker's jobs that it queued, which a device runs beside the
    /// frames that follow.
    double worker = 0;
    int drawCalls = 0;
    int vertices = 0;
  };

  explicit Harness(HarnessOptions initialOptions = {});
  ~Harness();

  /// Starts an application, in place of any that is running. No frame has run when it returns.
  void Boot(ApplicationSetup setup = {});
  /// Ends the application as closing its window does.
  void Quit();
  /// Quits, if need be, and boots the same setup on the same data folder.
  void Restart() { Boot(_setup); }

  /// Runs frames without drawing. The background jobs that they queued have run when it returns.
  void Step(int frames = 1);
  void StepSeconds(double seconds);
  /// Steps until `condition` holds, and returns false if it still does not after `seconds`.
  bool StepUntil(const std::function<bool()>& condition, double seconds = 10);
  /// Runs a single frame of any length.
  void StepFrame(double seconds, bool draw = false);
  /// Waits in real time, with the fake clock stopped, until all open HTTPS requests have ended and been delivered.
  void AwaitWebRequests();

  // Touches, in screen units, that arrive in the next frame.
  void Down(Vec2 position, int finger = 0);
  void Move(Vec2 position, int finger = 0);
  void Up(int finger = 0);
  /// A press and a lift, a frame each.
  void Tap(Vec2 position);
  /// Letters and editing keys for the text field that holds the keyboard, in the next frame.
  void Type(std::string_view text);
  void PressKey(platform::EditKey key);
  /// Comes down on the first point, moves through the others and lifts, a frame each.
  void Drag(const std::vector<Vec2>& points);

  // Objects are named by their name or the end of their path, such as "Hub/RetryButton". Only those count that are
  // active and not scaled to nothing.
  /// The first such object, or null.
  GameObject* Find(std::string_view name) const;
  /// As Find, but throws when there is none.
  GameObject& Get(std::string_view name) const;
  /// The object's centre in screen units, for a world object too.
  Vec2 ScreenPosition(const GameObject& object) const;
  /// Whether a touch at the centre of a button of this name would press it now.
  bool IsPressable(std::string_view name) const;
  /// Steps until the button is pressable, then taps it. Throws when it does not become so.
  void Press(std::string_view name);
  /// The first text on or below the object.
  std::string TextOf(std::string_view name) const;
  /// Whether any text that is not faded out contains `text`.
  bool Shows(std::string_view text) const;
  /// Draws the current frame to a PNG file and returns the number of draw calls.
  int Shot(const std::string& file) const;

  /// Sends the application to the background: it loses the focus and pauses, in a frame that takes no time.
  void Pause();
  void Resume();
  /// Lets time pass between two frames, as it does in the background or between two runs.
  void SkipTime(std::chrono::duration<double> time) { Platform().Advance(time.count()); }

  /// The window, the clock, and what the device and the network recorded. Usable before Boot.
  platform::HeadlessPlatform& Platform();
  std::string DataPath(std::string_view name);
  std::optional<std::string> ReadData(std::string_view name);
  void WriteData(std::string_view name, std::string_view bytes);

  /// All lines since the harness was made.
  const std::vector<LogLine>& LogLines() const { return _logLines; }
  int CountLog(LogType type, std::string_view text) const;
  Stats GetStats() const;

  HarnessOptions options;
  /// When set, every frame is drawn, waited for and measured, and this hears what it cost.
  std::function<void(const FrameCost&)> frameMeter;

 private:
  void LoadSettings();
  void MeasureFrame(double seconds);
  void Touch(platform::WindowEvent::Type type, int finger, Vec2 position);

  std::optional<TemporaryFolder> _temporaryFolder;
  std::unique_ptr<platform::HeadlessPlatform> _platform;
  ApplicationSetup _setup;
  std::unique_ptr<Application> _application;
  std::map<int, Vec2> _fingers;
  std::vector<LogLine> _logLines;
  ListenerId _logListener;
};

}  // namespace zv
