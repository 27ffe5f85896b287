#pragma once

#include <string_view>

#include "game/framework/MiniGameTypes.h"

namespace zv {

/// One game's row in the table of texts and reference scores.
struct GameFacts {
  MiniGameTypes game;
  std::string_view description;  ///< One with a "$" in it is never shown.
  std::string_view scoreFormat;
  float referenceScore;
  std::string_view shareFormat;

  /// Null for a number that names no game.
  static const GameFacts* Of(MiniGameTypes game);
};

}  // namespace zv
