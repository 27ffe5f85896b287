#pragma once

#include <string_view>

namespace zv::sdk {

/// Holds back everything that collects data or shows ads until the player has agreed to the privacy policy, which it
/// announces as events::kConsentAccepted in every run.
class TembrixConsentManager {
 public:
  /// In UserData. Being there counts as consent, whatever its value.
  static constexpr std::string_view kConsentKey = "USER_CONSENT";

  /// Start-up hook.
  static void Initialize();

 private:
  static void RequestConsent();
};

}  // namespace zv::sdk
