#pragma once

#include "game/modes/versus/match/ChallengeUiController.h"

namespace zv::versus {

/// Adds the match panel to the versus copy of a catalogue game.
ChallengeUiController& BuildMatchPanel(MiniGameManager& game);

}  // namespace zv::versus
