/*
 * Registers a promotion for each catalogue game with the house ads, and tells the ads which game
 * is being played. A game's name ties the calls together: the name registered is the one later
 * passed on as playing and used to ask for the upcoming art, so it must come from the same
 * catalogue entry each time. A game without an entry gives an empty text in both later calls.
 */
#include "game/framework/catalogue/PromoteCatalogue.h"

#include <cctype>

#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "services/ads/house/Promotions.h"

namespace zv {
namespace {

/// For a game whose own line says no more than its name.
std::string_view InviteTo(ChallengeGameCategory category) {
  switch (category) {
    case ChallengeGameCategory::Draw:
      return "How steady is your hand?";
    case ChallengeGameCategory::Brain:
      return "Put your brain to the test!";
    case ChallengeGameCategory::Accuracy:
      return "Can you hit it just right?";
    case ChallengeGameCategory::Reflex:
      return "How quick are your reflexes?";
  }
  return "";
}

bool SaysOnlyTheName(std::string_view line, std::string_view name) {
  const auto letters = [](std::string_view text) {
    std::string kept;
    // Read as unsigned char because isalnum and tolower are undefined for negative values, which a
    // plain char can hold in non-ASCII text.
    for (const unsigned char c : text) {
      if (std::isalnum(c)) kept += static_cast<char>(std::tolower(c));
    }
    return kept;
  };
  // Case, spaces and punctuation do not count, so "Tap-Tap!" says no more than "TapTap". A line
  // without a letter or digit counts as well, which covers the empty description of an unknown
  // game.
  return letters(line).empty() || letters(line) == letters(name);
}

std::string TaglineOf(const GameEntry& game) {
  const std::string_view description = GameConfig::GetMiniGameDescription(game.type);
  return std::string(SaysOnlyTheName(description, game.name) ? InviteTo(game.category) : description);
}

}  // namespace

void PromoteCatalogue() {
  for (const GameEntry& game : Catalogue::All()) {
    services::Promotions::Register({game.name, TaglineOf(game), game.icon, ColorOf(game.category)});
  }
}

void PromoteAllBut(MiniGameTypes playing) {
  const GameEntry* game = Catalogue::Find(playing);
  services::Promotions::SetPlaying(game ? game->name : "");
}

std::string UpcomingPromotionArt(MiniGameTypes playing) {
  const GameEntry* game = Catalogue::Find(playing);
  return game ? services::Promotions::Upcoming(game->name).sprite : "";
}

}  // namespace zv
