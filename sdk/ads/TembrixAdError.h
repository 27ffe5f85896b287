#pragma once

#include <string>

#include "sdk/ads/TembrixAdInfo.h"

namespace zv::sdk {

enum class TembrixAdErrorType { Custom, NoFill, NoConnection };

/// Why an ad could not be loaded or shown. After a failed load, `AdInfo` tells nothing but the format.
struct TembrixAdError {
  TembrixAdError(TembrixAdType type, TembrixAdErrorType errorType)
      : AdErrorType(errorType), AdInfo(TembrixAdInfo::New(type)) {}

  TembrixAdErrorType AdErrorType;
  TembrixAdInfo AdInfo;
  /// The mediation service's error code, in decimal.
  std::string Error = TembrixAdInfo::UNDEFINED_VALUE;
  std::string Description = TembrixAdInfo::UNDEFINED_VALUE;
};

}  // namespace zv::sdk
