#pragma once

#include <utility>

#include "platform/Platform.h"
#include "platform/headless/HeadlessNetwork.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/RecordingDevice.h"
#include "platform/native/NativeFiles.h"
#include "platform/native/Worker.h"

namespace zv::platform {

/// The platform of tests and tools: no display, no sound, and a clock that moves only when told to. A background job
/// always completes in the next Poll, so that a run repeats exactly.
class HeadlessPlatform final : public Platform {
 public:
  using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

  HeadlessPlatform(FolderPaths folders, WindowMetrics window, Instant now);

  HeadlessWindow& GetWindow() override { return _window; }
  NativeFiles& GetFiles() override { return _files; }
  HeadlessNetwork& GetNetwork() override { return _network; }
  RecordingDevice& GetDevice() override { return _device; }

  double Uptime() const override { return _uptime; }
  Instant UtcNow() const override;
  std::chrono::minutes UtcOffset() const override { return std::chrono::minutes{0}; }

  void RunInBackground(std::function<void()> work, std::function<void()> done) override;
  void Poll() override;
  void FinishBackgroundWork() override;

  /// Lets time pass on both clocks.
  void Advance(double seconds) { _uptime += seconds; }
  /// Returns once the queued jobs have run; their completions still wait for Poll.
  void WaitForWorker() { _worker.WaitUntilIdle(); }
  /// The seconds that Poll has waited for the worker since the last call: work queued earlier in the same frame,
  /// which a device runs beside the frames that follow.
  double TakePollWait() { return std::exchange(_pollWait, 0); }
  /// Stands for the end of one process and the start of the next. The date and what was recorded carry over.
  void Relaunch();

 private:
  HeadlessWindow _window;
  NativeFiles _files;
  HeadlessNetwork _network;
  RecordingDevice _device;
  Worker _worker;
  Instant _startedAt;
  double _uptime = 0;
  double _pollWait = 0;
};

}  // namespace zv::platform
