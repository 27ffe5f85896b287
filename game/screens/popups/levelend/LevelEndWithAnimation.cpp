/*
 * Drives the training-day board as a chain of events. Initialize fills in the stored state,
 * records the day and starts the opening; when that ends, a won level's bars fill, then today's
 * sign opens, then the button comes out and counts down. A tap or the countdown triggers "Close",
 * whose last event closes the popup. OnTapped also serves early taps, which hurry the board
 * instead of leaving it; _buttonOpened tells the two apart.
 */
#include "game/screens/popups/levelend/LevelEndWithAnimation.h"

#include "game/framework/UIManager.h"
#include "game/framework/data/GameDataClass.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/levels/LevelManager.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {
namespace {

constexpr int kDaysInCycle = 30;
/// What a level that brought no record of its own adds to each attribute.
constexpr AttributeLevels kFallbackGains{.brainPercentage = 10, .musclePercentage = 10, .charismaPercentage = 10};

}  // namespace

LevelEndWithAnimation::LevelEndWithAnimation(GameObject& mainObject, Animator& animator, Parts parts)
    : LevelEndPopupVariantUI(mainObject, animator), _parts(parts) {}

// Days wrap after thirty: level index 34 is day 4, marked on the fifth sign, while the title says
// "Training Day 35".
int LevelEndWithAnimation::DayIndex() const { return LevelManager::Session().CurrentLevelIndex % kDaysInCycle; }

void LevelEndWithAnimation::Initialize(const ScreenParameters& parameters) {
  const auto* result = std::get_if<LevelResultParameters>(&parameters);
  _success = result && result->success;
  _newLevels = result ? result->attributeLevels : kFallbackGains;
  _parts.levelText.SetText(fmt::format("Training Day {}", LevelManager::Session().CurrentLevelIndex + 1));

  for (LevelEndWithAnimationBar* bar : _parts.bars)
    bar->FillCompleted.Add(this, &LevelEndWithAnimation::OnBarFillCompleted);
  _parts.input.Selected.Add(this, [this](const PointerEvent&) { OnTapped(true); });
  _parts.button.Clicked.Add(this, [this] {
    SoundManager::PlayOneShot(SoundTypes::ButtonPress);
    OnTapped(true);
  });
  _parts.button.SetInteractable(false);

  // The totals are copied before this level's gains are added below, so the bars start from the
  // old values and can fill by the gain.
  GameDataClass& data = GameDataManager::GameData();
  const AttributeLevels totals = data.GetAttributeLevels();
  _parts.bars[0]->Initialize(totals.brainLevel, totals.brainPercentage);
  _parts.bars[1]->Initialize(totals.muscleLevel, totals.musclePercentage);
  _parts.bars[2]->Initialize(totals.charismaLevel, totals.charismaPercentage);

  // The day is recorded here, so that the board of a later day shows how this one went.
  data.SetDay(DayIndex(), _success);
  _days = MainGameObject().GetAllInChildren<PassSign>();
  // Earlier days get their marks at once. Today's is left for OnBarFillCompleted, and on day 0
  // there is nothing to show.
  for (int day = 0; day < DayIndex() && day < static_cast<int>(_days.size()); ++day) {
    _days[day]->StartOpened(data.GetDay(day));
  }
  if (_success) data.AddAttributesLevel(_newLevels);
  StartOpening();
}

void LevelEndWithAnimation::OnAnimEventOccured(const std::string& key) {
  if (key == "OnEnableFinished") {
    // A lost level fills no bars. The count is set to 3, so the direct call raises it to 4, passes
    // the check and opens today's sign.
    if (!_success) {
      _filledBarCount = static_cast<int>(_parts.bars.size());
      return OnBarFillCompleted();
    }
    _parts.bars[0]->StartFill(static_cast<float>(_newLevels.brainPercentage));
    _parts.bars[1]->StartFill(static_cast<float>(_newLevels.musclePercentage));
    _parts.bars[2]->StartFill(static_cast<float>(_newLevels.charismaPercentage));
  } else if (key == "OnDisableFinished") {
    CloseThePopup();
  }
}

// After a won level each bar calls this once; the first two calls return and the third goes on.
void LevelEndWithAnimation::OnBarFillCompleted() {
  if (++_filledBarCount < static_cast<int>(_parts.bars.size())) return;
  for (LevelEndWithAnimationBar* bar : _parts.bars) bar->FillCompleted.RemoveAll(this);
  PassSign& today = *_days[DayIndex()];
  today.CrossFinished.Add(this, &LevelEndWithAnimation::OnCrossFinished);
  today.Open(_success, _speedUp);
}

void LevelEndWithAnimation::OnCrossFinished(PassSign& sign) {
  sign.CrossFinished.RemoveAll(this);
  _parts.buttonAnimator.EventReached.Add(this, &LevelEndWithAnimation::OnButtonEvent);
  _parts.buttonAnimator.SetTrigger("Open");
}

void LevelEndWithAnimation::OnButtonEvent(const std::string& key) {
  if (key == "OpenAnimFinished") {
    _buttonOpened = true;
    _parts.button.SetInteractable(true);
  } else if (key == "ButtonCountdownFinished") {
    sdk::TembrixSDK::SendAnalyticEvent("UI_Button_WoNext", {}, sdk::kWithGameProgress);
    _buttonOpened = true;
    OnTapped(false);
  }
}

void LevelEndWithAnimation::OnTapped(bool isRealTap) {
  if (!_buttonOpened) {
    _speedUp = true;
    for (LevelEndWithAnimationBar* bar : _parts.bars) bar->StopFill();
    return;
  }
  // The button stays connected while the board closes, so a second press ends here and nothing is
  // sent or triggered twice.
  if (std::exchange(_isLeaving, true)) return;
  if (isRealTap) sdk::TembrixSDK::SendAnalyticEvent("UI_Button_Next", {}, sdk::kWithGameProgress);
  _parts.input.Selected.RemoveAll(this);
  // A countdown that runs out during the closing no longer reaches OnButtonEvent, so one leave
  // does not report both a tap and a timeout.
  _parts.buttonAnimator.EventReached.RemoveAll(this);
  _animator.SetTrigger("Close");
  _parts.buttonAnimator.SetTrigger("Close");
  if (_success) UIManager::Instance->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
}

}  // namespace zv
