#pragma once

#include <functional>

#include "engine/core/AppLocal.h"
#include "game/framework/LevelResultParameters.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/microgame/MicroGameSlots.h"
#include "game/framework/minigame/GameplayClock.h"
#include "game/framework/minigame/MiniGameManager.h"
#include "game/screens/ScreenTypes.h"

namespace zv {

class TransitionBackdrop;

/// Runs the game of the level that LevelManager has loaded, from its creation to its result. All games are children of
/// this component's object, also those that the menu and the hub start by themselves.
class MiniGameSystemManager : public Component {
 public:
  static inline Ref<MiniGameSystemManager> Instance;
  /// The game that was created here last. It is null once SwapGame has replaced that game.
  static inline Ref<MiniGameManager> CurrentMiniGameManager;

  static inline AppLocal<Event<MiniGameTypes>> MiniGameStarted;
  static inline AppLocal<Event<MiniGameTypes, const LevelResultParameters&>> MiniGameFinished;
  static inline AppLocal<Event<>> MiniGameStartedWithHideRestartOption;
  static inline AppLocal<Event<>> MiniGameFinishedWithHideRestartOption;
  static inline AppLocal<Event<>> MiniGameRestartedWithoutOwnRestartOption;
  static inline AppLocal<Event<>> MiniGameRestartedWithHasOwnRestartOption;
  static inline AppLocal<Event<int, const FeedbackTypes&>> MiniGameScored;
  static inline AppLocal<Event<int, const FeedbackTypes&>> MiniGameSecondaryScored;
  static inline AppLocal<Event<Vec3, Quat>> MiniGameInGameKeyCollected;

  explicit MiniGameSystemManager(TransitionBackdrop& backdrop) : _backdrop(backdrop), _slots(backdrop) {}

  void Initialize();
  void StartMiniGame(int miniGameLevel, const MiniGameTemplate& gameTemplate, bool restarted);
  /// Destroys the current game and, if it was finished, publishes its result.
  void DisposeMiniGame(bool isFinished, bool isSuccesful);

  /// Takes the tutorial hand and the description away, and the current game too if asked, for something to interrupt.
  void PauseMinigame(bool deactivateMinigame);
  /// Brings them back, with the game's lighting.
  void ResumeMinigame(bool activateMinigame);

  /// Keeps the camera's picture to show while no game does. Unless instant, `onComplete` follows after half a second.
  static void Snapshot(const Camera& targetCamera, bool isInstant, std::function<void()> onComplete);
  /// Seconds since the level began. `stopNow` freezes the clock at this reading; `reset` freezes it after.
  static float GetGameplayTime(bool reset = false, bool stopNow = false);

 private:
  void ListenTo(MiniGameManager& game);
  void OnLevelRestarted();
  void OnRestartedInternally();
  void OnBeforeActivatedFinished(bool isRestarted);
  void OnAfterActivatedFinished();
  void OnMiniGameFinished();
  void OnBeforeDeactivateFinished(bool isRestarted);
  void OnAfterDeactivateFinished(bool success);

  TransitionBackdrop& _backdrop;
  MicroGameSlots _slots;
  GameplayClock _clock;
  std::vector<OverlayTypes> _toBeClosedOverlaysList;
};

}  // namespace zv
