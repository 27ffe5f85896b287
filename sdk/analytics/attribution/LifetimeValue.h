#pragma once

namespace zv::sdk {

/// The player's estimated ad revenue in US dollars, kept as user properties: one for each ad format, and their sum.
/// Each rung of the value ladder that the sum passes is reported once.
class LifetimeValue {
 public:
  static constexpr const char* kInterstitialKey = "TL_estLTV_INT";
  static constexpr const char* kRewardedKey = "TL_estLTV_RV";
  static constexpr const char* kBannerKey = "TL_estLTV_Banner";
  static constexpr const char* kTotalKey = "TL_estLTV_ALL";

  static void Init();

  /// `formatKey` is the key of one ad format.
  static void Add(const char* formatKey, double dollars);
  static double Total();
};

}  // namespace zv::sdk
