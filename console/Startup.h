#pragma once

#include <vector>

#include "engine/app/Application.h"

namespace zv::console {

/// The console's hooks: its own settings join the command registry, and it starts once the first scene is built.
/// Hooks that register further commands run at StartPhase::Registration too.
void AddConsoleHooks(std::vector<StartHook>& hooks);

}  // namespace zv::console
