#pragma once

#include "engine/animation/Routine.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"
#include "game/framework/FeedbackType.h"
#include "game/framework/LevelResultParameters.h"
#include "game/framework/levels/LevelData.h"
#include "game/framework/levels/SessionData.h"
#include "sdk/core/bus/Payload.h"

namespace zv {

/// The sequence of levels, and the session of the one that is loaded. In normal play that is only the main menu: every
/// later game is started by SwapGame, for which these events stay silent.
class LevelManager : public Component {
 public:
  static constexpr int kMainMenuIndex = -1;
  static inline Ref<LevelManager> Instance;

  static inline AppLocal<Event<bool /*restarted*/>> LevelDataLoaded;
  static inline AppLocal<Event<>> LevelSessionStarted;
  static inline AppLocal<Event<const LevelResultParameters&>> LevelSessionCompleted;
  static inline AppLocal<Event<>> LevelRestarted;
  // Money, after it was added to the session: earned in the game, and earned or spent outside it.
  static inline AppLocal<Event<int, const FeedbackTypes&>> Scored;
  static inline AppLocal<Event<int, const FeedbackTypes&>> SecondaryScored;
  static inline AppLocal<Event<int, const FeedbackTypes&>> NonMiniGameRelatedScoreUpdated;
  static inline AppLocal<Event<int, const FeedbackTypes&>> NonMiniGameRelatedSecondaryScoreUpdated;

  LevelManager() { Instance = this; }

  /// Until the first level has loaded, a blank session of the main menu.
  static const SessionData& Session() { return *_session; }

  /// Orders the levels as the configuration says, and loads the main menu. False when the order names no level.
  bool Initialize(LevelDataList levelList, MiniGamesPrefabList miniGamesPrefabList);
  /// Loads the level at that place of the order, or the next that can be played.
  void LoadLevel(int levelIndex, bool restarted);
  void LoadNextLevel() { LoadLevel(Session().CurrentLevelIndex + 1, false); }
  void RestartLevel();
  /// Stops waiting for the level's game to start and to finish.
  void UnloadLevel();
  /// In the callable-world mode, loads the first level of the order that plays `type` at its level `levelIndex`.
  /// A level that is not in the order is logged, and the world stays.
  void LoadLevelForCallableMGS(MiniGameTypes type, int levelIndex, bool restarted);
  void RestartLevelForCallableMGS(MiniGameTypes type, int levelIndex);
  MiniGameTypes GetNextMiniGameType() const { return LevelAt(Session().CurrentLevelIndex + 1).MiniGameType; }

 private:
  void ListenToGames();
  const LevelData& LevelAt(int levelIndex) const;
  bool HasPlayableLevel() const;
  bool HasTemplate(const LevelData& level, int levelIndex) const;
  void Load(const LevelData& level, bool restarted);
  Routine StartLevel(LevelData level, MiniGameTemplate game, bool restarted);
  void ListenToTheLevel(bool restarted);
  void BuildSession(const LevelData& level, MiniGameTemplate game, int levelIndex);
  void ReportLevelStart();
  void OnInterstitialDisplayed(const sdk::Payload&);
  void OnLevelSessionCompleted();
  void OnMiniGameStartedCallback() { LevelSessionStarted->Raise(); }
  void OnMiniGameFinishedCallback(MiniGameTypes, const LevelResultParameters& result) {
    LevelSessionCompleted->Raise(result);
  }

  static inline AppLocal<SessionData> _session;
  LevelDataList _levels;
  LevelDataList _orderedLevels;
  MiniGamesPrefabList _miniGamePrefabs;
};

}  // namespace zv
