/*
 * Picks each wait from the configured list by an index that stops at the last entry.
 */
#include "sdk/ads/mediation/LoadBackoff.h"

#include <algorithm>

#include "sdk/core/config/SDKConfig.h"

namespace zv::sdk {

// With gaps 2, 4 and 8, failures in a row wait 2, 4, 8, 8 and so on.
void LoadBackoff::RetryLater() {
  const auto gaps = SDKConfig::GetConfig<std::vector<int>>(SDKConfigKeys::ARRAY_INT_AD_REQUEST_GAPS);
  _retryTimer.SetDuration(static_cast<float>(gaps.at(_retryIndex))).Restart();
  _retryIndex = std::min(_retryIndex + 1, gaps.size() - 1);
}

}  // namespace zv::sdk
