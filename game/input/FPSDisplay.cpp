#include "game/input/FPSDisplay.h"

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "game/input/DeveloperLines.h"
#include "game/input/ResolutionOptimizer.h"

namespace zv {
namespace {

/// Each frame moves the shown frame time this far towards its own.
constexpr float kSmoothing = 0.1f;

}  // namespace

void FPSDisplay::OnStart() { _testName = Application::Version() + "  " + _buildNote; }

void FPSDisplay::OnUpdate() {
  _deltaTime += (Time::UnscaledDelta() - _deltaTime) * kSmoothing;
  if (!DeveloperLines::AreShown()) return;
  // Until a frame has taken time there is no rate to show.
  const float fps = _deltaTime > 0 ? 1 / _deltaTime : 0;
  const PixelSize resolution = Graphics::Resolution();
  _lines.Show(4, fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, fps));
  _lines.Show(5, fmt::format("RESOLUTION : {} x {}", resolution.x, resolution.y));
  _lines.Show(6, fmt::format(" Avg Ratio : {}", ResolutionOptimizer::AverageRatio()));
  _lines.Show(7, " BUILD : " + _testName);
}

}  // namespace zv
