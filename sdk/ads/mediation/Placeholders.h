#pragma once

namespace zv::sdk {

/// Binds what answers the facade's ad operations, but the interstitial shows, until the mediation service is ready:
/// each logs an error, does nothing, and gives false or 0.
void BindMediationPlaceholders();

}  // namespace zv::sdk
