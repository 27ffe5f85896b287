/*
 * Shows the tripled prize and sees the player's choice through to the closing of the popup. Prefab
 * builds the card and hands its parts to the component; Initialize then reads the score, fills in
 * the amount and hooks up the keys. Either key leads to the trigger "Close", the claim key by way
 * of the ad's callback, and the popup goes only when the animator reports "OnDisableFinished". The
 * two keys share one flag, so the first accepted press locks out both.
 */
#include "game/screens/popups/levelend/x3CollectPopupUIVariant.h"

#include "engine/ui/style/Key.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/kit/Widgets.h"
#include "game/screens/popups/levelend/LevelEndContentParts.h"

namespace zv {
namespace {

constexpr Vec2 kCardSize{900, 1080};
constexpr Vec2 kKeySize{720, 170};

}  // namespace

x3CollectPopupUIVariant::x3CollectPopupUIVariant(GameObject& mainObject, Animator& animator, Button& x3Button,
                                                 Button& noThanksButton, Text& amountText)
    : LevelEndPopupVariantUI(mainObject, animator),
      _x3Button(x3Button),
      _noThanksButton(noThanksButton),
      _amountText(amountText) {}

void x3CollectPopupUIVariant::Initialize(const ScreenParameters& parameters) {
  // The score is kept because it is needed again at payment: a score of 40 shows "+120" here and
  // pays 120 after the ad.
  _score = ResultOf(parameters).endScore;
  _amountText.SetText(fmt::format("+{}", _score * kFactor));
  _x3Button.Clicked.Add(this, &x3CollectPopupUIVariant::OnX3ButtonClicked);
  _noThanksButton.Clicked.Add(this, &x3CollectPopupUIVariant::OnNoThanksButtonClicked);
  StartOpening();
}

void x3CollectPopupUIVariant::OnX3ButtonClicked() {
  // std::exchange reads and clears the flag in one step, so a second press, on either key, ends
  // here without a sound.
  if (!std::exchange(_clickEnabled, false)) return;
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  // When Show returns false the flag is set again and the player can retry or refuse; otherwise it
  // stays cleared, as the callback goes on to close the popup.
  if (!_video.Show(kPlacement, [this](bool rewarded) { OnRewardedAdWatched(rewarded); })) _clickEnabled = true;
}

void x3CollectPopupUIVariant::OnRewardedAdWatched(bool rewarded) {
  if (rewarded) GameDataManager::AddPrimaryMoney(_score * kFactor, {FeedbackType::ImageParticleFeedback});
  _animator.SetTrigger("Close");
}

void x3CollectPopupUIVariant::OnNoThanksButtonClicked() {
  if (!std::exchange(_clickEnabled, false)) return;
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  _animator.SetTrigger("Close");
}

void x3CollectPopupUIVariant::OnAnimEventOccured(const std::string& key) {
  if (key == "OnDisableFinished") CloseThePopup();
}

LevelEndContent x3CollectPopupUIVariant::Prefab() {
  return {"x3CollectPopup", [](GameObject& wrapper) -> LevelEndPopupVariantUI& {
            ContentFrame frame = AddContentFrame(wrapper, kCardSize);
            GameObject& card = frame.card;
            GameObject& disc = kit::Card(card, "Disc", Place::Top({0, -170}, Vec2(210)), kAmber).SetCircle().Object();
            kit::Label(disc, "Times", Place::Fill(), "x3", 96, kInk);
            kit::Label(card, "Title", Place::TopRow(-350, 110, theme::kMargin), "Triple your prize", theme::kTitleText);
            kit::Label(card, "Text", Place::TopRow(-450, 70, theme::kMargin), "Watch a short video to get", 44, kMuted);
            Text& amount = kit::Label(card, "Amount", Place::TopRow(-560, 130, theme::kMargin), "",
                                      theme::kScoreText * 0.7f, kAmber);

            Key& x3 = ui::AddKey(card, "X3Button", Place::Bottom({0, 340}, kKeySize), kMint);
            x3.SetLabel("Claim x3", theme::kButtonText);
            kit::Symbol(x3.Face(), "Video", Place::Left({60, 0}, Vec2(76)), "videocam", kInk);
            Key& noThanks = ui::AddKey(card, "NoThanksButton", Place::Bottom({0, 140}, kKeySize));
            noThanks.SetLabel("No thanks", 56);
            return frame.main.Add<x3CollectPopupUIVariant>(frame.main, frame.animator, x3, noThanks, amount);
          }};
}

}  // namespace zv
