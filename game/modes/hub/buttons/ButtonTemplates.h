#pragma once

#include "game/modes/hub/buttons/BackToMainMenuButton.h"
#include "game/modes/hub/buttons/General_ShareController.h"
#include "game/modes/hub/buttons/NextChallengeButton.h"
#include "game/modes/hub/buttons/RetryButton.h"

// The objects of the hub's keys. All but the menu key start hidden.
namespace zv {

BackToMainMenuButton& BuildMenuButton(GameObject& content, MiniGameManager& game);
RetryButton& BuildRetryButton(GameObject& content);
NextChallengeButton& BuildNextButton(GameObject& content, MiniGameManager& game);
General_ShareController& BuildShareButton(GameObject& parent, Vec2 at, MiniGameManager& game);

}  // namespace zv
