/*
 * Chooses the opponent's name and the game for a versus match. PickOpponentName draws a nickname
 * and stores it, and OpponentName reads the stored name back, so it stays the same until the next
 * pick. Games come from the catalogue's versus entries, listed afresh on each call.
 */
#include "game/modes/versus/Rivals.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/ParseJson.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/data/GameDataManager.h"

namespace zv::versus {
namespace {

constexpr const char* kOpponentNameKey = "OpponentName";
constexpr const char* kDefaultName = "Rival";
constexpr const char* kBlanks = " \t\r\n";

// A name of blanks only comes out empty: the first erase clears it, and the second starts at npos
// + 1, which wraps to 0.
std::string Trimmed(std::string name) {
  name.erase(0, name.find_first_not_of(kBlanks));
  name.erase(name.find_last_not_of(kBlanks) + 1);
  return name;
}

std::vector<std::string> Nicknames() { return ReadNicknames(Assets::ReadFile("tables/nicknames.json").value_or("")); }

std::vector<const GameEntry*> VersusGames() {
  std::vector<const GameEntry*> games;
  for (const GameEntry& entry : Catalogue::All()) {
    if (entry.versus) games.push_back(&entry);
  }
  return games;
}

}  // namespace

std::vector<std::string> ReadNicknames(std::string_view json) {
  std::vector<std::string> names;
  const nlohmann::json list = ParseJsonOrDiscarded<nlohmann::json>(json);
  // Anything but an array counts as an empty list, and entries that are not strings are dropped
  // like blank ones.
  for (const auto& entry : list.is_array() ? list : nlohmann::json::array()) {
    std::string name = Trimmed(entry.is_string() ? entry.get<std::string>() : "");
    if (!name.empty()) names.push_back(std::move(name));
  }
  // The result is never empty, so PickOpponentName has an index to draw.
  if (names.empty()) names.push_back(kDefaultName);
  return names;
}

std::string PickOpponentName() {
  const std::vector<std::string> names = Nicknames();
  Preferences::SetString(kOpponentNameKey, names[Random::Int(0, std::ssize(names))]);
  return OpponentName();
}

// A name saved by an older version may have kept its blanks.
std::string OpponentName() {
  std::string name = Trimmed(Preferences::GetString(kOpponentNameKey));
  return name.empty() ? kDefaultName : name;
}

const GameEntry* ReturnRandomGame() {
  const std::vector<const GameEntry*> games = VersusGames();
  if (games.empty()) return nullptr;
  const auto matchesStarted = static_cast<size_t>(GameDataManager::VSModeCount());
  // With three games, counts of 0, 1 and 2 go through them in order, and from 3 on the draw is
  // random.
  return games[matchesStarted < games.size() ? matchesStarted : Random::Int(0, std::ssize(games))];
}

bool HasVersusGames() { return !VersusGames().empty(); }

}  // namespace zv::versus
