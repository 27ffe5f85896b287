#include "app/Boot.h"

#include "game/framework/config/RCClientSetup.h"
#include "sdk/Startup.h"

namespace zv {

ApplicationSetup MakeGameSetup() {
  ApplicationSetup setup;
  setup.version = ZELVANTRA_VERSION;
  sdk::AddSdkHooks(setup.hooks);
  setup.hooks.push_back({StartPhase::BeforeSceneLoad, RCClientSetup::OnInit});
  return setup;
}

}  // namespace zv
