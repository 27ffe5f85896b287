/*
 * Keeps the started routines in one list and resumes those whose wait is over, in separate passes
 * after the update, after a physics step and at the end of the frame. Start runs a routine to its
 * first wait, where Wait::await_suspend records the wait and the frame to go on with. Resume
 * drives calls between routines in a loop, and an exception passes from callee to caller through
 * await_resume.
 */
#include "engine/animation/Routine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zv {

/// A started routine with the wait that its innermost call is in. Stopping it only marks it: its frames are freed
/// between routines, never under one that is still executing.
struct RunningRoutine : Trackable {
  RunningRoutine(Lifetime owner, Routine routine) : owner(owner), outermost(std::move(routine)) {}

  bool IsRunning() const { return IsAlive() && owner.IsAlive(); }
  void Stop() { Expire(); }
  void Resume();
  bool IsWaitOver();

  // Set while Resume runs. The await_suspend functions find their routine through it, so these
  // awaits work only inside a started routine.
  static inline RunningRoutine* executing = nullptr;

  Lifetime owner;
  Routine outermost;
  /// The call to go on with. A call or a return names it and suspends, and Resume makes the jump: handing over
  /// directly would take a tail call, which WebAssembly lacks.
  coro::coroutine_handle<> next;
  // Must be declared after outermost, whose frame it reads: members are initialised in order of
  // declaration.
  coro::coroutine_handle<> innermost = outermost._frame;
  Wait wait = Wait::NextFrame();
  int64_t waitFrame = 0;
};

namespace {

constexpr float kTimeTolerance = 1e-5f;

AppLocal<std::vector<std::unique_ptr<RunningRoutine>>> routines;

template <class IsDue>
void ResumeDue(IsDue isDue) {
  // Routines started during the pass are left for a later one. They may move the vector's storage,
  // but the unique_ptr keeps each routine in place.
  for (size_t i = 0, count = routines->size(); i < count; ++i) {
    RunningRoutine& routine = *(*routines)[i];
    try {
      // The second look is for a condition that stops its own routine.
      if (routine.IsRunning() && isDue(routine) && routine.IsRunning()) routine.Resume();
    } catch (...) {
      Log::CurrentException();
      routine.Stop();
    }
  }
  std::erase_if(*routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace

void RunningRoutine::Resume() {
  // A routine may call Start, so Resume can nest and has to put the outer routine back.
  RunningRoutine* const outer = std::exchange(executing, this);
  // If A awaits B, A's resume returns with next set to B. When B waits, next stays null and the
  // loop ends with innermost at B; when B returns, next is A.
  for (next = innermost; next;) std::exchange(next, nullptr).resume();
  executing = outer;
  if (!outermost._frame.done()) return;
  Stop();
  Guarded([this] { outermost.await_resume(); });
}

bool RunningRoutine::IsWaitOver() {
  // The frame in which a wait began does not count: Seconds(1) at 0.25 a frame ends in the fourth
  // frame after it.
  if (waitFrame == Time::FrameCount()) return false;
  switch (wait._kind) {
    case Wait::Kind::Frame:
      return !wait._condition || wait._condition();
    case Wait::Kind::Scaled:
      return (wait._seconds -= Time::Delta()) < kTimeTolerance;
    case Wait::Kind::Unscaled:
      return (wait._seconds -= Time::UnscaledDelta()) < kTimeTolerance;
    default:
      return false;
  }
}

Wait Wait::Until(std::function<bool()> condition) {
  Wait wait = NextFrame();
  wait._condition = std::move(condition);
  return wait;
}

void Wait::await_suspend(coro::coroutine_handle<> routine) {
  RunningRoutine& running = *RunningRoutine::executing;
  running.innermost = routine;
  running.wait = std::move(*this);
  running.waitFrame = Time::FrameCount();
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : _routine(routine) {}

bool RoutineHandle::IsRunning() const { return _routine && _routine->IsRunning(); }

void RoutineHandle::Stop() const {
  if (_routine) _routine->Stop();
}

RoutineHandle Routine::Start(const Trackable& owner, Routine routine) {
  auto& running = *routines->emplace_back(std::make_unique<RunningRoutine>(owner.GetLifetime(), std::move(routine)));
  if (running.IsRunning()) running.Resume();
  return RoutineHandle(running);
}

void Routine::StopAll(const Trackable& owner) {
  for (const auto& routine : *routines) {
    if (routine->owner == owner.GetLifetime()) routine->Stop();
  }
}

int Routine::ActiveCount() {
  return static_cast<int>(
      std::count_if(routines->begin(), routines->end(), [](const auto& routine) { return routine->IsRunning(); }));
}

Routine::~Routine() {
  // A moved-from Routine has no frame. A call awaited as a temporary lives in its caller's frame,
  // so destroying the outermost frees it too.
  if (_frame) _frame.destroy();
}

void Routine::await_suspend(coro::coroutine_handle<> caller) {
  _frame.promise().caller = caller;
  RunningRoutine::executing->next = _frame;
}

void Routine::await_resume() const {
  if (_frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

void Routine::promise_type::ReturnToCaller::await_suspend(coro::coroutine_handle<promise_type> ended) noexcept {
  RunningRoutine& running = *RunningRoutine::executing;
  // Without this test, a routine stopped during an inner call would go on in the caller once that
  // call returned.
  if (running.IsRunning()) running.next = ended.promise().caller;
}

void Routine::ResumeAfterUpdate() {
  ResumeDue([](RunningRoutine& routine) { return routine.IsWaitOver(); });
}

void Routine::ResumeAfterPhysicsStep() {
  // Does not look at waitFrame, so such a wait can end in the frame it began.
  ResumeDue([](const RunningRoutine& routine) { return routine.wait._kind == Wait::Kind::Physics; });
}

void Routine::ResumeAtEndOfFrame() {
  ResumeDue([](const RunningRoutine& routine) { return routine.wait._kind == Wait::Kind::FrameEnd; });
}

}  // namespace zv
