#include "game/framework/catalogue/PromoteCatalogue.h"

#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "services/ads/house/Promotions.h"

namespace zv {

void PromoteCatalogue() {
  for (const GameEntry& game : Catalogue::All()) {
    const std::string tagline(GameConfig::GetMiniGameDescription(game.type));
    services::Promotions::Register({game.name, tagline, game.icon, ColorOf(game.category)});
  }
}

}  // namespace zv
