#pragma once

#include "engine/core/AppLocal.h"
#include "engine/core/Event.h"

namespace zv {

/// What the key balloons tell the save: the micro game that shows them raises these.
struct ChestroomKeyEvents {
  /// A key has reached its slot, and is one more of the player's.
  static inline AppLocal<Event<>> BubblePopped;
  /// The chest room opens, and takes the keys.
  static inline AppLocal<Event<>> RewardedGameOpening;
};

/// What an opened chest tells the save: a chest of the chest room raises it.
struct ChestEvents {
  static inline AppLocal<Event<int /*amount*/, bool /*isRewarded*/, bool /*isPrimary*/>> ChestOpened;
};

}  // namespace zv
