#pragma once

#include <string>

#include "game/framework/MicroGameTypes.h"
#include "game/framework/MiniGameTypes.h"

namespace zv {

class MiniGameManager;

/// The level around which a micro game might open.
struct MicroGameOccasion {
  /// `host` as the game of the current session.
  static MicroGameOccasion Of(const MiniGameManager& host, bool restarted);

  MiniGameTypes miniGameType = MiniGameTypes::MainMenu;
  bool restarted = false;
  std::string gameType;  ///< The letter code of the level's game.
  bool hasRewardedObjects = false;
  int prize = 0;  ///< What an item costs in money.
};

/// When one kind of micro game may open, and how it closes.
struct MicroGameOpenCondition {
  static const MicroGameOpenCondition& Of(MicroGameTypes kind);

  bool CheckMicrogameShouldBeOpenDuringGame(const MicroGameOccasion& occasion) const {
    return StaysOpen && CheckMicrogameCanBeOpened(occasion);
  }

  bool (*CheckMicrogameCanBeOpened)(const MicroGameOccasion&);
  /// It lies over the game, rather than taking its place with a scene of its own.
  bool Is2D = true;
  /// It opens by itself with every level that passes the test, and stays during play.
  bool StaysOpen = false;
  /// It is closed after the game's finishing delay, rather than as the game finishes.
  bool CloseOnMiniGameDelayedFinish = false;
};

}  // namespace zv
