#include "game/input/FPSDisplay.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Immediate.h"
#include "game/input/DeveloperLines.h"
#include "game/input/ResolutionOptimizer.h"

namespace zv {
namespace {

/// Each frame moves the shown frame time this far towards its own.
constexpr float kSmoothing = 0.1f;

}  // namespace

void FPSDisplay::OnCreate() {
  Immediate::Pass().Add(this, [this](Immediate& gui) {
    if (IsRunning() && DeveloperLines::AreShown()) Draw(gui);
  });
}

void FPSDisplay::OnStart() { _testName = Application::Version() + "  " + _buildNote; }

void FPSDisplay::OnUpdate() { _deltaTime += (Time::UnscaledDelta() - _deltaTime) * kSmoothing; }

void FPSDisplay::Draw(Immediate& gui) const {
  // Until a frame has passed there is no rate to show.
  const float fps = _deltaTime > 0 ? 1 / _deltaTime : 0;
  const PixelSize resolution = Graphics::Resolution();
  DeveloperLines::Draw(gui, 4, fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, fps));
  DeveloperLines::Draw(gui, 5, fmt::format("RESOLUTION : {} x {}", resolution.x, resolution.y));
  DeveloperLines::Draw(gui, 6, fmt::format(" Avg Ratio : {}", ResolutionOptimizer::AverageRatio()));
  DeveloperLines::Draw(gui, 7, " BUILD : " + _testName);
}

}  // namespace zv
