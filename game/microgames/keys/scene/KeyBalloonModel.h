#pragma once

#include "game/microgames/keys/Floating3DRewardedKeyBubbleOverlayUI.h"

namespace zv::keys {

/// Adds the overlay of the key balloon: a sky-blue balloon with a golden key on its string.
Floating3DRewardedKeyBubbleOverlayUI& AddKeyBalloon(GameObject& parent);

}  // namespace zv::keys
