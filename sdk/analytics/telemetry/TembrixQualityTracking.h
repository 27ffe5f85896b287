#pragma once

namespace zv::sdk {

/// Times the start-up: one hook for each phase stamps it in GlobalData, and the durations are reported when the
/// application is ready for the player and again at the first touch.
class TembrixQualityTracking {
 public:
  static void OnSubSystemRegistration();
  static void OnAfterAssembliesLoaded();
  static void OnBeforeSplashScreen();
  static void OnBeforeSceneLoad();
  static void OnAfterSceneLoad();
};

}  // namespace zv::sdk
