#pragma once

#include "console/popups/InGamePopup.h"
#include "engine/assets/Template.h"

namespace zv::console {

/// The popup as the console draws it: a veil over the screen and, in the middle, a window with the title, the body
/// (whose links open in the browser) and a row of buttons, on a canvas of its own above the console's.
Template<InGamePopup> BuiltInPopupTemplate();

}  // namespace zv::console
