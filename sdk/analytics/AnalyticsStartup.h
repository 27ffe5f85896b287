#pragma once

#include <vector>

#include "engine/app/Application.h"

namespace zv::sdk {

/// Appends the start-up hooks of analytics, remote configuration, telemetry and attribution. They follow the core's.
void AddAnalyticsHooks(std::vector<StartHook>& hooks);

}  // namespace zv::sdk
