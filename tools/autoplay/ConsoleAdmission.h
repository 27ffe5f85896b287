#pragma once

#include "engine/app/Application.h"
#include "tools/harness/Harness.h"

namespace zv::autoplay {

/// Gives the headless device an id, and the developer console an allow-list that holds it, as a developer's own
/// device is admitted. Call before Boot.
void AdmitToConsole(Harness& hands, ApplicationSetup& setup);

/// Holds a finger still on the console's switching corner until it shows the next panel.
void SwitchConsolePanel(Harness& hands);

}  // namespace zv::autoplay
