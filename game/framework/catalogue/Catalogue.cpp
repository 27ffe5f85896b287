/*
 * Holds the listed games, their score tables and the address list of all templates in one shared
 * state. Add registers a game's templates and then lists it, while AddTemplate alone registers one
 * that Find will not see. Each registration carries a preparation that decodes the art for that
 * game.
 */
#include "game/framework/catalogue/Catalogue.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/render/Sprite.h"
#include "game/framework/catalogue/PromoteCatalogue.h"

namespace zv {
namespace {

struct CatalogueState {
  // A deque keeps its elements in place when it grows at the end, so pointers from Find stay valid
  // as more games are added.
  std::deque<GameEntry> entries;
  std::map<MiniGameTypes, ScoreTable> scoreTables;
  MiniGamesPrefabList templates;
};

AppLocal<CatalogueState> catalogue;

/// With the game's own art comes that of the house ad that turns to another game as this one starts, which the
/// preparation knows by then.
Assets::Preparation DecodingArt(MiniGameTypes type, std::vector<std::string> art,
                                std::vector<std::string> atOwnSizeOnly) {
  return [type, art = std::move(art), atOwnSizeOnly = std::move(atOwnSizeOnly)](std::function<void()> ready) {
    // Copied, not moved, so that the captured list is still whole at the next load, and promoted
    // art does not pile up in it.
    std::vector<std::string> names = art;
    if (std::string promoted = UpcomingPromotionArt(type); !promoted.empty()) names.push_back(std::move(promoted));
    Sprite::Prepare(names, std::move(ready), atOwnSizeOnly);
  };
}

}  // namespace

void Catalogue::Add(GameEntry entry, MiniGameTemplate plain, std::optional<MiniGameTemplate> versus) {
  AddTemplate(entry.type, std::move(plain), entry.art, entry.artAtOwnSizeOnly);
  if (versus) {
    Assets::Register(VersusAddressOf(entry.type), std::move(*versus),
                     DecodingArt(entry.type, entry.art, entry.artAtOwnSizeOnly));
  }
  // Moved last, since the registrations above still read the type and the art from the entry.
  catalogue->entries.push_back(std::move(entry));
}

void Catalogue::AddTemplate(MiniGameTypes type, MiniGameTemplate game, std::vector<std::string> art,
                            std::vector<std::string> artAtOwnSizeOnly) {
  Assets::Register(AddressOf(type), std::move(game), DecodingArt(type, std::move(art), std::move(artAtOwnSizeOnly)));
  // The enum's number is the index, so types without a template keep their empty address.
  catalogue->templates.MiniGamePrefabs.at(static_cast<size_t>(type)) = AddressOf(type);
  Assets::Register(MiniGamesPrefabList::kAddress, catalogue->templates);
}

const std::deque<GameEntry>& Catalogue::All() { return catalogue->entries; }

const GameEntry* Catalogue::Find(MiniGameTypes type) {
  for (const GameEntry& entry : All()) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

const ScoreTable& Catalogue::ScoreTableOf(MiniGameTypes type) {
  // try_emplace reports a new entry only on the first request, so a table is loaded once. A type
  // asked for before it is listed keeps its empty table, so list games first.
  const auto [table, isNew] = catalogue->scoreTables.try_emplace(type);
  if (isNew && Has(type)) table->second = ScoreTable::Load(type);
  return table->second;
}

std::string Catalogue::AddressOf(MiniGameTypes type) { return fmt::format("games/{}", ToString(type)); }

// For TapTap this gives "games/TapTap/versus".
std::string Catalogue::VersusAddressOf(MiniGameTypes type) { return AddressOf(type) + "/versus"; }

}  // namespace zv
