/*
 * Adds two console hooks to the caller's list: commands register in the Registration phase, and
 * the console starts after the scene loads.
 */
#include "console/Startup.h"

#include "console/core/InGameConsole.h"
#include "console/core/InGameConsoleConfig.h"

namespace zv::console {

void AddConsoleHooks(std::vector<StartHook>& hooks) {
  hooks.push_back({StartPhase::Registration, InGameConsoleConfig::RegisterCommands});
  hooks.push_back({StartPhase::AfterSceneLoad, InGameConsole::InGameConsoleInit});
}

}  // namespace zv::console
