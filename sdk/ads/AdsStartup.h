#pragma once

#include <vector>

#include "engine/app/Application.h"

namespace zv::sdk {

/// Appends the start-up hooks of consent and of the mediation wrapper.
void AddAdsHooks(std::vector<StartHook>& hooks);

}  // namespace zv::sdk
