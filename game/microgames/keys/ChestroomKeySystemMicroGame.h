#pragma once

#include "game/framework/microgame/MicroGameManager.h"
#include "game/framework/microgame/RewardEvents.h"
#include "game/microgames/keys/Floating3DRewardedKeyBubbleOverlayUI.h"
#include "game/microgames/keys/KeySlotsRect3DOverlayUI.h"

namespace zv::keys {

/// The key of a level: a balloon to pop, or keys that the game hands out itself, which fly into a row of three slots.
/// The third opens the chest room. A game without keys of its own pops the balloon as the level closes, if the player
/// did not.
class ChestroomKeySystemMicroGame : public MicroGameManager, public ChestroomKeyEvents {
 public:
  static constexpr int kKeysForChestroom = 3;

  ChestroomKeySystemMicroGame(Floating3DRewardedKeyBubbleOverlayUI& keyBubbleOverlayUI,
                              KeySlotsRect3DOverlayUI& keySlots);

  void ForceMicroGameClosing(bool rewardedWatched) override;

 private:
  using Action = std::function<void()>;

  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void OnMicroGameClosing(bool) override;

  void OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement& balloon, const Action& onFinished);
  void OnMiniGameInGameKeyCollected(Vec3 screenPosition, Quat rotation);
  void OnKeyCountUpdated();
  void OnKeyLanded(const Action& onFinished);
  void OpenChestroom();
  /// Runs `onChecked` once the level's key is in its slot.
  void CheckKeysAndDo(const Action& onChecked);
  void Close();
  /// Where the next key goes: after the saved ones and those on their way, and never past the last slot.
  int NextSlot() const;

  Floating3DRewardedKeyBubbleOverlayUI& _keyBubbleOverlayUI;
  KeySlotsRect3DOverlayUI& _keySlots;
  /// A balloon key is won in this level.
  bool _thisLevelCollected = false;
  /// Balloon keys on their way, which are counted as they land.
  int _keysInFlight = 0;
  Action _onKeysLanded;
  /// From the request of the chest room until it has opened, or failed to.
  bool _isOpeningChestroom = false;
};

}  // namespace zv::keys
