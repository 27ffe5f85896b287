/*
 * Drives the two stages of the reward wheel through callbacks. Before activation it subscribes to
 * the slices and wheels and may put a locked item on the mega wheel; after activation the soft
 * wheel and its key appear. The free spin leads to OfferMegaSpin, which swaps the wheels. From
 * there a watched ad spins the mega wheel and a refusal goes straight to Leave, which both ways
 * reach in the end. Prizes come separately, through OnSliceGot.
 */
#include "game/microgames/wheel/WheelOfFortuneManager.h"

#include "engine/render/flat/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/data/RewardedItems.h"
#include "game/framework/feedback/VibrationManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/input/Extensions.h"

namespace zv::wheel {
namespace {

void Report(std::string_view event) { MiniGameManager::SendInMiniGameAnalyticEvent(event, {}); }

void Spin(Wheel& wheel, Wheel3DButton& button) {
  VibrationManager::Vibrate(HapticKind::SoftImpact);
  wheel.RotateWheel();
  button.ButtonClicked();
}

/// Empty when the game has no way to show that item.
RewardedObjectSettings::Model ModelOf(const RewardedObjectSettings& items, int item) {
  // Items count from 1. Item 0 would wrap round to the largest size_t, fail both range checks and
  // give the empty model.
  const auto index = static_cast<size_t>(item - 1);
  if (items.RewardedObjectsShowIs2D && index < items.RewardedObjectSprites.size()) {
    const Sprite sprite = Sprite::Named(items.RewardedObjectSprites[index]);
    return [sprite](GameObject& object) { object.Add<SpriteRenderer>(sprite, sprite.FitInside(Vec2(1))); };
  }
  if (items.RewardedObjectsShowIs3D && index < items.RewardedGameObjects.size())
    return items.RewardedGameObjects[index];
  return {};
}

}  // namespace

WheelOfFortuneManager::WheelOfFortuneManager(MicroGameSettings settings, GameObject& mainObject,
                                             const WheelOfFortuneLevelManager& level, Button& freeSpinButton)
    : MicroGameManager(std::move(settings)),
      IPlixScripts(Object(), mainObject),
      _currentLevel(level),
      _freeSpinButton(freeSpinButton) {}

void WheelOfFortuneManager::OnJustBeforeMicroGameActivated() {
  // The list names its type because the two members differ in theirs, Wheel and RewardedWheel, and
  // could not be deduced to one pointer type.
  for (const Wheel* wheel : std::initializer_list<Wheel*>{&_currentLevel.SoftWheel, &_currentLevel.MegaWheel}) {
    for (Slice* slice : wheel->Slices()) slice->SliceGot.Add(this, &WheelOfFortuneManager::OnSliceGot);
  }
  _currentLevel.SoftWheel.OnTurnComplete.Add(this, &WheelOfFortuneManager::OfferMegaSpin);
  _currentLevel.MegaWheel.OnTurnComplete.Add(this, [this] { Leave(true); });
  _freeSpinButton.Clicked.AddOnce(this, &WheelOfFortuneManager::FreeSpinButton);
  ShowOfferButtons(false);
  OfferLockedItem();
}

void WheelOfFortuneManager::OfferLockedItem() {
  const std::vector<int> locked = RewardedItems::Locked(HostType());
  if (locked.empty()) return;
  _itemToChange = Extensions::PickRandom(locked);
  // An item without a model never reaches the wheel, whose stop then stays random.
  if (const auto model = ModelOf(Host()->Settings.rewardedObjects, _itemToChange)) {
    _currentLevel.MegaWheel.SetRewObject(model);
  }
}

void WheelOfFortuneManager::OnJustAfterMicroGameActivated() {
  _currentLevel.SoftWheel.Initialize();
  _currentLevel.TurnButton.Initialize();
}

void WheelOfFortuneManager::FreeSpinButton() {
  _freeSpinButton.Object().SetActive(false);
  Spin(_currentLevel.SoftWheel, _currentLevel.TurnButton);
}

void WheelOfFortuneManager::OnSliceGot(int prize) {
  if (prize != Slice::kItem) return GameDataManager::AddPrimaryMoney(prize);
  const MiniGameTypes game = HostType();
  // The item selected so far is looked up and set back to Unlock before the new one becomes
  // Selected, so the two do not hold that status together.
  GameDataManager::SetRewardedItemData(game, GameDataManager::GetSelectedRewardedItem(game), ItemStatus::Unlock);
  GameDataManager::SetRewardedItemData(game, _itemToChange, ItemStatus::Selected);
}

void WheelOfFortuneManager::OfferMegaSpin() {
  _currentLevel.TurnButton.Deactivate();
  _currentLevel.SoftWheel.Deactivate([this] {
    _currentLevel.RewardedButton.Initialize();
    _currentLevel.NoThanksButton.Initialize();
    // The solid keys open along with the wheel, but the buttons that take the touches wait until
    // it has grown, so neither choice can be made during the swap.
    _currentLevel.MegaWheel.Initialize([this] { ShowOfferButtons(true); });
  });
  Report("GD_Wheel_LastSpin_Completed");
}

void WheelOfFortuneManager::ShowOfferButtons(bool isShown) {
  Settings.rewardedButton->Object().SetActive(isShown);
  Settings.noThanksButton->Object().SetActive(isShown);
}

void WheelOfFortuneManager::HandleRewardedButtonEvent() { Report("UI_Button_Rewarded_SpinMega"); }

void WheelOfFortuneManager::HandleNoThanksButtonEvent() { Report("UI_Button_SpinMega_NoThanks"); }

void WheelOfFortuneManager::DoOnRewardedAdWatched() { Spin(_currentLevel.MegaWheel, _currentLevel.RewardedButton); }

void WheelOfFortuneManager::Leave(bool rewardedWatched) {
  _currentLevel.RewardedButton.Deactivate();
  _currentLevel.NoThanksButton.Deactivate();
  // The game is closed only once the wheel has shrunk. The flag is captured by value because Leave
  // has long returned by then.
  _currentLevel.MegaWheel.Deactivate([this, rewardedWatched] { DeActivateMicroGame(rewardedWatched); });
}

}  // namespace zv::wheel
