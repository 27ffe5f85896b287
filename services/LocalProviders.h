#pragma once

namespace zv::services {

/// A Registration hook: gives every service that has no provider yet its local one, which needs nothing set up.
void InstallLocalProviders();

}  // namespace zv::services
