/*
 * Turns the JSON table of daily stages into packages that can be played as they stand, and words a
 * stage's target for display. The text is parsed once, then each day is read stage by stage.
 * Unusable entries are passed over one at a time, so that one of them does not cost the rest of
 * the table. Nothing is kept between calls.
 */
#include "game/modes/daily/DayPackage.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/NamedEnum.h"
#include "engine/core/ParseJson.h"
#include "engine/core/TextFormat.h"
#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/data/GameDataManager.h"

namespace zv::daily {
namespace {

constexpr std::string_view kPackagesFile = "tables/daily.json";

// Gives nothing unless the game's name is known and in the catalogue, and the target is a JSON
// number: 80 and 12.5 pass, "80" in quotes does not.
std::optional<StageDefinition> ReadStage(const nlohmann::json& stage) {
  const auto name = stage.find("game");
  const auto target = stage.find("target");
  if (!stage.is_object() || name == stage.end() || !name->is_string() || target == stage.end() || !target->is_number())
    return std::nullopt;
  const std::optional<MiniGameTypes> game = ParseEnum<MiniGameTypes>(name->get<std::string>());
  if (!game || !Catalogue::Has(*game)) return std::nullopt;
  return StageDefinition{*game, target->get<float>()};
}

}  // namespace

std::vector<DayPackage> LoadDayPackages() { return ReadDayPackages(Assets::ReadFile(kPackagesFile).value_or("")); }

std::vector<DayPackage> ReadDayPackages(std::string_view json) {
  const nlohmann::json table = ParseJsonOrDiscarded<nlohmann::json>(json);
  if (!table.is_array()) Log::Error("The daily packages cannot be read");
  std::vector<DayPackage> packages;
  for (const nlohmann::json& day : table.is_array() ? table : nlohmann::json::array()) {
    DayPackage package;
    const auto stages = day.is_object() ? day.find("stages") : day.end();
    if (stages == day.end() || !stages->is_array()) continue;
    for (const nlohmann::json& stage : *stages) {
      const std::optional<StageDefinition> definition = ReadStage(stage);
      // Stages past the day's number are ignored. With a number of 3, five stages of which the
      // second is unusable leave the first, third and fourth.
      if (definition && std::ssize(package._stageDefinition) < GameConfig::HowManyChallengesInOneDay())
        package._stageDefinition.push_back(*definition);
    }
    if (std::ssize(package._stageDefinition) == GameConfig::HowManyChallengesInOneDay())
      packages.push_back(std::move(package));
  }
  return packages;
}

std::string FormatTarget(MiniGameTypes game, float target) {
  return FormatText(GameDataManager::GameData().GetScoreFormat(game), FormatNumber(target));
}

}  // namespace zv::daily
