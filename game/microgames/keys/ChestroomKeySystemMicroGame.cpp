#include "game/microgames/keys/ChestroomKeySystemMicroGame.h"

#include "game/framework/UIManager.h"
#include "game/framework/data/GameDataManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/screens/floating/Floating3DItemOverlayUIsHandler.h"

namespace zv::keys {
namespace {

using Keys = ChestroomKeySystemMicroGame;

void SetLayerOfTree(GameObject& object, int layer) {
  object.SetLayer(layer);
  for (GameObject* child : object.Children()) SetLayerOfTree(*child, layer);
}

}  // namespace

ChestroomKeySystemMicroGame::ChestroomKeySystemMicroGame(Floating3DRewardedKeyBubbleOverlayUI& keyBubbleOverlayUI,
                                                         KeySlotsRect3DOverlayUI& keySlots)
    : _keyBubbleOverlayUI(keyBubbleOverlayUI), _keySlots(keySlots) {}

void ChestroomKeySystemMicroGame::OnJustBeforeMicroGameActivated() {
  // Its solid things float in the plane over the interface, seen by that plane's camera.
  GameObject& plane = Floating3DItemOverlayUIsHandler::Instance->OverlaysParent();
  Object().SetParent(plane, false);
  Object().SetLocalPosition(Vec3(0));
  SetLayerOfTree(Object(), plane.Layer());

  MiniGameSystemManager::MiniGameInGameKeyCollected->Add(this, &Keys::OnMiniGameInGameKeyCollected);
  GameDataManager::KeyCountUpdated->Add(this, &Keys::OnKeyCountUpdated);
  _keyBubbleOverlayUI.BubblePopped.Add(this, &Keys::OnRewardedKeyBubblePopped);
  for (BaseUI* overlay : std::initializer_list<BaseUI*>{&_keyBubbleOverlayUI, &_keySlots}) {
    overlay->Initialize();
    overlay->Open();
  }
}

// Keys that were counted while no room could open, as a level was cut short, open it now.
void ChestroomKeySystemMicroGame::OnJustAfterMicroGameActivated() { OnKeyCountUpdated(); }

void ChestroomKeySystemMicroGame::OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement& balloon,
                                                            const Action& onFinished) {
  _thisLevelCollected = true;
  const int slot = NextSlot();
  ++_keysInFlight;
  _keySlots.PlaceKey(slot, balloon.KeyObject(), [this, onFinished] { OnKeyLanded(onFinished); });
}

// The key is counted before whatever waited for it, which may close the key system, can stop it from opening the room.
void ChestroomKeySystemMicroGame::OnKeyLanded(const Action& onFinished) {
  --_keysInFlight;
  BubblePopped->Raise();
  if (onFinished) onFinished();
  if (_keysInFlight == 0 && _onKeysLanded) std::exchange(_onKeysLanded, {})();
}

void ChestroomKeySystemMicroGame::OnMiniGameInGameKeyCollected(Vec3 screenPosition, Quat rotation) {
  _keySlots.PlaceKey(NextSlot(), screenPosition, rotation, {});
  BubblePopped->Raise();
}

int ChestroomKeySystemMicroGame::NextSlot() const {
  return std::clamp(GameDataManager::KeyCount() + _keysInFlight, 0, _keySlots.SlotCount() - 1);
}

void ChestroomKeySystemMicroGame::OnKeyCountUpdated() {
  if (GameDataManager::KeyCount() >= kKeysForChestroom) OpenChestroom();
}

void ChestroomKeySystemMicroGame::OpenChestroom() {
  if (!Host() || std::exchange(_isOpeningChestroom, true)) return;
  UIManager::Instance->ShowTransition(TransitionParticleTypes::PrimarySetParticles);
  const auto opened = [this] {
    _isOpeningChestroom = false;
    DeActivateMicroGame(false);
  };
  // Also heard when the room has come and gone; only a room that never opened leaves the request standing.
  const auto over = [this] {
    if (std::exchange(_isOpeningChestroom, false) && IsClosing()) DeActivateMicroGame(false);
  };
  MicroGameSystemManager::Instance->OpenMicroGame(
      *Host(), MicroGameTypes::Chestroom,
      {.beforeActivation =
           [] {
             MiniGameSystemManager::Instance->PauseMinigame(true);
             RewardedGameOpening->Raise();
           },
       .afterActivation = WhileAlive(*this, opened),
       .afterDeactivation = [] { MiniGameSystemManager::Instance->ResumeMinigame(true); },
       .over = WhileAlive(*this, over)});
}

void ChestroomKeySystemMicroGame::OnMicroGameClosing(bool) {
  CheckKeysAndDo([this] { Close(); });
}

void ChestroomKeySystemMicroGame::CheckKeysAndDo(const Action& onChecked) {
  if (Host() && !Host()->HasOwnKeyCollectionImplementation() && !_thisLevelCollected) {
    _keyBubbleOverlayUI.PopIfNotPopped(onChecked);
  } else if (_keysInFlight > 0) {
    _onKeysLanded = onChecked;
  } else {
    onChecked();
  }
}

// A room on its way closes the key system as it opens, or, if it fails to load, on its way back.
void ChestroomKeySystemMicroGame::Close() {
  if (!_isOpeningChestroom) DeActivateMicroGame(false);
}

void ChestroomKeySystemMicroGame::ForceMicroGameClosing(bool rewardedWatched) {
  if (!IsClosing()) HandleMicroGameClosing(rewardedWatched);
  _keyBubbleOverlayUI.SpeedUpForForceClose();
  for (int slot = 0; slot < _keySlots.SlotCount(); ++slot) _keySlots.SpeedUpForForceClose(slot);
}

// Whatever ends it, a key on its way is the player's: it lands now, but no room opens on a level that is going.
void ChestroomKeySystemMicroGame::OnJustBeforeMicroGameDeActivated() {
  MiniGameSystemManager::MiniGameInGameKeyCollected->Remove(this, &Keys::OnMiniGameInGameKeyCollected);
  GameDataManager::KeyCountUpdated->Remove(this, &Keys::OnKeyCountUpdated);
  _keyBubbleOverlayUI.BubblePopped.Remove(this, &Keys::OnRewardedKeyBubblePopped);
  _keySlots.LandAll();
  _keyBubbleOverlayUI.Close();
  _keySlots.Close();
}

}  // namespace zv::keys
