/*
 * Puts the testers' commands into the console's registry and carries them out, largely by passing
 * them on to the SDK, the engine and the overlays. The mediation test suite spans two runs. In the
 * first, ShowMediationDebugger saves a mark and asks for a restart; in the next,
 * HandleMediationDebug turns the mark into a flag in memory, and a second ShowMediationDebugger
 * launches the suite and clears the mark.
 */
#include "sdk/debugging/Debugging.h"

#include <stdexcept>

#include "console/commands/CommandRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "sdk/ads/TembrixIronSource.h"
#include "sdk/ads/mediation/Mediation.h"
#include "sdk/core/Events.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/config/ProjectGitStatus.h"
#include "sdk/core/data/UserData.h"
#include "sdk/core/utilities/NativeUtilities.h"
#include "sdk/debugging/ConfigPages.h"
#include "sdk/debugging/DeveloperOverlays.h"
#include "services/Services.h"
#include "services/dialogs/Dialogs.h"

namespace zv::sdk {
namespace {

// The two steps do not undo each other: a width of 1000 grows to 1250 and then shrinks to 937.
constexpr float kGrowth = 1.25f;
constexpr float kShrinkage = 0.75f;

struct Flags {
  // Set at start-up by HandleMediationDebug and not reset here, so the suite can be opened again
  // during the same run.
  bool mediationDebugSession = false;
};
AppLocal<Flags> flags;

/// The cameras' picture at `factor` times its present size, each side cut to whole pixels. The engine keeps it between
/// a tenth of the screen's own pixels and all of them, and the resolution optimiser leaves it alone from then on.
void ScaleResolution(float factor) {
  const PixelSize now = Graphics::Resolution();
  // The factor applies to the present size, so repeated calls compound: 1080 shrinks to 810 and
  // then to 607.
  const auto width = static_cast<int>(static_cast<float>(now.x) * factor);
  // The engine takes a scale relative to the viewport, not a size. Only the width goes into it:
  // 810 on a viewport 1080 wide gives 0.75.
  Graphics::ChooseRenderScale(static_cast<float>(width) / Screen::Viewport().Size().x);
  TembrixSDK::Log("Debugging", "Resolution: " + Debugging::Resolution());
}

// The saved mark is cleared after the launch, so a launch that throws leaves it in place for the
// next run. Once it is cleared, the next run starts as an ordinary one.
void LaunchTestSuite() {
  Mediation().LaunchTestSuite();
  UserData::Save(TembrixIronSource::kTestSuiteStatusKey, false);
  UserData::ForceSyncSaveData();
}

}  // namespace

// Binds each label and group to a static method of this class. The methods are passed by address,
// so a changed signature has to suit the registry as well.
void Debugging::RegisterCommands() {
  using console::CommandRegistry;
  CommandRegistry::AddMethod("Incr Res", "RESOLUTION", &IncrResolution);
  CommandRegistry::AddMethod("Decr Res", "RESOLUTION", &DecrResolution);
  CommandRegistry::AddMethod("Show Config Values", "SDK CONFIG", &ShowConfigValues);
  CommandRegistry::AddMethod("Copy User Id", "MEDIATION DEBUGGING", &CopyUserId);
  CommandRegistry::AddMethod("IronSource Validator", "MEDIATION DEBUGGING", &ValidateIronSource);
  CommandRegistry::AddMethod("Show IronSrc Debugger", "MEDIATION DEBUGGING", &ShowMediationDebugger);
  CommandRegistry::AddMethod("Show Analytic Events", "ANALYTICS DEBUGGING", &ShowAnalyticEvents);
  CommandRegistry::AddMethod("Toggle TimeScale Display", "TIMING DEBUGGING", &TimeScale);
  CommandRegistry::AddMethod("Toggle FPS Counter", "PERFORMANCE DEBUGGING", &ToggleFPSCounter);
  CommandRegistry::AddMethod("Crashlytics-FakeCrash", "ANALYTICS DEBUGGING", &FakeCrash);
  CommandRegistry::AddMethod("Delete User Data", "USER DATA", &DeleteUserData);
  CommandRegistry::AddMethod("Show Git Heads", "APP INFO", &ShowGitHeads);
  // The empty last argument stands where the two ad switches pass their setter: version and
  // resolution can be read but not set.
  CommandRegistry::AddProperty<std::string>("Version", "APP INFO", &AppVersion, {});
  CommandRegistry::AddProperty<std::string>("CurrentResolution", "RESOLUTION", &Resolution, {});
  CommandRegistry::AddProperty<bool>("AreBannerAdsEnabled", "MEDIATION DEBUGGING", &AreBannerAdsEnabled,
                                     &SetBannerAdsEnabled);
  CommandRegistry::AddProperty<bool>("AreInterstitialAdsEnabled", "MEDIATION DEBUGGING", &AreInterstitialAdsEnabled,
                                     &SetInterstitialAdsEnabled);
}

// Only notes the request and launches nothing. It has to run before ShowMediationDebugger is used,
// which would otherwise save the mark again and ask for another restart.
void Debugging::HandleMediationDebug() {
  if (UserData::Load(TembrixIronSource::kTestSuiteStatusKey, false)) flags->mediationDebugSession = true;
}

void Debugging::IncrResolution() { ScaleResolution(kGrowth); }

void Debugging::DecrResolution() { ScaleResolution(kShrinkage); }

void Debugging::ShowConfigValues() { ConfigPages::Show(); }

std::string Debugging::CopyUserId() {
  // Without a saved id this is an empty text, which is then both copied and returned.
  const std::string id = UserData::Load("USER_APP_WISE_UID", "");
  Application::Platform().GetDevice().CopyToClipboard(id);
  return id;
}

void Debugging::ValidateIronSource() { Mediation().ValidateIntegration(); }

void Debugging::ShowMediationDebugger() {
  // In a marked run the launch is tied to the mediation's initialisation event, because the suite
  // needs the mediation to be up. The early return keeps the mark from being saved again.
  if (flags->mediationDebugSession) {
    TembrixSDK::DoIfOrWhenOccured(events::kMediationSdkInitialized, &LaunchTestSuite);
    return;
  }
  // The next run learns of the request only from the saved data, so the mark is saved and synced
  // before the tester is told to restart.
  UserData::Save(TembrixIronSource::kTestSuiteStatusKey, true);
  UserData::ForceSyncSaveData();
  DeveloperOverlays::ShowRestartNotice();
}

void Debugging::ShowAnalyticEvents() { DeveloperOverlays::ShowAnalyticEvents(); }

void Debugging::TimeScale() { DeveloperOverlays::ShowTimeScale(); }

void Debugging::ToggleFPSCounter() { DeveloperOverlays::ToggleFPSCounter(); }

// Nothing here catches the exception; it passes out to whatever called the command.
void Debugging::FakeCrash() { throw std::runtime_error("[IGNORE] CRASHLYTICS FAKE EXCEPTION"); }

void Debugging::DeleteUserData() { UserData::DeleteUserData(); }

void Debugging::ShowGitHeads() {
  std::string text;
  for (const auto& [name, revision] : ProjectGitStatus::GitRevisions()) {
    text += name + ":\n" + revision.ToString() + ":\n";
  }
  // Cuts the line break after the last entry. If there are no revisions, nothing is found, npos +
  // 1 wraps to 0, and erasing from 0 leaves the text empty without an error.
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  services::Services::Get<services::Dialogs>().Tell("Git Revisions", text, "OK");
}

// For version "1.2.3" this gives "1.2.3(10203)".
std::string Debugging::AppVersion() {
  return NativeUtilities::AppVersion() + "(" + NativeUtilities::BuildNumber() + ")";
}

std::string Debugging::Resolution() {
  const PixelSize size = Graphics::Resolution();
  return fmt::format("{} x {}", size.x, size.y);
}

// The SDK reports whether banners are disabled while the console shows whether they are enabled,
// hence the negation; the interstitial switch works the same way.
bool Debugging::AreBannerAdsEnabled() { return !TembrixSDK::AreBannerAdsDisabled(); }

void Debugging::SetBannerAdsEnabled(bool isEnabled) {
  isEnabled ? TembrixSDK::EnableBanner() : TembrixSDK::DisableBanner();
}

bool Debugging::AreInterstitialAdsEnabled() { return !TembrixSDK::AreInterstitialAdsDisabled(); }

void Debugging::SetInterstitialAdsEnabled(bool isEnabled) {
  isEnabled ? TembrixSDK::EnableInterstitial() : TembrixSDK::DisableInterstitial();
}

}  // namespace zv::sdk
