/*
 * Gathers the costs of a scene's frames, turning seconds into milliseconds on the way in, and
 * picks percentiles from them on request. Add keeps a sample of each frame, while AddSwap keeps
 * just a maximum and a sum, so frames of a swap do not sway the percentiles.
 */
#include "tools/bench/SceneCost.h"

#include <algorithm>
#include <cmath>

namespace zv::bench {
namespace {

constexpr double kMilliseconds = 1000;

}  // namespace

void SceneCost::Add(const Harness::FrameCost& frame) {
  _update.push_back(frame.updateWork * kMilliseconds);
  // The draw work includes the device's share, which is taken out here: 2 ms of update and 3 ms of
  // drawing, 1 ms of it in the device, give 4 ms.
  _cpu.push_back((frame.updateWork + frame.drawWork - frame.deviceWork) * kMilliseconds);
  _device.push_back(frame.deviceWork * kMilliseconds);
  _finish.push_back(frame.finish * kMilliseconds);
  _frame.push_back((frame.update + frame.draw + frame.finish) * kMilliseconds);
  _mostDrawCalls = std::max(_mostDrawCalls, frame.drawCalls);
  _mostVertices = std::max(_mostVertices, frame.vertices);
}

void SceneCost::AddSwap(const Harness::FrameCost& frame) {
  _longestSwap = std::max(_longestSwap, (frame.update + frame.draw + frame.finish) * kMilliseconds);
  _swapWorker += frame.worker * kMilliseconds;
}

double SceneCost::Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return 0;
  // For 150 samples and a share of 0.99 the rank is ceil(148.5) = 149, which is index 148. The
  // clamp keeps a share of 0 from pointing before the first sample.
  const size_t rank = static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size())));
  const auto at = samples.begin() + static_cast<std::ptrdiff_t>(std::clamp<size_t>(rank, 1, samples.size()) - 1);
  std::nth_element(samples.begin(), at, samples.end());
  return *at;
}

}  // namespace zv::bench
