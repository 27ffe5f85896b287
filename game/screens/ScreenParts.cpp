/*
 * Builds the canvas with its covering object, and the message card, from which screens are put
 * together.
 */
#include "game/screens/ScreenParts.h"

#include "engine/ui/Canvas.h"
#include "game/kit/Widgets.h"

namespace zv {

GameObject& AddScreen(GameObject& parent, std::string name, int sortOrder) {
  return ui::Node(ui::CanvasNode(parent, std::move(name), sortOrder), "Main");
}

// The contents hang from the top edge, so a taller card gains its room at the bottom: a footer of
// 380 makes it 1020 high.
GameObject& AddMessageCard(GameObject& screen, const Message& message, float footer) {
  GameObject& card = kit::Card(screen, "Card", Place::Center({0, 60}, {900, 640 + footer}), kBoard).Object();
  GameObject& disc = kit::Card(card, "Disc", Place::Top({0, -180}, Vec2(220)), message.color).SetCircle().Object();
  kit::Symbol(disc, "Icon", Place::Fill(44), message.icon, kInk);
  kit::Label(card, "Title", Place::TopRow(-375, 110, theme::kMargin), message.title, 72);
  kit::Label(card, "Text", Place::TopRow(-510, 140, theme::kMargin), message.text, 48, kMuted);
  return card;
}

}  // namespace zv
