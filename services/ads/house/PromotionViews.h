#pragma once

#include "engine/ui/Rect.h"
#include "services/ads/house/Promotions.h"

// What the banner and the full-screen ads have in common.
namespace zv::services {

/// The promoted game's icon on a rounded tile of ink. `place` is square.
GameObject& AddPromotionTile(GameObject& parent, const Promotion& promotion, const Place& place);
/// The small "Ad" that every ad carries.
void AddAdMark(GameObject& parent, const Place& place);

}  // namespace zv::services
