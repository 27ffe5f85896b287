#pragma once

#include <string>
#include <vector>

#include "tools/harness/Harness.h"

namespace zv::bench {

/// The frames measured in one scene, and what they cost.
class SceneCost {
 public:
  explicit SceneCost(std::string name) : _name(std::move(name)) {}

  void Add(const Harness::FrameCost& frame);
  /// Counts a frame of the swap into or out of the scene.
  void AddSwap(const Harness::FrameCost& frame);

  const std::string& Name() const { return _name; }
  int Frames() const { return static_cast<int>(_cpu.size()); }
  // In milliseconds. The game's own work is the main thread's processor time, less what the device does to draw the
  // triangles it is given (on a software device its vertex work and binning) and the wait for the picture.
  double CpuP99() const { return Percentile(_cpu, 0.99); }
  double DeviceP99() const { return Percentile(_device, 0.99); }
  double FrameP99() const { return Percentile(_frame, 0.99); }
  double FinishP99() const { return Percentile(_finish, 0.99); }
  double UpdateP99() const { return Percentile(_update, 0.99); }
  /// The longest frame of the swaps.
  double LongestSwap() const { return _longestSwap; }
  /// The worker's jobs that the swaps queued, such as decoding the art of the first frame, in all. On a device they
  /// run beside the frames, while the scene before stays up.
  double SwapWorker() const { return _swapWorker; }
  int MostDrawCalls() const { return _mostDrawCalls; }
  int MostVertices() const { return _mostVertices; }

  /// The value below which that share of the samples lies, by the nearest rank; 0 when there are none.
  static double Percentile(std::vector<double> samples, double share);

 private:
  std::string _name;
  std::vector<double> _update, _cpu, _device, _finish, _frame;
  double _longestSwap = 0;
  double _swapWorker = 0;
  int _mostDrawCalls = 0;
  int _mostVertices = 0;
};

}  // namespace zv::bench
