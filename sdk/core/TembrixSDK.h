#pragma once

#include <string>
#include <vector>

#include "sdk/core/EventData.h"
#include "sdk/core/Events.h"
#include "sdk/core/bus/EventBus.h"

namespace zv::sdk {

class ICoroutineRunner;

/// The one entry point to the SDK. It owns no service: each operation calls what a provider has put into the
/// FunctionBinder, or sends an event. AddListener, IsEventEmitted and the like come from EventBus.
class TembrixSDK : public EventBus {
 public:
  // Remote configuration. The values are there once events::kFetchingCompleted has been sent.
  static std::string RC_GetString(const std::string& key, const std::string& defaultValue = "");
  static int RC_GetInt(const std::string& key, int defaultValue = 0);
  static int64_t RC_GetLong(const std::string& key, int64_t defaultValue = 0);
  static float RC_GetFloat(const std::string& key, float defaultValue = 0);
  static double RC_GetDouble(const std::string& key, double defaultValue = 0);
  static bool RC_GetBool(const std::string& key, bool defaultValue = false);
  static std::string RC_GetTestGroup();

  ///     TembrixSDK::SendAnalyticEvent("GD_BestScores", {{"Score", 94.1f}}, kWithGameProgress);
  static void SendAnalyticEvent(std::string_view eventName, ValueMap data = {}, ValueMap options = {});
  static void SendAppTrackingEvent(std::string_view eventToken, ValueMap data = {}, ValueMap options = {});
  static void SendIAPTrackingEvent(std::string_view eventToken, std::string_view transactionId, double revenue,
                                   std::string_view currency, ValueMap data = {}, ValueMap options = {});
  static void UpdateUserProperty(const std::string& propertyName, const Value& value);
  static void TrackLevelStart();
  static void TrackLevelEnd();
  /// To be called when the loading screen has closed.
  static void TrackAppBecameAvailableToInteract();

  /// The player's country code, or "NOT-SET" before the first lookup.
  static std::string GetCountry();
  /// Calls back with the country once the lookup has finished.
  static void GetCountry(std::function<void(const std::string&)> callback);

  /// Shows an interstitial if one is ready and the gap since the last has passed.
  static void ShowInterstitialAd(const std::string& impressionSource = "NOT-SET");
  static void ShowInterstitialAdGapless(const std::string& impressionSource = "NOT-SET");
  /// The outcome follows as events::kRewardedResulted. With no ad ready nothing happens, so ask first.
  static void ShowRewardedAd(const std::string& watchingFor);
  static bool IsRewardedAdReady();
  static bool IsInterstitialAdReady();
  static bool IsInterstitialInGap();
  static void EnableInterstitial();
  static void DisableInterstitial();
  static bool AreInterstitialAdsDisabled();
  static void SetInterstitialGapDuration(int seconds);
  static void SetInterstitialGapDurationAfterRewarded(int seconds);
  static int GetInterstitialGapDuration();
  static int GetInterstitialGapDurationAfterRewarded();

  static void ShowBanner();
  static void HideBanner();
  static void EnableBanner();
  static void DisableBanner();
  static bool AreBannerAdsDisabled();
  /// In pixels; -1 until the banner has been shown.
  static float GetBannerHeight(bool scaled);

  /// Asks for the device's review prompt.
  static void ShowRateUs();

  /// Runs the action once, as soon as the player has consented. It takes nothing, or a bool that is true.
  template <class Action>
  static void DoConsentRequiringAction(Action action) {
    AfterConsent(BusListener::Of(std::move(action)));
  }
  template <std::derived_from<Trackable> Owner, class Action>
  static void DoConsentRequiringAction(Owner* owner, Action action) {
    AfterConsent(BusListener::Of(owner, std::move(action)));
  }

  /// The items of a text of the form "a","b","c", without their quotes.
  static std::vector<std::string> CsvToStringArray(std::string_view commaSeparatedValues);

  // For the SDK's own modules.

  /// Available once events::kCoroutineRunnerReady has been sent.
  static ICoroutineRunner& CoroutineRunner();
  static void GetRemoteDocument(bool forceServerFetching, const std::function<void(const ValueMap&)>& callback,
                                const std::vector<std::string>& path);

  /// Ordinary lines are written only by a build with TEMBRIX_DEBUGLOG. Fill in values with fmt::format.
  static void Log(std::string_view message);
  static void Log(std::string_view label, std::string_view message);
  static void LogObjectAsJson(std::string_view label, const Value& object);
  static void LogError(std::string_view message);
  static void LogError(std::string_view label, std::string_view message);

 private:
  static void AfterConsent(BusListener action);
};

}  // namespace zv::sdk
