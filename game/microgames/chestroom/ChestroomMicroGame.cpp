/*
 * Runs a visit to the chest room, from shuffling the chests over their places to paying and
 * closing. A tap on a closed chest arrives through ChestClicked, spends a key and opens the chest;
 * the money comes back later through ChestOpened and is added to the session sums. When the keys
 * run out, the room first offers more, and after those are spent it closes by itself. The chest
 * events are shared by all chests, so the handlers are attached only while the room is active.
 */
#include "game/microgames/chestroom/ChestroomMicroGame.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UIManager.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"

namespace zv::chestroom {
namespace {

// Longer than the 0.8 s after which a chest's Open clip raises "Opened", so the last chest can pay
// in its own time before the room closes.
constexpr float kAutoCloseDelay = 1;

}  // namespace

// IPlixScripts is given Object(), so MicroGameManager has to stay the first base: bases are built
// in the order the class lists them.
ChestroomMicroGame::ChestroomMicroGame(MicroGameSettings settings, GameObject& mainObject, ChestroomLevel level)
    : MicroGameManager(std::move(settings)), IPlixScripts(Object(), mainObject), _level(std::move(level)) {}

void ChestroomMicroGame::OnJustBeforeMicroGameActivated() {
  ChestBehaviour::ChestClicked->Add(this, &ChestroomMicroGame::OnChestClicked);
  BaseChestBehaviour::ChestOpened->Add(this, &ChestroomMicroGame::OnChestOpened);
  ResetGame();
  FillRandom();
}

// The session sums are left alone, so they run on from one visit to the next.
void ChestroomMicroGame::ResetGame() {
  _x3KeysAreUsed = false;
  for (const auto& key : _level.keyBehaviours) key->ResetKey();
  for (const auto& chest : _level.chests) chest->ResetChest();
  OfferMoreKeys(false);
}

void ChestroomMicroGame::FillRandom() {
  // Draws without repeats from a copy, so _level.chests stays whole. With nine chests the first
  // place draws from 0 to 8, the next from 0 to 7. There must be at least as many chests as
  // places, or the draw would come to an empty list.
  std::vector<Ref<BaseChestBehaviour>> chests = _level.chests;
  for (const Ref<GameObject>& place : _level.chestParents) {
    const auto picked = chests.begin() + Random::Int(0, static_cast<int>(chests.size()));
    // Taken before the erase, which makes the iterator invalid; the object itself lives on in the
    // scene.
    GameObject& chest = (*picked)->Object();
    chests.erase(picked);
    chest.SetParent(*place, false);
    chest.SetLocalPosition(Vec3(0));
  }
}

void ChestroomMicroGame::OnChestClicked(ChestBehaviour& chest) {
  KeyBehaviour* key = GetUsableKey();
  // Without a key the chest stays shut and can be tapped again later.
  if (!key || IsClosing()) return;
  key->UseKey();
  chest.Open();
  // Looks again after the key is spent. The third chest finds none left and brings up the offer;
  // if the extra keys were taken, the sixth starts the closing delay instead.
  if (GetUsableKey()) return;
  if (!_x3KeysAreUsed) return OfferMoreKeys(true);
  _autoClose = Tween::DelayedCall(Object(), kAutoCloseDelay, [this] { OnNoThanksClicked(); }).Unscaled();
}

KeyBehaviour* ChestroomMicroGame::GetUsableKey() const {
  for (const auto& key : _level.keyBehaviours) {
    if (!key->IsUsed()) return key.Get();
  }
  return nullptr;
}

void ChestroomMicroGame::OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore) {
  // The mega chest's money stays out of these sums, which count ordinary chests only.
  if (isRewarded) return;
  *(gainPrimaryScore ? _sessionScore : _sessionSecondaryScore) += amount;
}

void ChestroomMicroGame::HandleRewardedButtonEvent() {
  MiniGameManager::SendInMiniGameAnalyticEvent("UI_Button_Rewarded_MoreKeys",
                                               {{"PrimaryMoneyEarned", SessionScoreOnlyNonRewarded()},
                                                {"SecondaryMoneyEarned", SessionSecondaryScoreOnlyNonRewarded()}});
}

// The keys come once a visit: the offer goes with them.
void ChestroomMicroGame::DoOnRewardedAdWatched() {
  if (std::exchange(_x3KeysAreUsed, true)) return;
  OfferMoreKeys(false);
  SoundManager::PlayOneShot(SoundTypes::GameStartedSound);
  // The offer shows only when no key is left, so resetting all of them gives exactly three more.
  for (const auto& key : _level.keyBehaviours) key->ResetKey();
}

void ChestroomMicroGame::OfferMoreKeys(bool isOffered) const { Settings.rewardedButton->Object().SetActive(isOffered); }

// The room stays open after its reward, so that the keys can be used; leaving closes it, once, however it is left.
void ChestroomMicroGame::DoOnNoThanksClicked() {
  if (IsClosing()) return;
  _autoClose.Cancel();
  // Paid before the analytics event, so that its totals include chests whose lids are still
  // moving.
  PayOpeningChests();
  ChestGameFinished.Raise();
  MiniGameManager::SendInMiniGameAnalyticEvent("UI_Screen_ChestRoom_Close",
                                               {{"TotalPrimaryMoney", SessionScoreOnlyNonRewarded()},
                                                {"TotalSecondaryMoney", SessionSecondaryScoreOnlyNonRewarded()}});
  UIManager::Instance->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
  if (const auto& game = MiniGameSystemManager::CurrentMiniGameManager) {
    game->MiniGameCamera().Object().SetActive(true);
    game->MiniGameCanvas().SetEnabled(true);
  }
  HandleMicroGameClosing(false);
}

// However the room goes, a lid on its way up pays what the chest holds.
void ChestroomMicroGame::OnJustBeforeMicroGameDeActivated() {
  _autoClose.Cancel();
  // Has to come before the handlers are removed, or the last payments would miss the session sums.
  // After a normal close nothing is owed any more, and this does nothing.
  PayOpeningChests();
  ChestBehaviour::ChestClicked->Remove(this, &ChestroomMicroGame::OnChestClicked);
  BaseChestBehaviour::ChestOpened->Remove(this, &ChestroomMicroGame::OnChestOpened);
}

void ChestroomMicroGame::PayOpeningChests() const {
  for (const auto& chest : _level.chests) chest->PayIfOwed();
}

}  // namespace zv::chestroom
