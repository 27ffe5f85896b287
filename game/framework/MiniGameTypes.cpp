#include "game/framework/MiniGameTypes.h"

namespace zv {

std::string LetterCode(MiniGameTypes game) {
  constexpr int kLetters = 26;
  std::string code;
  for (int rest = static_cast<int>(game); rest >= 0; rest = rest / kLetters - 1) {
    code.insert(code.begin(), static_cast<char>('A' + rest % kLetters));
  }
  return code;
}

std::optional<MiniGameTypes> GameFromLetterCode(std::string_view code) {
  for (const MiniGameTypes game : kEnumValues<MiniGameTypes>) {
    if (LetterCode(game) == code) return game;
  }
  return std::nullopt;
}

}  // namespace zv
