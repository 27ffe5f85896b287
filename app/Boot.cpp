#include "app/Boot.h"

namespace zv {

ApplicationSetup MakeGameSetup() {
  ApplicationSetup setup;
  setup.version = ZELVANTRA_VERSION;
  return setup;
}

}  // namespace zv
