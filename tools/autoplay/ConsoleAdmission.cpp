/*
 * Lets an automated run use the developer console by putting one id on both sides: the headless
 * device reports it, and a start-up hook registers a configuration that lists its SHA-256 hash.
 */
#include "tools/autoplay/ConsoleAdmission.h"

#include "console/core/InGameConsole.h"
#include "console/core/Sha256.h"
#include "console/view/ConsoleSwitch.h"
#include "engine/assets/Assets.h"

namespace zv::autoplay {
namespace {

constexpr const char* kConsoleDeviceId = "developer-device";

}  // namespace

void AdmitToConsole(Harness& hands, ApplicationSetup& setup) {
  hands.Platform().GetDevice().advertisingId = kConsoleDeviceId;
  // The hook runs during start-up, so it has to be in `setup` before the application boots.
  setup.hooks.push_back({StartPhase::Registration, [] {
                           Assets::Register(
                               console::InGameConsole::kConfigAddress,
                               fmt::format(R"({{"_hashedIDFAs": ["{}"]}})", console::Sha256(kConsoleDeviceId)));
                         }});
}

void SwitchConsolePanel(Harness& hands) {
  hands.Down(hands.ScreenPosition(hands.Get("~_switchingButton")));
  // The extra tenth of a second carries the hold past the threshold despite rounding to whole
  // frames.
  hands.StepSeconds(console::ConsoleSwitch::kHoldSeconds + 0.1);
  hands.Up();
  hands.Step(2);
}

}  // namespace zv::autoplay
