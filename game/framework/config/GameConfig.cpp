/*
 * Answers questions about the configuration from two sources, the options and the table of game
 * facts. The getters by letter code search lists that start empty, so they answer false until
 * remote configuration names games. A lookup that finds nothing gives an empty line, null or no
 * value, which callers have to expect.
 */
#include "game/framework/config/GameConfig.h"

#include "game/framework/config/GameFacts.h"

namespace zv {
namespace {

bool Lists(const LetterCodes& games, std::string_view code) {
  // The code must match exactly, upper and lower case included.
  return std::find(games.begin(), games.end(), code) != games.end();
}

}  // namespace

std::string_view GameConfig::GetMiniGameDescription(MiniGameTypes game) {
  const GameFacts* facts = GameFacts::Of(game);
  return facts ? facts->description : "";
}

std::string_view GameConfig::GetMiniGameDescription(std::string_view letterCode) {
  const auto game = GameFromLetterCode(letterCode);
  return game ? GetMiniGameDescription(*game) : "";
}

// The pointer leads into the options' map and holds for as long as that entry stays there.
const MiniGameConfig* GameConfig::GetMiniGameConfig(MiniGameTypes game) {
  const auto found = _options->miniGameConfigs.find(game);
  return found == _options->miniGameConfigs.end() ? nullptr : &found->second;
}

bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view code) {
  return Lists(_options->gamesHavingPrimaryMoneyBubble, code);
}

bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view code) {
  return Lists(_options->gamesHavingSecondaryMoneyBubble, code);
}

bool GameConfig::CanGameShowCollectableKeys(std::string_view code) {
  return Lists(_options->gamesHavingKeyBubble, code);
}

bool GameConfig::CanGameShowToolset(std::string_view code) { return Lists(_options->gamesHavingToolset, code); }

bool GameConfig::CanGameTutorialHand(std::string_view code) { return Lists(_options->gamesHavingTutorialHand, code); }

std::optional<HeadSlotTypes> GameConfig::GetCustomizableCharacterRewardedItemAtLevel(int index) {
  const auto& order = _options->customizableCharacterRewardedItemUnlockOrder;
  // Tested before the cast, which would turn -1 into a huge index. With three items, 0 to 2 give
  // one and 3 gives nothing.
  if (index < 0 || index >= static_cast<int>(order.size())) return std::nullopt;
  return order[static_cast<size_t>(index)];
}

}  // namespace zv
