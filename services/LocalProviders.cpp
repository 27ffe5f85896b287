#include "services/LocalProviders.h"

#include "services/Services.h"

namespace zv::services {

void InstallLocalProviders() {}

}  // namespace zv::services
