#pragma once

#include <chrono>

#include "engine/core/AppLocal.h"

namespace zv {

/// Times the calls made while it lives as the device's own work, to tell apart what drawing a frame costs the game
/// and what it costs the device. On a software device, clearing and taking triangles is where it bins and shades.
class DeviceWork {
 public:
  /// Spent in such calls since it was last set to 0.
  static inline AppLocal<double> Seconds;

  DeviceWork() = default;
  ~DeviceWork() { *Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }
  DeviceWork(const DeviceWork&) = delete;
  DeviceWork& operator=(const DeviceWork&) = delete;

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace zv
