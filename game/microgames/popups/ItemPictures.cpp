/*
 * Turns a place in a picture list into optional art, and an art path into words for the player.
 */
#include "game/microgames/popups/ItemPictures.h"

#include <cctype>

namespace zv::popups {

std::optional<std::string> SpriteAt(const std::vector<std::string>& sprites, int index) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return std::nullopt;
  return sprites[static_cast<size_t>(index)];
}

std::string DisplayName(std::string_view art) {
  // Without a slash, npos + 1 wraps to 0 and the whole string is kept.
  std::string name(art.substr(art.find_last_of('/') + 1));
  bool startsWord = true;
  for (char& letter : name) {
    if (letter == '_') letter = ' ';
    if (startsWord) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    startsWord = letter == ' ';
  }
  return name;
}

}  // namespace zv::popups
