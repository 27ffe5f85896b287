#pragma once

#include "engine/core/Color.h"
#include "engine/core/NamedEnum.h"

namespace zv::color_master {

/// The four colours that a card's ink and a button can be; a button is labelled with the name.
ZV_NAMED_ENUM(COLOR, Red, Green, Blue, Yellow);

/// The ink of each colour, bright enough to read on the dark card.
constexpr Color InkOf(COLOR color) {
  constexpr Color kInks[] = {Color::Hex(0xFF4F4F), Color::Hex(0x3DDC6E), Color::Hex(0x4C8DFF), Color::Hex(0xFFD23F)};
  return kInks[static_cast<int>(color)];
}

}  // namespace zv::color_master
