#pragma once

#include "game/modes/versus/lobby/IncomingChallengePanel_Controller.h"
#include "game/modes/versus/lobby/TournamentMode_SetScreen.h"

// The objects of the two ways into a match. Each turns `root` into a canvas.
namespace zv::versus {

TournamentMode_SetScreen::Parts BuildVersusScreen(GameObject& root);
IncomingChallengePanel_Controller::Parts BuildIncomingChallenge(GameObject& root);

}  // namespace zv::versus
