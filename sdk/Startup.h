#pragma once

#include <vector>

#include "engine/app/Application.h"

namespace zv::sdk {

/// Appends every start-up hook of the SDK.
void AddSdkHooks(std::vector<StartHook>& hooks);

/// Appends only the hooks of the core: the bus, the engine relay and the stores, with no provider behind the facade.
void AddSdkCoreHooks(std::vector<StartHook>& hooks);

}  // namespace zv::sdk
