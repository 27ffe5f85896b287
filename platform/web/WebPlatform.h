#pragma once

#include "platform/Platform.h"
#include "platform/web/JobQueue.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebFiles.h"
#include "platform/web/WebNetwork.h"
#include "platform/web/WebWindow.h"

namespace zv::platform {

/// A browser's tab, with the scripts in page/ on the other side. Throws, saying what to do, when the game cannot run
/// in it.
class WebPlatform final : public Platform {
 public:
  Window& GetWindow() override { return _window; }
  Files& GetFiles() override { return _files; }
  Network& GetNetwork() override { return _network; }
  Device& GetDevice() override { return _device; }

  double Uptime() const override;
  std::chrono::sys_time<std::chrono::milliseconds> UtcNow() const override;
  std::chrono::minutes UtcOffset() const override;

  void RunInBackground(std::function<void()> work, std::function<void()> done) override;
  void Poll() override;
  void FinishBackgroundWork() override;

  /// Returns at once, and from then on calls `frame` with the seconds since the last one, until it answers false.
  /// A hidden page gets no frames but one at the moment of hiding, in which to pause and save. The platform must
  /// outlive the page.
  void RunFrames(std::function<bool(float)> frame);

 private:
  void OnDisplayRefresh(double now);
  void OnHidden();
  void RunFrame(double now);

  WebWindow _window;
  WebFiles _files;
  WebNetwork _network;
  WebDevice _device{_files};
  JobQueue _jobs;
  std::function<bool(float)> _frame;
  double _lastFrameAt = 0;
  bool _wasHidden = false;  ///< The time away is no part of the next frame.
};

}  // namespace zv::platform
