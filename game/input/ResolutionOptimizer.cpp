#include "game/input/ResolutionOptimizer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "game/framework/levels/LevelManager.h"
#include "game/screens/OverlayUI.h"
#include "game/screens/floating/Floating3DItemOverlayUIsHandler.h"

namespace zv {
namespace {

/// The first level is measured only once its start has settled.
constexpr float kFirstSetDelay = 1.5f;
constexpr float kWindow = 1;
/// Lets the new picture size reach the cameras before the floating things measure it.
constexpr float kRefreshDelay = 0.1f;

}  // namespace

void ResolutionOptimizer::OnCreate() {
  LevelManager::LevelSessionStarted->Add(this, &ResolutionOptimizer::OnLevelStarted);
  LevelManager::LevelSessionCompleted->Add(this, [this] { SetEnabled(false); });
}

void ResolutionOptimizer::OnLevelStarted() {
  if (std::exchange(_isFirstLevel, false)) {
    _delayedSet.Cancel();
    _delayedSet = Tween::DelayedCall(Object(), kFirstSetDelay, [this] { ResolutionSet(); });
  } else {
    ResolutionSet();
  }
  SetEnabled(true);
}

void ResolutionOptimizer::OnUpdate() {
  const float dt = Time::UnscaledDelta();
  if (dt <= 0) return;
  _timePassed += dt;
  _totalRate += 1 / dt;
  ++_count;
  if (_timePassed <= kWindow) return;
  const float rate = _totalRate / static_cast<float>(_count);
  _count = 0;
  _timePassed = _totalRate = 0;
  const float sample = std::max(rate * CurrentSetRatio() / kTargetFrameRate, kMinRatio);
  const auto n = static_cast<float>(_avgRatioItemCount++);
  _ratios->average = n == 0 ? sample : (n * AverageRatio() + sample) / (n + 1);
}

// With nothing measured yet, the average says nothing about the device, and the picture stays as it is. A scale that
// a developer chose is what they want to see, however the device keeps up.
void ResolutionOptimizer::ResolutionSet() {
  if (AverageRatio() <= 0 || Graphics::IsRenderScaleChosen()) return;
  _minSetRatio = std::min({_minSetRatio, AverageRatio(), 1.0f});
  _ratios->currentSet = _minSetRatio;
  Graphics::SetRenderScale(_minSetRatio);
  _avgRatioItemCount = 0;
  _refresh.Cancel();
  _refresh = Tween::DelayedCall(Object(), kRefreshDelay, [] {
               Floating3DItemOverlayUIsHandler::UpdateBorders();
               OverlayUI::UpdateOverlays();
             }).Unscaled();
}

}  // namespace zv
