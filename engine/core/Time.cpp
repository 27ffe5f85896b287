/*
 * Keeps the application's clocks and moves them in two stages. BeginFrame adds the frame's seconds
 * to the unscaled clock and a scaled, capped share to the scaled one; NextPhysicsStep, called
 * until it returns false, then brings simulated time up behind scaled time in fixed steps. Delta
 * answers for whichever stage is running, so the same component code works in both.
 */
#include "engine/core/Time.h"

#include <time.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/AppLocal.h"

namespace zv {
namespace {

struct Clocks {
  double scaled = 0;
  double unscaled = 0;
  double simulated = 0;  // The scaled time that physics has reached.
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  bool inPhysicsStep = false;
  bool isFrozen = false;
};

AppLocal<Clocks> clocks;

}  // namespace

float Time::Delta() { return clocks->inPhysicsStep ? kPhysicsStep : clocks->delta; }
float Time::UnscaledDelta() { return clocks->unscaledDelta; }
float Time::Now() { return static_cast<float>(clocks->scaled); }
double Time::UnscaledNow() { return clocks->unscaled; }
double Time::Realtime() { return Application::Platform().Uptime(); }
double Time::ThreadTime() {
  timespec now{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

int64_t Time::FrameCount() { return clocks->frame; }

float Time::PhysicsBlend() {
  return std::clamp(static_cast<float>(clocks->scaled - clocks->simulated) / kPhysicsStep, 0.0f, 1.0f);
}

float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.0f); }
void Time::SetFrozen(bool isFrozen) { clocks->isFrozen = isFrozen; }

DateTime Time::UtcNow() { return Application::Platform().UtcNow(); }
DateTime Time::LocalNow() { return UtcNow() + Application::Platform().UtcOffset(); }

void Time::BeginFrame(float seconds) {
  ++clocks->frame;
  clocks->unscaledDelta = seconds;
  clocks->unscaled += seconds;
  // The cap bounds the physics steps that one frame can owe: a stall of 2 s at scale 1 adds only
  // 1/3 s, about 16 steps of 0.02 s, while the unscaled clock gets the full 2 s.
  clocks->delta = clocks->isFrozen ? 0 : std::min(seconds * clocks->scale, kLongestStep);
  clocks->scaled += clocks->delta;
}

bool Time::NextPhysicsStep() {
  // What is too short for a step waits for a later frame: 0.05 s owed gives two steps, then false
  // with about 0.01 s left, which PhysicsBlend reports as 0.5.
  clocks->inPhysicsStep = clocks->simulated + kPhysicsStep <= clocks->scaled;
  if (clocks->inPhysicsStep) clocks->simulated += kPhysicsStep;
  return clocks->inPhysicsStep;
}

}  // namespace zv
