#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"

namespace zv {

/// Counts the processor time of the calls made while it lives as the device's own work, to tell apart what drawing a
/// frame costs the game and what it costs the device. On a software device, clearing and taking triangles is where it
/// bins and shades.
class DeviceWork {
 public:
  /// Spent in such calls since it was last set to 0.
  static inline AppLocal<double> Seconds;

  DeviceWork() = default;
  ~DeviceWork() { *Seconds += Time::ThreadTime() - _start; }
  DeviceWork(const DeviceWork&) = delete;
  DeviceWork& operator=(const DeviceWork&) = delete;

 private:
  double _start = Time::ThreadTime();
};

}  // namespace zv
