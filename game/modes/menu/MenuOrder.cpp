/*
 * Turns a string of positions such as "3-0-5" into a list of game types, once, at construction.
 * The lookups by category and by game then walk that list, so both follow its order.
 */
#include "game/modes/menu/MenuOrder.h"

#include <algorithm>

#include "engine/core/TextFormat.h"
#include "game/framework/catalogue/Catalogue.h"

namespace zv::menu {

MenuOrder::MenuOrder(std::string_view positions) {
  std::vector<MiniGameTypes> allGames(kEnumValues<MiniGameTypes>.begin(), kEnumValues<MiniGameTypes>.end());
  // Removed before positions are counted, so later values move down. Adding or moving a value of
  // MiniGameTypes changes which game a position names.
  std::erase(allGames, MiniGameTypes::MainMenu);
  std::erase(allGames, MiniGameTypes::ChallengeModeDrawACircle);

  // For "2-5" the parts start at 0 and 2, and the next start, 4, is past the length 3 and ends the
  // loop. With "2-" the start 2 equals the length, so one last blank part still counts, as 0.
  for (size_t start = 0; start <= positions.size();) {
    const size_t end = std::min(positions.find('-', start), positions.size());
    const size_t position = ParseInt(positions.substr(start, end - start)).value_or(0);
    _gamesInOrder.push_back(allGames[position % allGames.size()]);
    start = end + 1;
  }
}

std::vector<const GameEntry*> MenuOrder::GamesOf(ChallengeGameCategory category) const {
  std::vector<const GameEntry*> games;
  for (const MiniGameTypes type : _gamesInOrder) {
    const GameEntry* game = Catalogue::Find(type);
    if (game && game->category == category) games.push_back(game);
  }
  return games;
}

int MenuOrder::IndexOf(MiniGameTypes game) const {
  const auto found = std::find(_gamesInOrder.begin(), _gamesInOrder.end(), game);
  return found == _gamesInOrder.end() ? -1 : static_cast<int>(found - _gamesInOrder.begin());
}

}  // namespace zv::menu
