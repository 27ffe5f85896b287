/*
 * Runs the game from tap to tap: a black tile is replaced by another, scores and counts down the
 * level, and a finished level adds time and sets a larger quota. A white tile or an empty timer
 * ends the run. Every start, whether a fresh board or a continue, goes through AwaitFirstTap,
 * which holds the countdown until a black tile is hit.
 */
#include "game/minigames/pop_tile_reflex/PopTileReflex_GameplayManager.h"

#include "engine/core/Random.h"
#include "game/framework/feedback/SoundManager.h"
#include "game/framework/feedback/VibrationManager.h"

namespace zv::pop_tile_reflex {
namespace {

constexpr int kJokerTileCount = 3;

}  // namespace

// The subscriptions are made here and not in ResetGameplayAndStart, which runs again for each
// round.
void PopTileReflex_GameplayManager::InitGameplay() {
  _uiManager.CloseTapToStartPanel();
  _timer.TimeEnded.Add(this, &PopTileReflex_GameplayManager::FinishGameplay);
  for (PopTileReflex_Tile* tile : _tiles) tile->Tapped.Add(this, &PopTileReflex_GameplayManager::TapProcess);
  ResetGameplayAndStart();
}

void PopTileReflex_GameplayManager::ResetGameplayAndStart() {
  _score.Set(0);
  _level = 0;
  _tresholdCounter = TapsOfLevel();
  for (PopTileReflex_Tile* tile : _tiles) tile->TurnWhite();
  TurnRandomTilesBlack(_settings.startBlackTileCount);
  _uiManager.UpdateTimerFillAmount(0);
  AwaitFirstTap();
}

void PopTileReflex_GameplayManager::JokerClicked(bool isEndOfGame) {
  if (!isEndOfGame) {
    TurnRandomTilesBlack(kJokerTileCount);
    // The help lasts through the later rounds of a match.
    _settings.startBlackTileCount += kJokerTileCount;
  } else if (!_game.IsChallengeLevel()) {
    ResetGame();
  }
}

void PopTileReflex_GameplayManager::TapProcess(PopTileReflex_Tile& tile) {
  // An ended run takes no taps: a point scored behind the result would be kept by a continue.
  if (_game.HasFinished()) return;
  if (tile.IsBlack()) {
    // In this order, the new black tile is never the one under the finger.
    TurnRandomTilesBlack(1);
    tile.TurnWhite();
    tile.Pop();
    IncreaseScore();
    // Only the first black tile of a run finds the flag unset and starts the clock. A white tile
    // before that is ignored, so a stray touch cannot end a run that has not begun.
    if (!std::exchange(_gameStarted, true)) _timer.Initialize(_settings.timePerLevel);
  } else if (_gameStarted) {
    tile.ShowMistake();
    FinishGameplay();
  }
}

void PopTileReflex_GameplayManager::IncreaseScore() {
  _score.Add();
  PlayNote();
  if (--_tresholdCounter <= 0) {
    NextLevel();
  } else {
    VibrationManager::TransientVibration(0.5f, 0.7f);
  }
  // Worked out after a possible NextLevel, so that it uses the new quota. With 6 taps in the
  // level, the first leaves 5 and fills about 0.17; the sixth moves on to the next level, whose
  // full counter gives 0.
  _uiManager.UpdateTimerFillAmount(1 - static_cast<float>(_tresholdCounter) / static_cast<float>(TapsOfLevel()));
}

void PopTileReflex_GameplayManager::NextLevel() {
  VibrationManager::Vibrate(HapticKind::Success);
  _uiManager.BarScaleEffect();
  ++_level;
  // With the settings of the scene the quotas are 6, 20, 34 and so on.
  _tresholdCounter = TapsOfLevel();
  _timer.IncreaseTime(_settings.timePerLevel);
  LevelledUp.Raise();
}

void PopTileReflex_GameplayManager::FinishGameplay() {
  // Stopped first, so that a run ended by a white tile cannot run out of time as well.
  _timer.Stop();
  VibrationManager::Vibrate(HapticKind::Failure);
  _uiManager.CloseBar();
  _score.Finish();
}

void PopTileReflex_GameplayManager::ResetGame() {
  // The taps left are kept while the quota shrinks. Ending level 2 with 30 of 34 left goes on at
  // level 1 with a quota of 20, so the next tap gives 1 - 29/20, and the bar looks empty until
  // fewer than 20 are left.
  _level /= 2;
  // Wipes the mistake away, and wakes the faces.
  for (PopTileReflex_Tile* tile : _tiles) tile->IsBlack() ? tile->TurnBlack() : tile->TurnWhite();
  AwaitFirstTap();
}

void PopTileReflex_GameplayManager::AwaitFirstTap() {
  _gameStarted = false;
  _timer.ResetTimer(_settings.timePerLevel);
  _uiManager.OpenBar();
}

void PopTileReflex_GameplayManager::TurnRandomTilesBlack(int count) {
  std::vector<PopTileReflex_Tile*> whiteTiles = _tiles;
  std::erase_if(whiteTiles, [](const PopTileReflex_Tile* tile) { return tile->IsBlack(); });
  Random::Shuffle(whiteTiles);
  // Asking for more tiles than are white turns just those that are; without the limit, resize
  // would add null pointers to the list.
  whiteTiles.resize(std::min<size_t>(count, whiteTiles.size()));
  for (PopTileReflex_Tile* tile : whiteTiles) tile->TurnBlack();
}

// The scale is pentatonic, so that any run of taps makes a tune.
void PopTileReflex_GameplayManager::PlayNote() {
  using enum SoundTypes;
  constexpr SoundTypes kNotes[] = {PopTile_Do, PopTile_Re, PopTile_Mi, PopTile_Sol, PopTile_la, PopTileReflex_Do_Octave,
                                   PopTile_Do};
  const int pick = Random::Int(0, 6);
  // A repeated draw moves on to the next entry, so the same index never comes twice running. The
  // draw stops at 5, and a repeated 5 needs the seventh entry.
  _lastNote = pick == _lastNote ? pick + 1 : pick;
  SoundManager::PlayOneShot(kNotes[_lastNote]);
}

}  // namespace zv::pop_tile_reflex
