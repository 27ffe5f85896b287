#pragma once

#include <chrono>
#include <cstdint>

namespace zv {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The engine's clocks, in seconds. Nothing else may tell the time, or a run could not be replayed.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kLongestStep = 1.0f / 3;

  /// The frame's step in scaled time; kPhysicsStep inside a physics step.
  static float Delta();
  static float UnscaledDelta();
  /// Scaled time since the application started, at the start of the frame.
  static float Now();
  static double UnscaledNow();
  /// Real time since the program started, read at this very moment.
  static double Realtime();
  /// The processor time that the calling thread has used, to measure work by: it stands still while the thread waits
  /// or another program runs. Real time where the system cannot tell.
  static double ThreadTime();
  static int64_t FrameCount();
  /// How far the frame lies between the last physics step and the next, from 0 to 1.
  static float PhysicsBlend();

  static float Scale();
  /// Takes effect with the next frame; 0 stops scaled time.
  static void SetScale(float scale);
  /// Stops scaled time without touching the scale, for something that covers the game and must leave it as it was.
  static void SetFrozen(bool isFrozen);

  static DateTime UtcNow();
  /// The date and time on the player's wall.
  static DateTime LocalNow();

 private:
  friend class Application;
  static void BeginFrame(float seconds);
  /// Enters the next physics step if the frame still has time for one; otherwise leaves the last.
  static bool NextPhysicsStep();
};

}  // namespace zv
