/*
 * Looks the mediation service up on each call and keeps no reference.
 */
#pragma once

#include "services/Services.h"
#include "services/ads/AdMediation.h"

namespace zv::sdk {

inline services::AdMediation& Mediation() { return services::Services::Get<services::AdMediation>(); }

}  // namespace zv::sdk
