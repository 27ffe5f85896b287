/*
 * Waits for the SDK's start event, then announces a consent kept from an earlier run or opens the
 * popup, which announces a new one.
 */
#include "sdk/ads/consent/TembrixConsentManager.h"

#include "sdk/ads/consent/TembrixNativeConsentPopup.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/data/UserData.h"

namespace zv::sdk {

void TembrixConsentManager::Initialize() { TembrixSDK::AddListener(events::kOnStart, &RequestConsent); }

void TembrixConsentManager::RequestConsent() {
  // Unsubscribes first, so that a repeated start event cannot ask again.
  TembrixSDK::RemoveListener(events::kOnStart, &RequestConsent);
  if (UserData::HasKey(kConsentKey)) {
    TembrixSDK::SendSDKEvent(events::kConsentAccepted);
  } else {
    TembrixNativeConsentPopup::Open();
  }
}

}  // namespace zv::sdk
