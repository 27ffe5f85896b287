/*
 * Builds the loading screen and runs its bar until the game is ready. OnCreate starts two routines
 * that share the bar: Creep moves it during a long wait, and EndWhenLoaded takes it over, fills
 * it, reports to the SDK and removes the screen. Their waits and tweens are unscaled, so the
 * game's time scale does not hold them up.
 */
#include "game/screens/loading/LoadingScreenController.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "game/kit/Logo.h"
#include "game/kit/Widgets.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {
namespace {

using sdk::TembrixSDK;

constexpr float kCreepDelay = 3;
constexpr float kCreepStep = 0.064f;
constexpr float kCreepLimit = 0.9f;
constexpr float kEndDelay = 1;
constexpr float kEndTime = 0.75f;

bool IsGameLoaded() {
  // Both events are needed, in either order.
  return TembrixSDK::IsEventEmitted(sdk::events::kAttResulted) &&
         TembrixSDK::IsEventEmitted(sdk::events::kFetchingCompleted);
}

}  // namespace

void LoadingScreenController::AddTo(GameObject& parent) {
  GameObject& screen = ui::CanvasNode(parent, "LoadingScreen", theme::kLoadingOrder);
  kit::Scrim(screen, kInk);
  kit::Logo(screen, Place::Center({0, 170}, kit::kLogoSize));
  Image& bar = kit::ProgressBar(screen, "Progress", Place::Center({0, -110}, {600, 28}), kMint, kRaised);
  GameObject& caption = kit::Label(screen, "Caption", Place::MiddleRow(-200, 70), "Loading…", 44, kMuted).Object();
  Tween::Fade(caption, 0.7f, 0.6f).SetEase(Ease::InOutSine).PingPong().Unscaled();
  screen.Add<LoadingScreenController>(bar);
}

void LoadingScreenController::OnCreate() {
  // This handle is kept because EndWhenLoaded has to stop the routine.
  _creeping = Routine::Start(*this, Creep());
  Routine::Start(*this, EndWhenLoaded());
}

// Shows a sign of life when the start takes long.
Routine LoadingScreenController::Creep() {
  co_await Wait::UnscaledSeconds(kCreepDelay);
  // The limit is tested before the step, so the bar can pass it: from empty, 14 steps give 0.896
  // and a 15th gives 0.96.
  while (_fillingBar.FillAmount() < kCreepLimit) {
    _fillingBar.SetFillAmount(_fillingBar.FillAmount() + kCreepStep);
    co_await Wait::NextFrame();
  }
}

Routine LoadingScreenController::EndWhenLoaded() {
  co_await Wait::Until(IsGameLoaded);
  // Must come before the fill amount is read below. A bar still creeping during the delay would
  // jump back when the tween begins.
  _creeping.Stop();
  const auto fill = [this](float amount) { _fillingBar.SetFillAmount(amount); };
  const Tween filling =
      Tween::Value(Object(), _fillingBar.FillAmount(), 1, kEndTime, fill).SetDelay(kEndDelay).Unscaled();
  while (filling.IsActive()) co_await Wait::NextFrame();
  // Lets the frame with the full bar finish before the screen goes.
  co_await Wait::EndOfFrame();
  TembrixSDK::TrackAppBecameAvailableToInteract();
  // Comes last, as it destroys the object that this routine runs on.
  Object().Destroy();
}

}  // namespace zv
