/*
 * Builds an alert card row by row and sees that it closes only once. Callers open it, add title,
 * message and answers in the order they should appear, and each answer then goes through Close.
 */
#include "services/dialogs/DialogCard.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/style/Palette.h"
#include "services/overlay/Modal.h"
#include "services/overlay/SortOrders.h"

namespace zv::services {
namespace {

constexpr float kCardWidth = 900;
constexpr float kPadding = 64;
constexpr float kRowWidth = kCardWidth - 2 * kPadding;
constexpr float kSpacing = 32;
constexpr float kKeyHeight = 150;

}  // namespace

DialogCard& DialogCard::Open(std::string name) {
  return OpenModal(std::move(name), sort_order::kDialog, kInk.Darker(0.5f).WithAlpha(0.82f)).Add<DialogCard>();
}

// The height starts at 0 and comes from the column, which fits the card to its rows.
DialogCard::DialogCard() : _card(ui::Node(Object(), "Card", Place::Center({kCardWidth, 0}))) {
  _card.Add<Image>(kBoard).SetRadius(64);
  _card.Add<Image>(kRaised).SetRadius(64).SetOutline(4);
  _card.Add<Column>(kSpacing).SetPadding(kPadding).SetFitContent();
  PopIn(_card);
}

GameObject& DialogCard::AddRow(std::string name, float height) {
  return ui::Node(_card, std::move(name), Place::Center({kRowWidth, height}));
}

Text& DialogCard::AddTitle(const std::string& title) { return AddText("Title", title, 76, kChalk); }

Text& DialogCard::AddMessage(const std::string& message) {
  Text& text = AddText("Message", message, 46, kMuted);
  // An empty row still takes the column's spacing on both sides, so the first key stands 64 below
  // the message instead of 32.
  AddRow("Gap", 0);
  return text;
}

Text& DialogCard::AddText(std::string name, const std::string& text, float size, Color color) {
  // Rich text is off, so markup in a caller's text is not interpreted. Only the height fits the
  // content; the width stays that of the row.
  return AddRow(std::move(name), size).Add<Text>(text, size, color).SetRichText(false).SetFitContent(false, true);
}

void DialogCard::AddAnswer(const std::string& label, Color face, std::function<void()> onPressed) {
  Button& key = AddLabelledKey(_card, label, Place::Center({kRowWidth, kKeyHeight}), face);
  key.Clicked.Add(this, [this, onPressed = std::move(onPressed)] { Close(onPressed); });
}

void DialogCard::Close(const std::function<void()>& then) {
  // The first answer wins: a second press while the card closes runs nothing. The flag is set
  // before `then` runs, so `then` may call Close again without harm.
  if (std::exchange(_isClosed, true)) return;
  CloseModal(Object());
  if (then) then();
}

}  // namespace zv::services
