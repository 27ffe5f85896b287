#pragma once

#include <string>

namespace zv::sdk {

/// The SDK's commands for testers in the developer console: resolution, configuration, mediation checks, the ad
/// switches, overlays, a test crash, deleting the user data and build information.
class Debugging {
 public:
  /// Start-up hook: puts the commands in the console's registry, in the order that it lists them.
  static void RegisterCommands();
  /// Start-up hook: marks a run that the mediation's test suite was asked for in the last.
  static void HandleMediationDebug();

  static void IncrResolution();
  static void DecrResolution();
  static void ShowConfigValues();
  static std::string CopyUserId();
  static void ValidateIronSource();
  static void ShowMediationDebugger();
  static void ShowAnalyticEvents();
  static void TimeScale();
  static void ToggleFPSCounter();
  static void FakeCrash();
  static void DeleteUserData();
  static void ShowGitHeads();

  static std::string AppVersion();
  static std::string Resolution();
  static bool AreBannerAdsEnabled();
  static void SetBannerAdsEnabled(bool isEnabled);
  static bool AreInterstitialAdsEnabled();
  static void SetInterstitialAdsEnabled(bool isEnabled);
};

}  // namespace zv::sdk
