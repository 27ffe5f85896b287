/*
 * Gathers what the application needs to start: a version, start-up hooks tagged with their phase,
 * and a function that builds the scene. The hooks are stored here, not called, and the seed is
 * left for the caller to set before the setup is handed to an Application.
 */
#include "app/Boot.h"

#include "app/Games.h"
#include "app/MicroGames.h"
#include "console/Startup.h"
#include "game/framework/catalogue/PromoteCatalogue.h"
#include "game/framework/config/RCClientSetup.h"
#include "game/framework/startup/GameScene.h"
#include "game/microgames/bubbles/MoneyBubbles.h"
#include "sdk/Startup.h"

namespace zv {

ApplicationSetup MakeGameSetup() {
  ApplicationSetup setup;
  setup.version = ZELVANTRA_VERSION;
  setup.hooks.push_back({StartPhase::Registration, RegisterGames});
  setup.hooks.push_back({StartPhase::Registration, RegisterMicroGames});
  setup.hooks.push_back({StartPhase::Registration, PromoteCatalogue});
  sdk::AddSdkHooks(setup.hooks);
  console::AddConsoleHooks(setup.hooks);
  setup.hooks.push_back({StartPhase::BeforeSceneLoad, RCClientSetup::OnInit});
  setup.buildScene = [] { BuildGameScene(bubbles::AddMoneyBubbles); };
  return setup;
}

}  // namespace zv
