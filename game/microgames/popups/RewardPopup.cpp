/*
 * Drives a popup from its picture to its closing animation. A subclass calls PrepareItem before
 * activation, which also subscribes to the animation's events; after activation the Start clip
 * plays and the rays turn. Closing triggers Open or Close, and the clip's Finish event or a
 * delayed call, whichever comes first, deactivates the popup.
 */
#include "game/microgames/popups/RewardPopup.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/style/Key.h"
#include "game/kit/Theme.h"
#include "game/microgames/popups/ItemPictures.h"

namespace zv::popups {
namespace {

constexpr float kTurnTime = 12;

}  // namespace

RewardPopup::RewardPopup(MicroGameSettings settings, PopupParts parts)
    : MicroGameManager(std::move(settings)), IPlixScripts(Object(), parts.mainObject), _parts(parts) {}

void RewardPopup::PrepareItem(const std::vector<std::string>& sprites, int index) {
  _parts.animEventTrigger.AnimEventOccured.Add(this, &RewardPopup::OnAnimEventOccured);
  const std::optional<std::string> art = SpriteAt(sprites, index);
  // With no art the whole image object is hidden, and the name below is emptied, so nothing from
  // the template shows through.
  _parts.changeableShowRewardedObjectImage.Object().SetActive(art.has_value());
  if (art) _parts.changeableShowRewardedObjectImage.SetSprite(*art);
  if (_parts.changeableShowRewardedObjectName) {
    _parts.changeableShowRewardedObjectName->SetText(art ? DisplayName(*art) : std::string());
  }
}

void RewardPopup::OfferFor(bool money) {
  SetShown(Settings.noThanksButton, true);
  SetShown(Settings.rewardedButton, !money);
  SetShown(Settings.buyMoneyButton, money);
  if (money && _parts.moneyText) _parts.moneyText->SetLabel(fmt::format("{}", Prize()), theme::kButtonText);
  Settings.showMoneyInPanel = money;
}

void RewardPopup::SetShown(Button* button, bool isShown) {
  if (button) button->Object().SetActive(isShown);
}

void RewardPopup::OnJustAfterMicroGameActivated() {
  _parts.animator.SetTrigger("Start");
  // One turn in 12 seconds is 30 degrees a second; the linear ease keeps that speed across the
  // seam of the loop.
  if (_parts.rays)
    _turn = Tween::RotateBy(*_parts.rays, kForward, -360, kTurnTime).SetEase(Ease::Linear).Loop().Unscaled();
}

// The clip says when it is over; should it never say so, the popup closes as it would have, once.
void RewardPopup::OnMicroGameClosing(bool rewardedWatched) {
  _parts.animator.SetTrigger(rewardedWatched ? "Open" : "Close");
  const AnimationClip* clip = _parts.animator.CurrentClip();
  // With the gift's 1.7 s Open clip as the current one, the wait is 2.2 s; with no clip it is just
  // the 0.5 s delay.
  const float wait = (clip ? clip->Length() : 0) + kFinishFallbackDelay;
  _finishFallback = Tween::DelayedCall(Object(), wait, [this, rewardedWatched] {
                      StopListening();
                      DeActivateMicroGame(rewardedWatched);
                    }).Unscaled();
}

void RewardPopup::OnAnimEventOccured(const std::string& name) {
  if (name != "FinishWatched" && name != "FinishUnwatched") return;
  StopListening();
  DeActivateMicroGame(name == "FinishWatched");
}

void RewardPopup::OnJustBeforeMicroGameDeActivated() {
  StopListening();
  // Without this, the fallback could still fire after the clip's event had closed the popup, and
  // deactivate it a second time.
  _finishFallback.Cancel();
  _turn.Cancel();
}

void RewardPopup::StopListening() {
  _parts.animEventTrigger.AnimEventOccured.Remove(this, &RewardPopup::OnAnimEventOccured);
}

}  // namespace zv::popups
