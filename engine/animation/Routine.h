#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

#if __has_include(<coroutine>)
#include <coroutine>
namespace zv {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace zv {
namespace coro = std::experimental;
}
#endif

namespace zv {

struct RunningRoutine;

/// What a routine can `co_await`, besides another routine. Each but EndOfFrame and PhysicsStep ends no sooner than
/// in the next frame.
class Wait {
 public:
  static Wait NextFrame() { return Wait(Kind::Frame); }
  static Wait Seconds(float seconds) { return Wait(Kind::Scaled, seconds); }
  static Wait UnscaledSeconds(float seconds) { return Wait(Kind::Unscaled, seconds); }
  /// Asks once a frame.
  static Wait Until(std::function<bool()> condition);
  /// Until the next physics step has delivered its contacts.
  static Wait PhysicsStep() { return Wait(Kind::Physics); }
  /// Until this frame has been drawn.
  static Wait EndOfFrame() { return Wait(Kind::FrameEnd); }

  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> routine);
  void await_resume() const noexcept {}

 private:
  friend class Routine;
  friend struct RunningRoutine;
  enum class Kind { Frame, Scaled, Unscaled, Physics, FrameEnd };

  explicit Wait(Kind kind, float seconds = 0) : _kind(kind), _seconds(seconds) {}

  Kind _kind;
  float _seconds;
  std::function<bool()> _condition;
};

/// Names a started routine. Once the routine has ended, Stop does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& routine);

  bool IsRunning() const;
  void Stop() const;

 private:
  Ref<RunningRoutine> _routine;
};

/// A function that waits across frames. Take parameters by value, and do not make one of a lambda that captures: the
/// captures would be gone after the first wait.
///
///     Routine Door::Swing() { Open(); co_await Wait::Seconds(1); Close(); }
///     Routine::Start(*this, Swing());
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  /// Runs `routine` up to its first wait. It goes on, active or not, until it ends, is stopped or `owner` dies.
  static RoutineHandle Start(const Trackable& owner, Routine routine);
  static void StopAll(const Trackable& owner);
  static int ActiveCount();

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  ~Routine();

  // Awaiting a routine runs it to its end.
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> caller);
  void await_resume() const;

 private:
  friend class Application;
  friend struct RunningRoutine;
  explicit Routine(coro::coroutine_handle<promise_type> frame) : _frame(frame) {}

  static void ResumeAfterUpdate();
  static void ResumeAfterPhysicsStep();
  static void ResumeAtEndOfFrame();

  coro::coroutine_handle<promise_type> _frame;
};

struct Routine::promise_type {
  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<promise_type> ended) noexcept;
    void await_resume() const noexcept {}
  };

  Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
  coro::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void return_void() const {}
  void unhandled_exception() { failure = std::current_exception(); }

  coro::coroutine_handle<> caller;
  std::exception_ptr failure;
};

}  // namespace zv
