#include "game/framework/catalogue/Catalogue.h"

#include <fmt/core.h>

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/AppLocal.h"
#include "engine/render/Sprite.h"

namespace zv {
namespace {

struct CatalogueState {
  std::deque<GameEntry> entries;
  std::map<MiniGameTypes, ScoreTable> scoreTables;
  MiniGamesPrefabList templates;
};

AppLocal<CatalogueState> catalogue;

Assets::Preparation DecodingArt(std::vector<std::string> art) {
  if (art.empty()) return {};
  return [art = std::move(art)](std::function<void()> ready) { Sprite::Prepare(art, std::move(ready)); };
}

}  // namespace

void Catalogue::Add(GameEntry entry, MiniGameTemplate plain, std::optional<MiniGameTemplate> versus) {
  AddTemplate(entry.type, std::move(plain), entry.art);
  if (versus) Assets::Register(VersusAddressOf(entry.type), std::move(*versus), DecodingArt(entry.art));
  catalogue->entries.push_back(std::move(entry));
}

void Catalogue::AddTemplate(MiniGameTypes type, MiniGameTemplate game, std::vector<std::string> art) {
  Assets::Register(AddressOf(type), std::move(game), DecodingArt(std::move(art)));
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
  const auto [table, isNew] = catalogue->scoreTables.try_emplace(type);
  if (isNew && Has(type)) table->second = ScoreTable::Load(type);
  return table->second;
}

std::string Catalogue::AddressOf(MiniGameTypes type) { return fmt::format("games/{}", ToString(type)); }

std::string Catalogue::VersusAddressOf(MiniGameTypes type) { return AddressOf(type) + "/versus"; }

}  // namespace zv
