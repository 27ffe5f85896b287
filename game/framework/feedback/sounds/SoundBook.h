#pragma once

#include <map>

#include "engine/audio/synth/Recipe.h"
#include "game/framework/feedback/SoundTypes.h"

namespace zv {

/// The recipe of each sound. To give a sound its recipe, add a statement to the chapter that it belongs to:
///
///     book[FindCenter_Pop].Add({.hz = 300, .toHz = 900, .seconds = 0.1f});
///
/// Tunes stay in C major, so that sounds which overlap agree.
using SoundBook = std::map<SoundTypes, Recipe>;

SoundBook WriteSoundBook();

/// The menu, the results, the drawing games and the challenge modes.
void WriteInterfaceSounds(SoundBook& book);
void WriteMiniGameSounds(SoundBook& book);

}  // namespace zv
