#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "game/framework/MicroGameTypes.h"
#include "game/framework/MiniGameTypes.h"
#include "game/framework/RewardedOffer.h"
#include "game/framework/minigame/LightAndShadowSettings.h"

namespace zv {

class Button;
class MiniGameManager;

/// What a micro game's template says about it. Each button is optional.
struct MicroGameSettings {
  bool is2DGame = true;   ///< Interface that lies over the game, rather than a scene in its place.
  bool stayOpen = false;  ///< Answering the offer does not close it.
  float timeScale = 1;    ///< Of the whole application, while it is open.
  bool hideGamePanel = false;
  bool showMoneyInPanel = false;    ///< The money counter stays although the panel is hidden.
  LightAndShadowSettings lighting;  ///< For a scene.
  Button* rewardedButton = nullptr;
  Button* buyMoneyButton = nullptr;
  Button* noThanksButton = nullptr;
};

/// A small reward screen around a game: it offers something for a rewarded ad, for money or for nothing, and closes
/// with or without it. Derive from it and override the hooks that you need.
class MicroGameManager : public Component {
 public:
  // In the order of a micro game's life.
  Event<> BeforeActivatedFinished;
  Event<> AfterActivatedFinished;
  Event<MicroGameManager&> Started;
  Event<> BeforeDeactivatedFinished;
  Event<> AfterDeactivatedFinished;
  Event<MicroGameManager&, bool /*rewardedWatched*/> Finished;

  MicroGameSettings Settings;
  /// The kind as which it was loaded; one class may serve several.
  MicroGameTypes MicroGameType{};

  explicit MicroGameManager(MicroGameSettings settings = {}) : Settings(std::move(settings)) {}

  bool Is2DGame() const { return Settings.is2DGame; }
  bool IsClosing() const { return _isClosing; }
  /// The object that holds all of it: its own, or the wrapper of an IPlixScripts.
  GameObject& Root() const;

  void ActivateMicroGame(MiniGameManager& miniGameManager);
  /// Starts the closing, which may take its time; Finished tells when it is over.
  void HandleMicroGameClosing(bool rewardedWatched);
  /// Closes at once, unless it is closing already.
  virtual void ForceMicroGameClosing(bool rewardedWatched);

 protected:
  virtual void OnJustBeforeMicroGameActivated() {}
  virtual void OnJustAfterMicroGameActivated() {}
  virtual void OnJustBeforeMicroGameDeActivated() {}
  virtual void OnJustAfterMicroGameDeActivated() {}
  // A button was pressed, whatever comes of it: the place for analytics.
  virtual void HandleRewardedButtonEvent() {}
  virtual void HandleMoneyButtonEvent() {}
  virtual void HandleNoThanksButtonEvent() {}
  // The offer was earned, paid for or declined.
  virtual void DoOnRewardedAdWatched() {}
  virtual void DoOnBoughtWithMoney() {}
  virtual void DoOnNoThanksClicked() {}
  /// Override it to play an animation first, and deactivate when that ends.
  virtual void OnMicroGameClosing(bool rewardedWatched) { DeActivateMicroGame(rewardedWatched); }

  /// The end of every closing. Only the first call counts.
  void DeActivateMicroGame(bool rewardedWatched);
  /// The flows of the three buttons, for a micro game whose buttons do more than answer an offer: the rewarded ad,
  /// the purchase with its price check, and the decline.
  void OnRewardedPressed();
  void OnBuyMoneyPressed();
  void OnNoThanksClicked();

  /// The game that it was opened on; null once another has replaced it.
  const Ref<MiniGameManager>& Host() const { return _miniGameManager; }
  MiniGameTypes HostType() const { return _hostType; }
  /// What the money button costs.
  int Prize() const { return _prize; }

 private:
  friend class MicroGameSystemManager;  // Which ends those whose game has gone without waiting for their closing.

  void Show();
  void ListenToButtons();
  void SetButtonsActive(bool isActive);
  void OnRewardedAdWatched(bool rewarded);
  void CloseAfterAnswer(bool rewardedWatched);

  Ref<MiniGameManager> _miniGameManager;
  MiniGameTypes _hostType{};
  RewardedOffer _video;
  float _timeScaleFromBefore = 1;
  int _prize = 0;
  bool _isActive = false;
  bool _isClosing = false;
};

}  // namespace zv
