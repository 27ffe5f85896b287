#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/framework/MiniGameTypes.h"

namespace zv::daily {

/// One stage of a day: a game and the score to beat, in the direction of the game's score table.
struct StageDefinition {
  MiniGameTypes MiniGame;
  float scoreToBeBeat;
};

/// One day's stages, in the order shown.
struct DayPackage {
  std::vector<StageDefinition> _stageDefinition;
};

/// The packages of assets/tables/daily.json, each cut to the day's number of stages. A stage whose game the catalogue
/// lacks is passed over; a package left with too few stages is dropped, so that every day's prize can be won.
std::vector<DayPackage> LoadDayPackages();
/// The same, from the text of such a table. Whatever in it is not a package or a stage is passed over.
std::vector<DayPackage> ReadDayPackages(std::string_view json);

/// A target in the game's score format, as the number it is: 80 in "{0:0.0}%" reads "80%".
std::string FormatTarget(MiniGameTypes game, float target);

}  // namespace zv::daily
