/*
 * Asks the player for a rating and takes one answer per opening. Either key goes through
 * TakeAnswer, which starts the "Close" clip; the event at that clip's end makes UIManager close
 * the overlay. The overlay therefore stays open until its fade is over. `_enabled` is set at each
 * opening and cleared by the first answer.
 */
#include "game/screens/overlays/AndroidRateUs.h"

#include "game/framework/UIManager.h"
#include "game/framework/data/Saved.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/Widgets.h"
#include "game/screens/ScreenParts.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {
namespace {

constexpr SavedFlag kHasRated{"__RATEUSANDROID__"};
constexpr Vec2 kKeySize{780, 160};
constexpr float kOpenTime = 0.3f;
constexpr float kCloseTime = 0.15f;

}  // namespace

void AndroidRateUs::AddTo(GameObject& overlays) {
  GameObject& screen = AddScreen(overlays, "RateUsOverlay", theme::kOverlayOrder);
  kit::Scrim(screen);
  GameObject& card = AddMessageCard(
      screen, {"star", kAmber, "Enjoying Zelvantra?", "A rating takes a moment, and helps us a lot."}, 380);
  // The keys are 160 high and set 190 apart, which leaves 30 units between them. The footer of 380
  // makes the card tall enough for both.
  Key& rate = ui::AddKey(card, "RateButton", Place::Bottom({0, 325}, kKeySize), kMint).SetLabel("Rate us");
  Key& noThanks = ui::AddKey(card, "NoThanksButton", Place::Bottom({0, 135}, kKeySize)).SetLabel("No thanks");

  auto& animator = screen.Add<Animator>().Unscaled();
  animator.AddClip("Open", kOpenTime)
      .Scale(card, {{0, 0.7f}, {kOpenTime, 1, Ease::OutBack}})
      .Opacity(screen, {{0, 0}, {theme::kQuick, 1}});
  animator.AddClip("Close", kCloseTime)
      .Scale(card, {{0, 1}, {kCloseTime, 0.85f}})
      .Opacity(screen, {{0, 1}, {kCloseTime, 0}})
      .EventAt(kCloseTime, "Finished");
  screen.Add<AndroidRateUs>(animator, rate, noThanks);
}

AndroidRateUs::AndroidRateUs(Animator& animator, Button& rateButton, Button& noThanksButton)
    : OverlayUI(OverlayTypes::AndroidRateUsOverlayUI), IPlixScripts(Object(), Object()), _animator(animator) {
  rateButton.Clicked.Add(this, &AndroidRateUs::OnRateUsClicked);
  noThanksButton.Clicked.Add(this, &AndroidRateUs::TakeAnswer);
  // The event's name is not checked, so an event added to the "Open" clip would close the overlay
  // too.
  animator.EventReached.Add(this, [this] { UIManager::Instance->CloseOverlay(OverlayType()); });
}

void AndroidRateUs::OnAfterOpen(const ScreenParameters&) {
  _enabled = true;
  _animator.SetTrigger("Open");
}

void AndroidRateUs::OnRateUsClicked() {
  // A tap on this key while the card closes after "No thanks" stops here, and neither asks for a
  // rating nor sets the flag.
  if (!TakeAnswer()) return;
  sdk::TembrixSDK::ShowRateUs();
  kHasRated.Set(true);
}

bool AndroidRateUs::TakeAnswer() {
  // Reads and clears the flag in one step, so the sound and the closing happen once even if both
  // keys are tapped.
  if (!std::exchange(_enabled, false)) return false;
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  _animator.SetTrigger("Close");
  return true;
}

}  // namespace zv
