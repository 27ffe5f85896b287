#include "platform/headless/HeadlessPlatform.h"

#include "platform/native/LargeBlocks.h"

namespace zv::platform {

HeadlessPlatform::HeadlessPlatform(FolderPaths folders, WindowMetrics window, Instant now)
    : _window(window), _files(std::move(folders)), _startedAt(now) {
  ReturnLargeBlocksToTheSystem();
}

HeadlessPlatform::Instant HeadlessPlatform::UtcNow() const {
  return _startedAt + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(_uptime));
}

void HeadlessPlatform::RunInBackground(std::function<void()> work, std::function<void()> done) {
  _worker.Add(std::move(work), std::move(done));
}

void HeadlessPlatform::Poll() {
  _worker.WaitUntilIdle();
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
  _startedAt = UtcNow();
  _uptime = 0;
}

}  // namespace zv::platform
