/*
 * Draws the pieces that the ad views share, with their details in proportion to the place they are
 * given.
 */
#include "services/ads/house/PromotionViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/style/Palette.h"

namespace zv::services {

GameObject& AddPromotionTile(GameObject& parent, const Promotion& promotion, const Place& place) {
  // The width sets both corner and inset: a side of 500 gives a radius of 115 and an inset of 60,
  // a side of 120 gives 27.6 and 14.4.
  const float side = place.size.x;
  GameObject& tile = ui::Node(parent, "Tile", place);
  tile.Add<Image>(kInk).SetRadius(side * 0.23f);
  ui::Node(tile, "Icon", Place::Fill(side * 0.12f)).Add<Image>().SetSprite(promotion.sprite);
  return tile;
}

void AddAdMark(GameObject& parent, const Place& place) {
  GameObject& mark = ui::Node(parent, "AdMark", place);
  mark.Add<Image>(kRaised).SetRadius(place.size.y * 0.3f);
  ui::Node(mark, "Label").Add<Text>("Ad", place.size.y * 0.64f, kChalk).SetShrinkToFit(false);
}

}  // namespace zv::services
