/*
 * Fixes the text by which senders and listeners on the event bus find each other. Each name is a
 * constant view of a literal, so it needs no allocation and may be kept for the whole run. Nothing
 * in a name ties it to a data type, so sender and listener must agree on the one given beside it.
 */
#pragma once

#include <string_view>

/// The names of all events on the bus. An event is sent without data unless its comment names a type.
namespace zv::sdk::events {

using Name = std::string_view;

// The engine's callbacks.
inline constexpr Name kOnAwake = "Vantor_OnAwake";
inline constexpr Name kOnStart = "Vantor_OnStart";
// Listeners run on each update, so their work adds to the frame time. The frame-rate tracker is
// fed from here.
inline constexpr Name kOnUpdate = "Vantor_OnUpdate";
inline constexpr Name kOnLateUpdate = "Vantor_OnLateUpdate";
inline constexpr Name kOnApplicationFocusTrue = "Vantor_OnApplicationFocusTrue";
inline constexpr Name kOnApplicationFocusFalse = "Vantor_OnApplicationFocusFalse";
// Listen to kOnBackground instead where pauses and returns must pair up, since repeats are
// filtered out only there.
inline constexpr Name kOnApplicationPauseTrue = "Vantor_OnApplicationPauseTrue";
inline constexpr Name kOnApplicationPauseFalse = "Vantor_OnApplicationPauseFalse";
inline constexpr Name kOnApplicationResume = "Vantor_OnApplicationResume";
inline constexpr Name kOnApplicationQuit = "Vantor_OnApplicationQuit";
inline constexpr Name kCoroutineRunnerReady = "Vantor_CoroutineRunner_OnReady";

// Readiness and services.
inline constexpr Name kMediationSdkInitialized = "OnMediationSdkInitializedEvent";
// Starts the clock for the RC_ResponseTime event, which kFetchingCompleted stops.
inline constexpr Name kFetchingStarted = "RConf_FetchingStarted";
inline constexpr Name kFetchingCompleted = "RConf_FetchingCompleted";  ///< bool (success), then again without.
inline constexpr Name kAppTrackerInitialized = "InternalAppTracking_AppTrackerInitialized";
inline constexpr Name kAnalyticsInitialized = "Analytics_ANALYTICS_INITIALIZED";
inline constexpr Name kSdkReady = "OnSDKReady";
inline constexpr Name kAttResulted = "AppTracking_ATTResulted";
inline constexpr Name kInternalAttResulted = "InternalAppTracking_ATTResulted";
// DoConsentRequiringAction waits for this event and hands its action true, although the event
// itself has no data.
inline constexpr Name kConsentAccepted = "CONSENT_ACCEPTED";
inline constexpr Name kPrivacyPolicyOpened = "CONSENT_PP_OPEN";
// GetCountry with a callback waits for this and then reads the country from the binder, as the
// event does not carry it.
inline constexpr Name kLocationObtained = "IPLocation_OnObtained";
inline constexpr Name kRate = "AppRating_OnRateEvent";
// Sent on a change of state only, so kOnForeground follows before it comes again. The background
// timer of a level, and the gap that decides on a new session, start here.
inline constexpr Name kOnBackground = "BGHANDLE_OnBackground";
inline constexpr Name kOnForeground = "BGHANDLE_OnForeground";
// TrackLevelStart sends it. It restarts the level clock and the frame statistics, so a second one
// without an end drops the unfinished level's figures.
inline constexpr Name kLevelBeginTracking = "LT_BeginTracking";
inline constexpr Name kLevelEndTracking = "LT_EndTracking";
// Sent at most once for each kLevelBeginTracking, after the SDK_LevelFirstTouch analytics event.
inline constexpr Name kLevelFirstTouch = "LT_FirstTouch";
inline constexpr Name kAppReadyToInteract = "QT_AppReadyToInteract";

// Analytics events on their way to the providers: an AnalyticEvent as sent, then a RoutedEvent (sdk/analytics).
inline constexpr Name kAnalyticEventOccured = "InternalAnalytic_EventOccured";
inline constexpr Name kAnalyticEventForAllPlatforms = "InternalAnalytic_EventOccuredForAllPlatforms";
/// Followed by the name of one provider.
inline constexpr Name kAnalyticEventForPlatformPrefix = "InternalAnalytic_EventOccuredForPlatform_";
inline constexpr Name kAdErrorEvent = "InternalAnalytic_OnAdErrorEvent";  ///< AnalyticEvent

// Analytics and attribution.
inline constexpr Name kUserPropertyUpdated = "InternalAnalytic_UserPropertyUpdated";  ///< UserProperty
inline constexpr Name kAdIntStart = "InternalAnalytic_OnAdIntStart";                  ///< TembrixAdInfo
inline constexpr Name kAdRewStart = "InternalAnalytic_OnAdRewStart";                  ///< TembrixAdInfo
inline constexpr Name kAdBannerStart = "InternalAnalytic_OnAdBannerStart";            ///< TembrixAdInfo
inline constexpr Name kRoasUpdate = "InternalAnalytic_OnROASUpdateEvent";             ///< TembrixAdInfo
inline constexpr Name kAdIntOpp = "InternalAnalytic_OnAdIntOpp";
inline constexpr Name kAdRewOpp = "InternalAnalytic_OnAdRewOPP";
inline constexpr Name kAdIntGOpp = "InternalAnalytic_OnAdIntGOpp";
inline constexpr Name kAdIntMOpp = "InternalAnalytic_OnAdIntMOpp";
inline constexpr Name kAppTrackerCustomEvent = "InternalAppTracking_AppTrackerCustomEvent";  ///< AppTrackingEvent
// Kept apart from the custom event because it also carries the transaction, the currency and the
// revenue.
inline constexpr Name kAppTrackerIapEvent = "InternalAppTracking_AppTrackerIAPEvent";        ///< IapTrackingEvent
inline constexpr Name kImpressionDataReady = "ImpressionDataReady";  ///< TembrixAdImpressionData

// The start-up of the two analytics providers.
inline constexpr Name kFBaseInitialized = "FBase_Initialized";
inline constexpr Name kFBaseInitializationError = "FBase_InitializationError";
inline constexpr Name kFBaseAnalyticsInitialized = "FBase_AnalyticsInitialized";
inline constexpr Name kFBaseRemoteConfigInitializationStarted = "FBase_RemoteConfigInitializationStarted";
inline constexpr Name kFBaseRemoteConfigInitialized = "FBase_RemoteConfigInitialized";  ///< bool (success)
// Starts the clock for GA_RC_ResponseTime, which therefore runs from the initialize call and not
// from a separate fetch event.
inline constexpr Name kGameAInitializeCalled = "GAMEA_InitializeCalled";
// Only a true here sends the response time; a false still stores the duration.
inline constexpr Name kGameARemoteConfigInitialized = "GAMEA_RemoteConfigInitialized";  ///< bool (success)

// The life of an ad. Failures carry a TembrixAdError, "just before start" nothing, and the others a TembrixAdInfo.
inline constexpr Name kInterstitialLoadRequested = "MediationInt_OnAdLoadRequested";
inline constexpr Name kInterstitialLoaded = "MediationInt_OnAdLoadedEvent";
inline constexpr Name kInterstitialLoadFailed = "MediationInt_OnAdLoadFailedEvent";
inline constexpr Name kInterstitialJustBeforeStart = "MediationInt_OnJustBeforeAdStartEvent";
inline constexpr Name kInterstitialDisplayed = "MediationInt_OnAdDisplayedEvent";
inline constexpr Name kInterstitialDisplayFailed = "MediationInt_OnAdDisplayFailedEvent";
inline constexpr Name kInterstitialClicked = "MediationInt_OnAdClickedEvent";
// A listener that reads a TembrixAdInfo must first rule out the string, which marks that no ad was
// shown.
inline constexpr Name kInterstitialHidden =
    "MediationInt_OnAdHiddenEvent";  ///< An empty std::string if none could show.
inline constexpr Name kInterstitialRevenuePaid = "MediationInt_OnAdRevenuePaidEvent";

inline constexpr Name kRewardedLoadRequested = "MediationRV_OnAdLoadRequested";
inline constexpr Name kRewardedLoaded = "MediationRV_OnAdLoadedEvent";
inline constexpr Name kRewardedLoadFailed = "MediationRV_OnAdLoadFailedEvent";
inline constexpr Name kRewardedJustBeforeStart = "MediationRV_OnJustBeforeAdStartEvent";
inline constexpr Name kRewardedDisplayed = "MediationRV_OnAdDisplayedEvent";
inline constexpr Name kRewardedDisplayFailed = "MediationRV_OnAdDisplayFailedEvent";
inline constexpr Name kRewardedClicked = "MediationRV_OnAdClickedEvent";
inline constexpr Name kRewardedHidden = "MediationRV_OnAdHiddenEvent";
inline constexpr Name kRewardedRevenuePaid = "MediationRV_OnAdRevenuePaidEvent";
inline constexpr Name kRewardedReceivedReward = "MediationRV_OnAdReceivedRewardEvent";
// The result says whether the reward was earned, so a listener must check rewarded as well as the
// placement.
inline constexpr Name kRewardedResulted = "MediationRVHandle_OnRewardedResulted";  ///< RewardedResult

// Banners have no names for display, hiding or the moment before the start, unlike the two ad
// families above.
inline constexpr Name kBannerLoadRequested = "MediationBan_OnAdLoadRequested";
inline constexpr Name kBannerLoaded = "MediationBan_OnAdLoadedEvent";
inline constexpr Name kBannerLoadFailed = "MediationBan_OnAdLoadFailedEvent";  ///< Sent again without data.
inline constexpr Name kBannerClicked = "MediationBan_OnAdClickedEvent";
inline constexpr Name kBannerRevenuePaid = "MediationBan_OnAdRevenuePaidEvent";

}  // namespace zv::sdk::events
