#include "app/Boot.h"

#include "sdk/Startup.h"

namespace zv {

ApplicationSetup MakeGameSetup() {
  ApplicationSetup setup;
  setup.version = ZELVANTRA_VERSION;
  sdk::AddSdkHooks(setup.hooks);
  return setup;
}

}  // namespace zv
