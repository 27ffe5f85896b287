/*
 * Runs the platform on a clock moved by hand and makes background work repeatable by waiting for
 * the worker in each Poll.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <chrono>

#include "platform/native/LargeBlocks.h"

namespace zv::platform {

HeadlessPlatform::HeadlessPlatform(FolderPaths folders, WindowMetrics window, Instant now)
    : _window(window), _files(std::move(folders)), _startedAt(now) {
  ReturnLargeBlocksToTheSystem();
}

HeadlessPlatform::Instant HeadlessPlatform::UtcNow() const {
  // Rounding absorbs the error of added steps: ten steps of 0.1 sum to just under 1 s, which
  // truncation would turn into 999 ms.
  return _startedAt + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(_uptime));
}

void HeadlessPlatform::RunInBackground(std::function<void()> work, std::function<void()> done) {
  _worker.Add(std::move(work), std::move(done));
}

void HeadlessPlatform::Poll() {
  const auto start = std::chrono::steady_clock::now();
  _worker.WaitUntilIdle();
  _pollWait += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  _worker.RunCompletions();
  _network.RunCompletions();
}

void HeadlessPlatform::FinishBackgroundWork() {
  _worker.Finish();
  _network.Abandon();
}

void HeadlessPlatform::Relaunch() {
  FinishBackgroundWork();
  _window.Close();
  // Must come before the uptime is cleared, since UtcNow adds it; the other way round, the date
  // would jump back.
  _startedAt = UtcNow();
  _uptime = 0;
}

}  // namespace zv::platform
