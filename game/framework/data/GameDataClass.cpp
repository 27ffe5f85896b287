/*
 * Answers questions about the player from the preference store and from the static facts of each
 * game. Simple values go through one key each, while scores and day flags build their key from the
 * game's name or the day's index. Whether a game is locked comes from comparing two text lists,
 * one of which falls back to the configuration. LoadFromStorage prepares the two member records
 * and should come before the daily challenges are used.
 */
#include "game/framework/data/GameDataClass.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/config/GameFacts.h"
#include "game/framework/data/Saved.h"
#include "sdk/core/utilities/StringUtilities.h"

namespace zv {
namespace {

constexpr SavedInt kJokers{"__JOKERAMOUNTKEY__", 1};
constexpr SavedFlag kCameFromMenu{"__CAMEFROMMENUKEY__"};
constexpr SavedInt kDailyPrizes{"__DAILYCOLLECTEDTIME__"};
constexpr SavedInt kVersusWins{"__VSMODEWINTIME__"};
constexpr std::string_view kShareTimeKey = "__SHAREJOKERDATETIMEKEY__";
constexpr std::string_view kRewardedGamesKey = "REWARDED_GAMES";
constexpr std::string_view kUnlockedGamesKey = "UNLOCKED_GAMES";
constexpr std::chrono::hours kShareJokerGap{24};

std::string DayKey(int index) { return "__DAYSUCCESSFULLYCOMPLETEDKEY__" + std::to_string(index); }

/// The versus circle has no scores of its own: it shows those of the game that it copies.
GameFacts ScoreFacts(MiniGameTypes game) {
  const GameFacts* facts = GameFacts::Of(game);
  if (facts && game != MiniGameTypes::ChallengeModeDrawACircle) return *facts;
  Log::Warning("Missing Minigame Type");
  // The caller gets the default facts, so an unknown game yields default values rather than a
  // failure.
  return {};
}

}  // namespace

void GameDataClass::LoadFromStorage() {
  dailyChallenges.InitializeDailyChallenges_Data();
  addOpData.InitData();
}

void GameDataClass::LevelSessionStarted(int levelIndex) {
  // With 30 days to a round, levels 0, 30 and 60 clear the board, and level 31 leaves it alone.
  if (levelIndex % kDays == 0) ResetDays();
}

// The game's name is the whole key, so renaming an enumerator would orphan its saved score.
float GameDataClass::GetHighScore(MiniGameTypes game) const { return Preferences::GetFloat(ToString(game)); }
bool GameDataClass::GetHighScoreSavedEver(MiniGameTypes game) const { return Preferences::HasKey(ToString(game)); }
void GameDataClass::SetHighScore(MiniGameTypes game, float score) { Preferences::SetFloat(ToString(game), score); }

std::string_view GameDataClass::GetScoreFormat(MiniGameTypes game) const { return ScoreFacts(game).scoreFormat; }
float GameDataClass::GetDiamondScoreRange(MiniGameTypes game) const { return ScoreFacts(game).referenceScore; }

std::string_view GameDataClass::GetShareFormat(MiniGameTypes game) const {
  const GameFacts* facts = GameFacts::Of(game);
  return facts ? facts->shareFormat : "";
}

int GameDataClass::GetAvailableJokerCount() const { return kJokers.Get(); }
void GameDataClass::SetAvailableJokerCount(int count) { kJokers.Set(count); }

bool GameDataClass::GetIfShareJokerAvailable() const {
  const std::string saved = Preferences::GetString(kShareTimeKey);
  DateTime::rep sharedAt = 0;
  // With no share recorded, or a text that does not start with a number, the joker is on offer.
  if (std::from_chars(saved.data(), saved.data() + saved.size(), sharedAt).ec != std::errc()) return true;
  // A share at 10:00 blocks the joker until 10:00 the next day, that moment included. Both times
  // are local, so they can be compared directly.
  return Time::LocalNow() - kShareJokerGap >= DateTime(DateTime::duration(sharedAt));
}

void GameDataClass::SetIfShareJokerAvailable(bool isAvailable) {
  // The raw count is stored in DateTime's own unit; a change of that unit would make saved stamps
  // read wrongly.
  if (!isAvailable) Preferences::SetString(kShareTimeKey, std::to_string(Time::LocalNow().time_since_epoch().count()));
}

bool GameDataClass::GetIfCameFromMenu() const { return kCameFromMenu.Get(); }
void GameDataClass::SetIfCameFromMenu(bool cameFromMenu) { kCameFromMenu.Set(cameFromMenu); }

int GameDataClass::DailyCollectedCount() const { return kDailyPrizes.Get(); }
void GameDataClass::DailyCollected() { kDailyPrizes.Add(1); }

int GameDataClass::GetVsModeWinCount() const { return kVersusWins.Get(); }
void GameDataClass::VsModeWon() { kVersusWins.Add(1); }

bool GameDataClass::GetDay(int index) const { return SavedFlag{DayKey(index)}.Get(); }
void GameDataClass::SetDay(int index, bool succeeded) { SavedFlag{DayKey(index)}.Set(succeeded); }

void GameDataClass::ResetDays() {
  for (int day = 0; day < kDays; ++day) SetDay(day, false);
}

void GameDataClass::AddAttributesLevel(const AttributeLevels& gains) {
  // The totals are read afresh, changed and written back whole, so nothing has to be kept in step
  // in memory.
  AttributeLevels totals = AttributeLevels::Load();
  totals.AddAttributesLevel(gains);
  totals.Save();
}

bool GameDataClass::IsLockedGame(MiniGameTypes game) const {
  return CheckIfGameInTheString(game, GetRewardedGames()) && !CheckIfGameInTheString(game, GetCurrentUnlockedGames());
}

void GameDataClass::AddNewUnlockedGame(MiniGameTypes game) {
  // The lookup wants one character after the letter code, hence the "a"; the dash separates the
  // next entry. Adding a game twice lengthens the text but does not change the answer.
  Preferences::SetString(kUnlockedGamesKey, GetCurrentUnlockedGames() + LetterCode(game) + "a-");
}

std::string GameDataClass::GetRewardedGames() const {
  // Until a list is saved, the configured one applies, so a change of configuration still reaches
  // such a player.
  return Preferences::GetString(kRewardedGamesKey, GameConfig::RewardedGames());
}

void GameDataClass::SetRewardedGames(std::string_view games) { Preferences::SetString(kRewardedGamesKey, games); }

std::string GameDataClass::GetCurrentUnlockedGames() const { return Preferences::GetString(kUnlockedGamesKey); }

bool GameDataClass::CheckIfGameInTheString(MiniGameTypes game, std::string_view games) {
  const std::string code = LetterCode(game);
  // Just the list's side is raised to upper case, so the letter code must already be upper case.
  // The unsigned parameter matters, because toupper is undefined for negative character values.
  const auto isSameLetter = [](char upper, unsigned char any) { return upper == std::toupper(any); };
  for (const auto& level : sdk::StringUtilities::Split(games, "-")) {
    // The length must fit exactly: in "Fa-ABa" the code AB matches "ABa", but A matches nothing.
    // The last character is not compared, so any variant will do. An empty piece after a trailing
    // dash is too short to match.
    if (level.size() == code.size() + 1 && std::equal(code.begin(), code.end(), level.begin(), isSameLetter))
      return true;
  }
  return false;
}

}  // namespace zv
