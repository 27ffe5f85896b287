/*
 * Drives the game from two browser events. Each display refresh may run a frame and then some
 * queued jobs; hiding the page runs one more frame and all the jobs. Completions and web answers
 * wait until Poll is called.
 */
#include "platform/web/WebPlatform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <utility>

namespace zv::platform {
namespace {

using namespace std::chrono;

/// No further job is started once this much has gone on them in one frame.
constexpr double kJobSecondsPerFrame = 0.004;

}  // namespace

double WebPlatform::Uptime() const { return emscripten_get_now() / 1000; }

sys_time<milliseconds> WebPlatform::UtcNow() const { return floor<milliseconds>(system_clock::now()); }

minutes WebPlatform::UtcOffset() const {
  // JavaScript counts from local time to UTC: two hours ahead of UTC gives -120, hence the sign.
  return minutes(-emscripten::val::global("Date").new_().call<int>("getTimezoneOffset"));
}

void WebPlatform::RunInBackground(std::function<void()> work, std::function<void()> done) {
  _jobs.Add(std::move(work), std::move(done));
}

void WebPlatform::Poll() {
  _jobs.RunCompletions();
  _network.RunCompletions();
}

void WebPlatform::FinishBackgroundWork() {
  _jobs.Finish();
  _network.Abandon();
}

void WebPlatform::RunFrames(std::function<bool(float)> frame) {
  _frame = std::move(frame);
  _lastFrameAt = Uptime();
  emscripten_request_animation_frame_loop(
      [](double now, void* self) -> EM_BOOL {
        auto& platform = *static_cast<WebPlatform*>(self);
        platform.OnDisplayRefresh(now / 1000);
        // RunFrame clears `_frame` once the game answers false, and that ends the loop.
        return platform._frame != nullptr;
      },
      this);
  emscripten_set_visibilitychange_callback(
      this, false, [](int, const EmscriptenVisibilityChangeEvent* event, void* self) -> EM_BOOL {
        if (event->hidden) static_cast<WebPlatform*>(self)->OnHidden();
        return false;
      });
}

void WebPlatform::OnDisplayRefresh(double now) {
  if (!_window.TakeFrameTurn(now)) return;
  _window.FitToPage();
  RunFrame(now);
  const double deadline = Uptime() + kJobSecondsPerFrame;
  // The clock is read after a job, so at least one queued job runs per frame, and a long one may
  // overrun the limit.
  while (_jobs.RunOne() && Uptime() < deadline) {
  }
}

// This may be the last that the page ever runs.
void WebPlatform::OnHidden() {
  // The frame comes first, so that jobs it queues are still run below.
  RunFrame(Uptime());
  _jobs.RunAll();
  _wasHidden = true;
}

void WebPlatform::RunFrame(double now) {
  // The visibility callback stays registered after the last frame, so a call can still come.
  if (!_frame) return;
  const double elapsed = now - std::exchange(_lastFrameAt, now);
  // After 30 seconds hidden the frame gets 0, not 30. A refresh time slightly before the last
  // frame's also gives 0.
  const double seconds = std::exchange(_wasHidden, false) ? 0 : std::max(elapsed, 0.0);
  if (!_frame(static_cast<float>(seconds))) _frame = nullptr;
}

}  // namespace zv::platform
