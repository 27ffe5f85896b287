/*
 * Fills one new book with the interface recipes, then the mini-game recipes.
 */
#include "game/framework/feedback/sounds/SoundBook.h"

namespace zv {

SoundBook WriteSoundBook() {
  SoundBook book;
  WriteInterfaceSounds(book);
  WriteMiniGameSounds(book);
  return book;
}

}  // namespace zv
