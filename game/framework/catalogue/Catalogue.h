#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "game/framework/catalogue/GameEntry.h"
#include "game/framework/catalogue/ScoreTable.h"

namespace zv {

class MiniGameManager;
using MiniGameTemplate = Template<MiniGameManager>;

/// The template addresses of all games, by MiniGameTypes value. A type that has no game has an empty address.
struct MiniGamesPrefabList {
  static constexpr const char* kAddress = "lists/MiniGames";

  const std::string& Of(MiniGameTypes type) const { return MiniGamePrefabs.at(static_cast<size_t>(type)); }

  std::vector<std::string> MiniGamePrefabs = std::vector<std::string>(kEnumCount<MiniGameTypes>);
};

/// The games that can be played. The menu, the reel, "Next", versus and the daily packages know no others.
class Catalogue {
 public:
  /// Lists a game, and registers its template and that of its versus copy as assets.
  static void Add(GameEntry entry, MiniGameTemplate plain, std::optional<MiniGameTemplate> versus = {});
  /// Registers a template under a type without listing it, as for the main menu. Each load of it first decodes the
  /// art that it shows from its first frame.
  static void AddTemplate(MiniGameTypes type, MiniGameTemplate game, std::vector<std::string> art = {},
                          std::vector<std::string> artAtOwnSizeOnly = {});

  /// In the order added. Entries never move.
  static const std::deque<GameEntry>& All();
  /// Null for a type that is not listed.
  static const GameEntry* Find(MiniGameTypes type);
  static bool Has(MiniGameTypes type) { return Find(type) != nullptr; }
  /// An empty table for a type that is not listed.
  static const ScoreTable& ScoreTableOf(MiniGameTypes type);

  static std::string AddressOf(MiniGameTypes type);
  static std::string VersusAddressOf(MiniGameTypes type);
};

}  // namespace zv
