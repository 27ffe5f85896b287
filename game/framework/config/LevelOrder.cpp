// The part of GameConfig that knows in which order levels and games come.

#include <charconv>

#include "engine/core/Log.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {
namespace {

constexpr int kNoMicroGame = -1;
constexpr std::string_view kDigits = "0123456789";

using enum LevelIDs;
constexpr LevelIDs kBuiltInOrder[] = {Pa, ABa, Aa, Ta, La,  ADa, Ra, AAa, Na, AGa, Ua, Ja, Da,  Fa, Ka, Oa, ACa,
                                      Ba, Qa,  Ia, Wa, AHa, Sa,  Ca, Va,  Za, Xa,  Ya, Ga, AEa, Ma, Ha, AIa};

struct Order {
  std::vector<LevelIDs> levels;
  std::vector<int> frontCodes;
  std::vector<int> endCodes;
  /// The games of the levels, each once, without the menu.
  std::vector<MiniGameTypes> challenges;

  void Append(int frontCode, LevelIDs level, int endCode) {
    levels.push_back(level);
    frontCodes.push_back(frontCode);
    endCodes.push_back(endCode);
    const auto game = GameOfLevel(level);
    if (game && game != MiniGameTypes::MainMenu && !PositionOf(*game)) challenges.push_back(*game);
  }

  std::optional<size_t> PositionOf(MiniGameTypes game) const {
    const auto found = std::find(challenges.begin(), challenges.end(), game);
    if (found == challenges.end()) return std::nullopt;
    return static_cast<size_t>(found - challenges.begin());
  }
};

AppLocal<Order> currentOrder;

/// Cuts up to `length` characters off the front of `text`.
std::string_view Take(std::string_view& text, size_t length) {
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

/// Cuts a micro-game code off the front of `text`; nothing when it is too large.
std::optional<int> TakeCode(std::string_view& text) {
  const std::string_view digits = Take(text, text.find_first_not_of(kDigits));
  int code = kNoMicroGame;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), code);
  if (result.ec == std::errc::result_out_of_range) return std::nullopt;
  return code;
}

/// An entry such as 2Pa3 is the code of the micro game before, the level, and the code of the one after.
bool AppendEntry(Order& order, std::string_view entry) {
  const auto frontCode = TakeCode(entry);
  const auto level = ParseEnum<LevelIDs>(Take(entry, entry.find_first_of(kDigits)));
  const auto endCode = TakeCode(entry);
  if (!frontCode || !level || !endCode) return false;
  order.Append(*frontCode, *level, *endCode);
  return true;
}

/// A new order brings its list of locked games with it.
void Adopt(Order order) {
  *currentOrder = std::move(order);
  const std::string games = sdk::TembrixSDK::RC_GetString("RewardedGames", GameConfig::RewardedGames());
  if (games.empty()) return;
  GameConfig::Options().rewardedGames = games;
  GameDataManager::GameData().SetRewardedGames(games);
}

}  // namespace

const std::vector<LevelIDs>& GameConfig::LevelOrder() { return currentOrder->levels; }
const std::vector<int>& GameConfig::FrontMicroGameOrder() { return currentOrder->frontCodes; }
const std::vector<int>& GameConfig::EndMicroGameOrder() { return currentOrder->endCodes; }

void GameConfig::LevelOrderParser(std::string_view text) {
  if (text.empty()) return;
  Order order;
  for (const std::string& entry : sdk::TembrixSDK::CsvToStringArray(text)) {
    if (AppendEntry(order, entry)) continue;
    Log::Error("The level order is ignored: its entry \"{}\" cannot be decoded", entry);
    return;
  }
  Adopt(std::move(order));
}

void GameConfig::LevelOrderParse() {
  if (!LevelOrder().empty()) return;
  Order order;
  for (const LevelIDs level : kBuiltInOrder) order.Append(kNoMicroGame, level, kNoMicroGame);
  Adopt(std::move(order));
}

MiniGameTypes GameConfig::GetNextChallenge(MiniGameTypes current) {
  const std::vector<MiniGameTypes>& games = currentOrder->challenges;
  size_t start = 0;
  if (current == MiniGameTypes::MainMenu) {
    start = static_cast<size_t>(GameDataManager::GetCurrentLevel());
  } else if (const auto position = currentOrder->PositionOf(current)) {
    start = *position + 1;
  }
  if (start >= games.size()) start = 0;

  for (size_t step = 0; step < games.size(); ++step) {
    const MiniGameTypes game = games[(start + step) % games.size()];
    if (Catalogue::Has(game) && GameDataManager::ReturnIfLevelPossible(game)) return game;
  }
  Log::Error("There is no next challenge: every game of the level order is locked or missing");
  return MiniGameTypes::MainMenu;
}

}  // namespace zv
