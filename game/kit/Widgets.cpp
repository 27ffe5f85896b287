/*
 * Assembles interface pieces from nodes, images, texts and layouts. The simple ones serve the
 * larger: IconTile starts from a Card and Pill ends with a Label. Where a piece has an outer and
 * an inner node, as in ProgressBar, IconTile and Pill, the inner one is returned, since that is
 * what a caller goes on to change; the outer one is its parent.
 */
#include "game/kit/Widgets.h"

#include "engine/ui/Areas.h"
#include "engine/ui/Layouts.h"

namespace zv::kit {

GameObject& ContentArea(GameObject& canvas) {
  return ui::Node(canvas, "Content").Add<SafeArea>(Margins(0, theme::kBannerHeight, 0, 0)).Object();
}

GameObject& PlayArea(GameObject& content) {
  // The second margin is the bottom and the last the top: the area begins 120 + 65 + 25 = 210
  // above the bottom and ends 450 below the top.
  return ui::Node(content, "PlayArea", Place::Fill({0, theme::kPlayBottom, 0, theme::kPlayTop}));
}

Image& Scrim(GameObject& canvas, Color color) { return ui::Node(canvas, "Scrim").Add<Image>(color).SetBlocksTouches(); }

Image& Card(GameObject& parent, std::string name, const Place& place, Color color) {
  return ui::Node(parent, std::move(name), place).Add<Image>(color).SetRadius(theme::kCardRadius);
}

Text& Label(GameObject& parent, std::string name, const Place& place, std::string text, float size, Color color) {
  return ui::Node(parent, std::move(name), place).Add<Text>(std::move(text), size, color);
}

Icon& Symbol(GameObject& parent, std::string name, const Place& place, std::string icon, Color color) {
  return ui::Node(parent, std::move(name), place).Add<Icon>(std::move(icon), color);
}

Image& Picture(GameObject& parent, std::string name, const Place& place, std::string_view art, Color tint) {
  return ui::Node(parent, std::move(name), place).Add<Image>(tint).SetSprite(art);
}

Place CornerPlace(Corner corner, int index) {
  // The comparisons become 0 or 1, with x = 1 on the right and y = 1 at the top. The factor 1 - 2
  // * anchor then points the inset inwards: TopRight has the anchor (1, 1) and the offset (-120,
  // -120).
  const Vec2 anchor(corner == Corner::TopRight || corner == Corner::BottomRight,
                    corner == Corner::TopLeft || corner == Corner::TopRight);
  // Index 1 lies 120 + 130 + 26 = 276 from the side, which leaves 26 between neighbouring keys.
  const Vec2 inset(theme::kCornerInset + index * (theme::kCornerKeySize + 26), theme::kCornerInset);
  // A little higher than wide, so that the face above the lip is a circle.
  return Place::At(anchor, inset * (1.0f - 2.0f * anchor), {theme::kCornerKeySize, theme::kCornerKeySize + Key::kLip});
}

Key& IconKey(GameObject& parent, std::string name, const Place& place, std::string icon, Color iconColor) {
  Key& key = ui::AddKey(parent, std::move(name), place);
  // Sized from the key's own width, so a key of 130 gets an icon of about 73.
  key.SetIcon(std::move(icon), key.GetRect().Width() * 0.56f).GetIcon()->SetColor(iconColor);
  return key;
}

GameObject& Badge(GameObject& parent, Color color, float size) {
  return ui::Node(parent, "Badge", Place::TopRight({-14, -14}, Vec2(size))).Add<Image>(color).SetCircle().Object();
}

Image& ProgressBar(GameObject& parent, std::string name, const Place& place, Color color, Color track) {
  GameObject& root = ui::Node(parent, std::move(name), place).Add<Image>(track).SetCircle().Object();
  // Progress shows through the fill amount, not through the width of the bar.
  return ui::Node(root, "Bar").Add<Image>(color).SetCircle().SetFill(FillMode::FromLeft, 0);
}

Image& IconTile(GameObject& parent, std::string name, const Place& place, std::string_view art) {
  Image& tile = Card(parent, std::move(name), place, kInk);
  // The width sets the proportions: a tile of 200 gets a radius of 38, in place of the card's, and
  // a border of 20 around the art.
  const float side = tile.GetRect().Width();
  tile.SetRadius(side * 0.19f);
  Image& image = ui::Node(tile.Object(), "Art", Place::Fill(side * 0.1f)).Add<Image>();
  return art.empty() ? image : image.SetSprite(art);
}

Text& Pill(GameObject& parent, std::string name, const Place& place, std::string text, Color color) {
  GameObject& pill = ui::Node(parent, std::move(name), place).Add<Image>(color).SetCircle().Object();
  // Two fits work together: the label takes the size of its words, and the row takes the label's
  // size plus the padding.
  pill.Add<Row>().SetPadding({56, 0}).SetFitContent();
  return Label(pill, "Text", Place::Center({0, 0}), std::move(text), theme::kBodyText, InkOn(color))
      .SetFitContent(true, true);
}

}  // namespace zv::kit
