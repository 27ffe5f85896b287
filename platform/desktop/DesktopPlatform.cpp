/*
 * Supplies the wall clock, the uptime and the background jobs of the desktop. Jobs go to the
 * worker, and their completions run inside Poll, on the thread that calls it, as do those of the
 * network.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <ctime>

namespace zv::platform {

using namespace std::chrono;

double DesktopPlatform::Uptime() const { return duration<double>(steady_clock::now() - _startedAt).count(); }

sys_time<milliseconds> DesktopPlatform::UtcNow() const { return floor<milliseconds>(system_clock::now()); }

minutes DesktopPlatform::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset counts seconds east of UTC, so 19800 becomes 330 minutes.
  return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

void DesktopPlatform::RunInBackground(std::function<void()> work, std::function<void()> done) {
  _worker.Add(std::move(work), std::move(done));
}

void DesktopPlatform::Poll() {
  _worker.RunCompletions();
  _network.RunCompletions();
}

void DesktopPlatform::FinishBackgroundWork() {
  _worker.Finish();
  // Drops the transfers that have not been delivered, without calling their callbacks.
  _network.Abandon();
}

}  // namespace zv::platform
