#pragma once

namespace zv::sdk {

/// The hub between the ads layer and the tracking services: it turns requests for ads, shown ads and their revenue
/// into attribution and analytics events, and passes on the game's own attribution events.
class TembrixAppTracking {
 public:
  /// Sends the revenue of interstitials and banners as an attribution event, if a token is configured for that.
  static void InitializeFacebookILRD();
  /// Tells the design analytics service of every step in the life of an ad.
  static void InitGAnalyticsTracking();
  static void Init();

 private:
  static void InitAdTracking();
};

}  // namespace zv::sdk
