#pragma once

#include <string>

#include "game/framework/LevelIDs.h"
#include "game/framework/catalogue/Catalogue.h"

namespace zv {

/// The level that the level flow loaded last. Games that the menu or the hub start do not change it.
struct SessionData {
  MiniGameTemplate MiniGameManagerPrefab;
  LevelIDs CurrentLevelID = LevelIDs::Ea;
  MiniGameTypes MiniGameType = MiniGameTypes::MainMenu;
  std::string GameType;  ///< The game's letter code.
  std::string GameDescription;
  int CurrentLevelIndex = 0;  ///< The saved level counter when the level loaded.
  int ModdedLevelIndex = 0;   ///< The same, wrapped to the length of the level list.
  int MiniGameLevelIndex = 0;
  int Score = 0;  ///< The saved money with what the level has earned so far.
  int SecondaryScore = 0;
  bool IsPrimaryMoneyBubbledLevel = false;
  bool IsSecondaryMoneyBubbledLevel = false;
  bool IsKeyUsingLevel = false;
  bool HasPlayedThisMiniGameBefore = false;
};

}  // namespace zv
