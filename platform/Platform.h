#pragma once

#include <chrono>
#include <functional>

namespace zv::platform {

class Device;
class Files;
class Network;
class Window;

/// The only way to the operating system. Each folder beside this file is one implementation.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual Window& GetWindow() = 0;
  virtual Files& GetFiles() = 0;
  virtual Network& GetNetwork() = 0;
  virtual Device& GetDevice() = 0;

  /// Seconds since the program started; never runs backwards.
  virtual double Uptime() const = 0;
  virtual std::chrono::sys_time<std::chrono::milliseconds> UtcNow() const = 0;
  /// What to add to UTC to get the time on the player's wall.
  virtual std::chrono::minutes UtcOffset() const = 0;

  /// Queues `work` for the worker, which runs jobs one at a time in the order given; `done` follows in a later Poll.
  virtual void RunInBackground(std::function<void()> work, std::function<void()> done) = 0;
  /// Runs the completions of finished jobs and web requests. Called once a frame, on the main thread.
  virtual void Poll() = 0;
  /// Waits for the queued jobs and abandons open web requests. None of their completions runs afterwards.
  virtual void FinishBackgroundWork() = 0;
};

}  // namespace zv::platform
