#pragma once

#include "game/framework/catalogue/GameEntry.h"

namespace zv::color_master {

/// A colour's name crosses the screen written in another colour, or its own: press the colour of the ink, not of the
/// word. The score is the number of cards answered.
GameEntry Entry();

}  // namespace zv::color_master
