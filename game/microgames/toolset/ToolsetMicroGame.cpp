/*
 * Keeps the keys of the tool panel in step with the item statuses that GameDataManager holds for
 * the host's game. A press on a tool that the player has moves the selection at once, while a
 * press on a locked one goes to the inherited money or ad handling, and the DoOn overrides select
 * the tool once it is granted. Closing runs through the animator: the "Close" trigger starts it
 * and the "Closed" event deactivates the microgame.
 */
#include "game/microgames/toolset/ToolsetMicroGame.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/kit/Motion.h"

namespace zv::toolset {
namespace {

using Toolset = ToolsetMicroGame;

constexpr int kFreeTool = 0;
constexpr int kBoughtTool = 1;
constexpr int kRewardedTool = 2;
constexpr float kForcedSpeed = 3;

// Guards the per-tool arrays of the look: with kToolCount at 3, tools 0 to 2 pass and -1 or 3 does
// not.
bool IsTool(int tool) { return tool >= 0 && tool < kToolCount; }

void ShowIfPresent(GameObject* object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

ToolsetMicroGame::ToolsetMicroGame(MicroGameSettings settings, GameObject& mainObject, const ToolsetLook& look)
    : MicroGameManager(std::move(settings)), IPlixScripts(Object(), mainObject), _look(look) {}

void ToolsetMicroGame::OnJustBeforeMicroGameActivated() {
  // This listener and the host's are taken off again in OnJustBeforeMicroGameDeActivated; a new
  // subscription to either needs its removal there.
  LevelManager::NonMiniGameRelatedScoreUpdated->Add(this, &Toolset::OnGameScoreUpdated);
  Host()->ClosingMiniGameSequenceStarted.Add(this, &Toolset::OnMiniGameManagerFinishCalled);
  const std::string price = fmt::format("{}", Prize());
  // The price is written on both tags once; later score changes only swap which of the two is
  // shown.
  _look.coinItemPriceAvailable.SetText(price);
  _look.coinItemPriceLocked.SetText(price);

  // A game may list fewer pictures than it has tools: those keys stay bare rather than show another's.
  const std::vector<std::string>& sprites = Host()->Settings.rewardedObjects.RewardedObjectSprites;
  for (int tool = 0; tool < kToolCount; ++tool) {
    const auto index = static_cast<size_t>(tool);
    Image& image = *_look.rewardedObjectImages[index];
    image.Object().SetActive(index < sprites.size());
    if (index < sprites.size()) image.SetSprite(sprites[index]);
  }
  SetAllButtons();
  _look.animEventTriggerDetector.AnimEventOccured.Add(this, &Toolset::OnAnimEvent);
}

void ToolsetMicroGame::OnJustAfterMicroGameActivated() {
  // The keys answer from here until OnMicroGameClosing, so no press is taken before the panel is
  // active.
  ListenToToolButtons(true);
  _look.animator.SetTrigger("Open");
}

void ToolsetMicroGame::OnJustBeforeMicroGameDeActivated() {
  LevelManager::NonMiniGameRelatedScoreUpdated->Remove(this, &Toolset::OnGameScoreUpdated);
  // The host may be gone by the time the panel is deactivated, and its event with it.
  if (Host()) Host()->ClosingMiniGameSequenceStarted.Remove(this, &Toolset::OnMiniGameManagerFinishCalled);
}

void ToolsetMicroGame::ListenToToolButtons(bool isListening) {
  const std::pair<Button*, void (Toolset::*)()> handlers[] = {
      {&_look.rewardedButton, &Toolset::ToolsetRewardedPressed},
      {&_look.buyMoneyButton, &Toolset::ToolsetBuyMoneyPressed},
      {&_look.noThanksButton, &Toolset::ToolsetNoThanksClicked},
  };
  // Adding and removing walk the same table, so a key added to it is also released on closing.
  for (const auto& [button, handler] : handlers) {
    if (isListening) {
      button->Clicked.Add(this, handler);
    } else {
      button->Clicked.Remove(this, handler);
    }
  }
}

// A tool that is the player's already is only picked up: no analytics, no ad, and never a second payment.
void ToolsetMicroGame::ToolsetRewardedPressed() {
  if (!IsLocked(kRewardedTool)) return SelectOwned(kRewardedTool);
  OnRewardedPressed();
}

void ToolsetMicroGame::ToolsetBuyMoneyPressed() {
  if (!IsLocked(kBoughtTool)) return SelectOwned(kBoughtTool);
  OnBuyMoneyPressed();
}

// The decline key of the free tool, which is always the player's.
void ToolsetMicroGame::ToolsetNoThanksClicked() { SelectOwned(kFreeTool); }

void ToolsetMicroGame::HandleRewardedButtonEvent() {
  MiniGameManager::SendInMiniGameAnalyticEvent("UI_Button_Rewarded_ToolBox_Get", {});
}

void ToolsetMicroGame::HandleMoneyButtonEvent() {
  MiniGameManager::SendInMiniGameAnalyticEvent("UI_Button_ToolBox_Buy", {});
}

void ToolsetMicroGame::DoOnBoughtWithMoney() {
  _look.animator.SetTrigger("BuyPaid");
  // Select writes Selected straight over Lock, so this call both unlocks the tool and puts it in
  // use.
  Select(kBoughtTool);
}

void ToolsetMicroGame::DoOnRewardedAdWatched() {
  _look.animator.SetTrigger("GetRewarded");
  _look.rewardedAnimator.SetTrigger("Play");
  Select(kRewardedTool);
}

bool ToolsetMicroGame::IsLocked(int tool) const {
  // Read afresh at each press, so a key changes from paying to selecting as soon as Select has
  // stored the new status.
  return GameDataManager::GetRewardedItemData(HostType(), tool) == ItemStatus::Lock;
}

void ToolsetMicroGame::SelectOwned(int tool) {
  SoundManager::PlayOneShot(SoundTypes::ButtonPress);
  kit::Pulse(_look.selectedFrameRenderers[static_cast<size_t>(tool)]->Object(), 1.12f).Unscaled();
  Select(tool);
}

// With tool 0 in use and tool 1 just bought, key 0 loses its mark and is stored as Unlock, then
// tool 1 is stored as Selected and its key marked.
void ToolsetMicroGame::Select(int tool) {
  const MiniGameTypes game = HostType();
  const int current = GameDataManager::GetSelectedRewardedItem(game);
  SetUnlocked(current);
  // The old tool is written before the new one because they can be the same: pressing the tool in
  // use stores Unlock and then Selected. The other way round, it would end up with no selection.
  GameDataManager::SetRewardedItemData(game, current, ItemStatus::Unlock);
  GameDataManager::SetRewardedItemData(game, tool, ItemStatus::Selected);
  // The selection is read back from the data, so the marked key is the one that is stored, and
  // none is marked if that lies beyond the tools.
  SetSelected(GameDataManager::GetSelectedRewardedItem(game));
}

void ToolsetMicroGame::SetAllButtons() {
  for (int tool = 0; tool < kToolCount; ++tool) {
    switch (GameDataManager::GetRewardedItemData(HostType(), tool)) {
      case ItemStatus::Lock:
        SetLocked(tool);
        break;
      case ItemStatus::Unlock:
        SetUnlocked(tool);
        break;
      case ItemStatus::Selected:
        SetSelected(tool);
        break;
      // A tool without a status keeps the look that the scene gave it.
      case ItemStatus::None:
        break;
    }
  }
  SetPriceTag();
}

void ToolsetMicroGame::SetLocked(int tool) {
  if (!IsTool(tool)) return;
  ShowLockAndTag(tool, true);
  _look.selectedFrameRenderers[static_cast<size_t>(tool)]->SetColor(_look.regularColor);
}

// The selection may rest on an item beyond the tools, which another reward gave: then no key is marked.
void ToolsetMicroGame::SetUnlocked(int tool) {
  if (!IsTool(tool)) return;
  ShowLockAndTag(tool, false);
  _look.selectedFrameRenderers[static_cast<size_t>(tool)]->SetColor(_look.regularColor);
}

void ToolsetMicroGame::SetSelected(int tool) {
  if (!IsTool(tool)) return;
  ShowLockAndTag(tool, false);
  _look.selectedFrameRenderers[static_cast<size_t>(tool)]->SetColor(_look.selectedColor);
}

void ToolsetMicroGame::ShowLockAndTag(int tool, bool isShown) {
  // There is no range check here; the callers have passed IsTool first.
  ShowIfPresent(_look.locks[static_cast<size_t>(tool)], isShown);
  ShowIfPresent(_look.tags[static_cast<size_t>(tool)], isShown);
}

// Switches only between the two forms of the price, while ShowLockAndTag decides whether tool 1
// has a tag at all. A score equal to the price is enough: at a price of 100, 100 shows the payable
// form and 99 the locked one.
void ToolsetMicroGame::SetPriceTag() {
  const bool canPay = GameDataManager::Score() >= Prize();
  _look.priceTagAvailable.SetActive(canPay);
  _look.priceTagLocked.SetActive(!canPay);
}

void ToolsetMicroGame::OnGameScoreUpdated(int, const FeedbackTypes&) { SetPriceTag(); }

void ToolsetMicroGame::OnMiniGameManagerFinishCalled(bool) {
  // The panel may already be closing by a forced close, and the closing must not be started twice.
  if (!IsClosing()) HandleMicroGameClosing(false);
}

void ToolsetMicroGame::OnMicroGameClosing(bool) {
  _look.animator.SetTrigger("Close");
  // From here a press can no longer change the selection or start a purchase while the panel
  // slides out.
  ListenToToolButtons(false);
}

// Whatever was earned on the way, the toolset leaves having watched nothing: its rewards are granted as they come.
void ToolsetMicroGame::OnAnimEvent(const std::string& name) {
  if (name == "Closed") DeActivateMicroGame(false);
}

void ToolsetMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
  if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
  // A forced close still waits for the "Closed" event and only reaches it sooner: the scene's 0.3
  // second "Close" clip takes 0.1 second at this speed.
  _look.animator.SetSpeed(kForcedSpeed);
}

}  // namespace zv::toolset
