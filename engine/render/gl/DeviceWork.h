#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"

namespace zv {

/// Counts the processor time of the calls made while it lives as the device's own work, to tell apart what drawing a
/// frame costs the game and what it costs the device. On a software device, clearing and drawing triangles is where it
/// bins and shades. It counts only while asked to, as reading a thread's clock is a call to the system.
class DeviceWork {
 public:
  static inline AppLocal<bool> IsCounting;
  /// Spent in such calls since it was last set to 0.
  static inline AppLocal<double> Seconds;

  DeviceWork() : _start(*IsCounting ? Time::ThreadTime() : 0) {}
  ~DeviceWork() {
    if (*IsCounting) *Seconds += Time::ThreadTime() - _start;
  }
  DeviceWork(const DeviceWork&) = delete;
  DeviceWork& operator=(const DeviceWork&) = delete;

 private:
  double _start;
};

}  // namespace zv
