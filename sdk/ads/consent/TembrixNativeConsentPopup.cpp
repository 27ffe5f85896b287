/*
 * Asks the player to accept the privacy policy and acts on the button pressed. Continuing
 * announces the consent and stores it, which ends the exchange; looking at the policy shows it and
 * asks again. The dialog's answer arrives through OnResulted, so Open does not return it.
 */
#include "sdk/ads/consent/TembrixNativeConsentPopup.h"

#include "engine/app/Application.h"
#include "platform/Device.h"
#include "sdk/ads/consent/PrivacyPage.h"
#include "sdk/ads/consent/TembrixConsentManager.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/SDKConfig.h"
#include "sdk/core/data/UserData.h"
#include "services/Services.h"

namespace zv::sdk {
namespace {

using services::Dialogs;
using services::Services;

constexpr const char* kPrivacyPolicy = "Privacy Policy";
constexpr const char* kMessage = "Please press \"CONTINUE\" to agree our Privacy Policy and start using the app.";
// The results follow the order in which Open passes the button labels.
constexpr int kContinueResult = 0;
constexpr int kPrivacyPolicyResult = 1;

}  // namespace

void TembrixNativeConsentPopup::Open() {
  Services::Get<Dialogs>().Ask(kPrivacyPolicy, kMessage, "Continue", kPrivacyPolicy, OnResulted);
}

// Any other result does nothing: it neither counts as consent nor asks again.
void TembrixNativeConsentPopup::OnResulted(int result) {
  if (result == kContinueResult) Accept();
  if (result == kPrivacyPolicyResult) OpenPrivacyPolicyURL();
}

void TembrixNativeConsentPopup::Accept() {
  TembrixSDK::SendAnalyticEvent(events::kConsentAccepted);
  TembrixSDK::SendSDKEvent(events::kConsentAccepted);
  // TembrixConsentManager looks for this key at the next start and then skips the dialog.
  UserData::Save(TembrixConsentManager::kConsentKey, true);
}

void TembrixNativeConsentPopup::OpenPrivacyPolicyURL() {
  TembrixSDK::SendAnalyticEvent(events::kPrivacyPolicyOpened);
  TembrixSDK::SendSDKEvent(events::kPrivacyPolicyOpened);
  const auto address = SDKConfig::GetConfigSafe<std::string>(SDKConfigKeys::STR_IRON_SRC_URL_PRIVACY_POLICY);
  // With no address configured, the built-in page stands in for the web page.
  if (address.empty()) {
    Services::Get<Dialogs>().ShowPage(kPrivacyPolicy, PrivacyPage());
  } else {
    Application::Platform().GetDevice().OpenUrl(address);
  }
  Open();
}

}  // namespace zv::sdk
