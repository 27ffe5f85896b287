#pragma once

#include <string>

namespace zv::sdk::DeveloperOverlays {

inline constexpr const char* kRestartNotice = "__PleaseRestartApp";
inline constexpr const char* kFpsCounter = "FPS Counter";
inline constexpr const char* kTimeScaleDrawer = "TimeScaleDrawer";
inline constexpr const char* kEventsWindow = "Events Window";

/// Covers the screen, for the rest of the run, with "Please Re-Open The App".
void ShowRestartNotice();
/// The frame rate, averaged over ten frames of real time, in a box at the top right; a second call takes it away.
void ToggleFPSCounter();
bool IsFPSCounterOn();
/// The game's time scale in a box under the frame rate's, for the rest of the run.
void ShowTimeScale();
/// Every analytics event from now on, newest first, with its parameters, a filter and controls for its look.
void ShowAnalyticEvents();
bool IsAnalyticsOpen();

}  // namespace zv::sdk::DeveloperOverlays
