#pragma once

#include <vector>

#include "game/framework/LevelIDs.h"

namespace zv {

struct LevelData {
  LevelIDs LevelID;
  MiniGameTypes MiniGameType;
  int MiniGameLevel = 0;  ///< The level's number inside its game.
};

using LevelDataList = std::vector<LevelData>;

/// One level for every identifier that names a game, numbered by its variant letter.
inline LevelDataList AllLevels() {
  LevelDataList levels;
  for (const LevelIDs id : kEnumValues<LevelIDs>) {
    if (const auto game = GameOfLevel(id)) levels.push_back({id, *game, ToString(id).back() - 'a'});
  }
  return levels;
}

}  // namespace zv
