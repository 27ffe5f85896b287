/*
 * Builds the failure message ahead of time and hides it, so that the GameManager's Stopped event
 * only has to switch it on.
 */
#include "game/screens/loading/StoppedScreen.h"

#include "game/framework/startup/GameManager.h"
#include "game/kit/Widgets.h"
#include "game/screens/ScreenParts.h"

namespace zv {

void AddStoppedScreen(GameObject& parent) {
  // One above the loading screen, which may still be up when the start fails.
  GameObject& screen = AddScreen(parent, "StoppedScreen", theme::kLoadingOrder + 1);
  screen.SetActive(false);
  kit::Scrim(screen, kInk);
  AddMessageCard(screen, {"priority_high", kCoral, "The game could not start",
                          "Please close it and try again. Your scores are safe."});
  GameManager::Stopped->Add(&screen, [&screen] { screen.SetActive(true); });
}

}  // namespace zv
