/*
 * Turns a game's number into letters, and finds the game for given letters by building each game's
 * code until one matches.
 */
#include "game/framework/MiniGameTypes.h"

#include "game/input/Extensions.h"

namespace zv {

std::string LetterCode(MiniGameTypes game) {
  return Extensions::UpperCaseAlphabeticAddition("A", static_cast<int>(game));
}

std::optional<MiniGameTypes> GameFromLetterCode(std::string_view code) {
  for (const MiniGameTypes game : kEnumValues<MiniGameTypes>) {
    if (LetterCode(game) == code) return game;
  }
  return std::nullopt;
}

}  // namespace zv
