#pragma once

#include "game/microgames/keys/KeySlotsRect3DOverlayUI.h"

namespace zv::keys {

/// Adds the overlay of the key slots: a dark tray at the top left with three hollows that fill with golden keys.
KeySlotsRect3DOverlayUI& AddKeySlots(GameObject& parent);

}  // namespace zv::keys
