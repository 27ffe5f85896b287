#pragma once

#include <functional>

#include "engine/core/AppLocal.h"
#include "game/framework/microgame/MicroGameCatalogue.h"
#include "game/framework/microgame/MicroGameManager.h"

namespace zv {

/// What the opener of a micro game wants to hear of. Each is optional, and is called at most once.
struct MicroGameCallbacks {
  std::function<void()> beforeActivation;
  std::function<void()> afterActivation;
  std::function<void()> beforeDeactivation;
  std::function<void()> afterDeactivation;
  /// It has finished and is gone, or could not be loaded: whatever waited for it may go on.
  std::function<void()> over;
};

/// Loads, opens, closes and destroys the micro games around the running game. When to do so is for others to say.
class MicroGameSystemManager : public Component {
 public:
  static inline Ref<MicroGameSystemManager> Instance;

  static inline AppLocal<Event<MicroGameManager&>> MicroGameStarted;
  static inline AppLocal<Event<bool /*rewardedWatched*/>> MicroGameFinished;
  /// The game is finishing, and no micro game is open any more.
  static inline AppLocal<Event<>> AllMicroGamesFinished;

  void Initialize(MicroGamesPrefabList list);

  /// Whether the kind is a scene that may open before the game activates, or after it has deactivated.
  bool CheckMicroGameShouldOpenOutsideOfMinigamesActivation(MicroGameTypes kind,
                                                            const MicroGameOccasion& occasion) const;
  /// Whether the kind is an offer that may open over the game as it activates, or before it deactivates. Those that
  /// stay open with the level never are.
  bool CheckMicroGameShouldOpenInsideOfMinigamesActivation(MicroGameTypes kind,
                                                           const MicroGameOccasion& occasion) const;
  std::vector<MicroGameTypes> GetMicroGamesThatStaysOpenDuringGame(const MicroGameOccasion& occasion) const;

  /// Opens it once its template has loaded, whatever its rule says, if `host` is still there by then.
  void OpenMicroGame(MiniGameManager& host, MicroGameTypes kind, MicroGameCallbacks callbacks = {});
  void OpenStayingOpenMicroGames(MiniGameManager& host, bool isRestarted);
  /// In the order in which they opened.
  std::vector<Ref<MicroGameManager>> OpenMicroGames() const { return _openMicroGames; }

  /// Asks those to close that do not wait for the delayed finish.
  void CloseMicroGamesOnMiniGameFinish();
  /// Closes the others at once. AllMicroGamesFinished follows as soon as none is open.
  void CloseMicroGamesOnMiniGameDelayedFinish();
  /// The game that they were opened on is gone: every micro game still open closes at once, also one on its way out,
  /// so that none is left over the next game.
  void CloseMicroGamesOfDisposedMiniGame();

 private:
  void InstantiateMicroGame(const MicroGameTemplate& prefab, MiniGameManager& host, MicroGameTypes kind,
                            const MicroGameCallbacks& callbacks);
  void OnMicroGameFinished(MicroGameManager& microGame, bool rewardedWatched);
  bool ClosesLate(const MicroGameManager& microGame) const;
  void ReportIfAllFinished();

  MicroGamesPrefabList _microGames;
  std::vector<Ref<MicroGameManager>> _openMicroGames;
  bool _isClosingAll = false;
};

}  // namespace zv
