#include "engine/core/AppLocal.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Immediate.h"
#include "sdk/core/Events.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/debugging/DeveloperOverlays.h"
#include "sdk/debugging/OnGUIDrawer.h"

namespace zv::sdk::DeveloperOverlays {
namespace {

constexpr Color kMagenta{1, 0, 1, 1};
constexpr Color kShade{0, 0, 0, 0.75f};
constexpr float kNoticeTextSize = 96;
constexpr float kBoxHeight = 132;
constexpr float kBoxTextSize = 100;
/// The boxes' left edge, as a share of the screen's width; they are a third of it wide.
constexpr float kBoxLeft = 0.25f * 2.5f;
constexpr int kSamplesPerAverage = 10;

struct FrameRate {
  bool isOn = false;
  ListenerId onUpdate{};
  double sum = 0;
  int samples = 0;
  double average = 0;
};
AppLocal<FrameRate> frameRate;

/// The n-th box down from the top of the safe area, at the right.
Bounds2D StatusBox(int index) {
  const float top = Screen::SafeArea().max.y - kBoxHeight * static_cast<float>(index);
  const float left = Screen::kWidth * kBoxLeft;
  return {{left, top - kBoxHeight}, {left + Screen::kWidth / 3, top}};
}

void DrawStatus(Immediate& gui, int index, double value) {
  const Bounds2D box = StatusBox(index);
  gui.Box(box, kShade);
  gui.Label(box, fmt::format("{:.1f}", value), {.size = kBoxTextSize, .hasFixedDigits = true});
}

// Real time, so that a frozen or slowed game still shows how fast it draws; a frame in which no time passed says
// nothing and is left out.
void CountFrame() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  FrameRate& rate = *frameRate;
  rate.sum += 1.0 / seconds;
  if (++rate.samples < kSamplesPerAverage) return;
  rate.average = rate.sum / kSamplesPerAverage;
  rate.sum = 0;
  rate.samples = 0;
}

}  // namespace

void ShowRestartNotice() {
  OnGUIDrawer* drawer = OnGUIDrawer::Open(kRestartNotice);
  if (!drawer) return;
  drawer->SetOnGUI([](Immediate& gui) {
    const Bounds2D screen{{0, 0}, Screen::Size()};
    gui.Box(screen, kBlack);
    gui.Block(screen);
    gui.Label(Screen::SafeArea(), "Please Re-Open The App", {.size = kNoticeTextSize}, kMagenta);
  });
}

void ToggleFPSCounter() {
  FrameRate& rate = *frameRate;
  if (rate.isOn) {
    TembrixSDK::RemoveListener(events::kOnUpdate, rate.onUpdate);
    if (OnGUIDrawer* drawer = OnGUIDrawer::Find(kFpsCounter)) drawer->Destroy();
    rate.isOn = false;
    return;
  }
  rate = {.isOn = true, .onUpdate = TembrixSDK::AddListener(events::kOnUpdate, &CountFrame)};
  if (OnGUIDrawer* drawer = OnGUIDrawer::Open(kFpsCounter)) {
    drawer->SetOnGUI([](Immediate& gui) { DrawStatus(gui, 0, frameRate->average); });
  }
}

bool IsFPSCounterOn() { return frameRate->isOn; }

void ShowTimeScale() {
  if (OnGUIDrawer* drawer = OnGUIDrawer::Open(kTimeScaleDrawer)) {
    drawer->SetOnGUI([](Immediate& gui) { DrawStatus(gui, 1, Time::Scale()); });
  }
}

}  // namespace zv::sdk::DeveloperOverlays
