#pragma once

#include <vector>

#include "services/dialogs/Dialogs.h"

namespace zv::sdk {

/// The privacy policy for when no address of one is set. It names every host that the settings have the game contact.
std::vector<services::PageSection> PrivacyPage();

}  // namespace zv::sdk
