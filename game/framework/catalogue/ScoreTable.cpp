/*
 * Loads a game's score table from JSON and turns an exception on the way into a log line and a
 * table of defaults.
 */
#include "game/framework/catalogue/ScoreTable.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ParseJson.h"

namespace zv {
namespace {

Curve ReadCurve(const nlohmann::json& keys) {
  std::vector<Curve::Key> curve;
  // Each key is a pair such as [0.5, 60]; at() throws when one of the two is absent.
  for (const auto& key : keys) curve.push_back({key.at(0), key.at(1)});
  return Curve(std::move(curve));
}

}  // namespace

ScoreTable ScoreTable::Load(MiniGameTypes type) {
  const std::string path = fmt::format("tables/scores/{}.json", ToString(type));
  try {
    // An unreadable file becomes empty text, which has no "worst" to offer and so ends in the same
    // catch as faulty JSON.
    const auto json = ParseJson<nlohmann::json>(Assets::ReadFile(path).value_or(""));
    ScoreTable table{.minScoreOnTable = json.at("worst"), .maxScoreOnTable = json.at("best")};
    json.at("trophies").get_to(table.trophyThresholds);
    // Both curves are optional; without its key, a curve keeps the default from the declaration.
    if (json.contains("topPercent")) table.topPercentCurve = ReadCurve(json["topPercent"]);
    if (json.contains("graph")) table.graphCurve = ReadCurve(json["graph"]);
    return table;
  } catch (const std::exception& error) {
    Log::Error("The score table {} cannot be read: {}", path, error.what());
    return {};
  }
}

}  // namespace zv
