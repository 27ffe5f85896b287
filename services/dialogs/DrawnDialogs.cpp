/*
 * Draws alerts on a DialogCard and text pages on a modal of their own. An alert's answer travels
 * from the key through DialogCard::Close to the caller's callback, while a page has no answer and
 * is just closed.
 */
#include "services/dialogs/DrawnDialogs.h"

#include "engine/ui/Areas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/style/Palette.h"
#include "services/dialogs/DialogCard.h"
#include "services/overlay/Modal.h"
#include "services/overlay/SortOrders.h"

namespace zv::services {
namespace {

constexpr float kPageMargin = 60;
constexpr float kPageWidth = 960;
constexpr float kHeaderHeight = 132;

DialogCard& OpenAlert(const std::string& title, const std::string& message) {
  DialogCard& card = DialogCard::Open("Alert");
  card.AddTitle(title);
  card.AddMessage(message);
  return card;
}

void AddParagraph(GameObject& page, std::string name, const std::string& text, float size, Color color) {
  // The height given here is only a start, since the text grows downwards to fit its lines.
  Text& paragraph = ui::Node(page, std::move(name), Place::Center({kPageWidth, size})).Add<Text>(text, size, color);
  paragraph.SetAlign(Align::TopLeft).SetRichText(false).SetFitContent(false, true);
}

}  // namespace

void DrawnDialogs::Ask(const std::string& title, const std::string& message, const std::string& firstButton,
                       const std::string& secondButton, std::function<void(int)> onAnswer) {
  DialogCard& card = OpenAlert(title, message);
  // Both keys hold a copy of onAnswer, but the card accepts one press, so it runs at most once. It
  // must hold a function, because it is called without a check.
  card.AddAnswer(firstButton, kMint, [onAnswer] { onAnswer(0); });
  card.AddAnswer(secondButton, kRaised, [onAnswer] { onAnswer(1); });
}

void DrawnDialogs::Tell(const std::string& title, const std::string& message, const std::string& button) {
  // Close accepts an empty function, so this key does no more than close the alert.
  OpenAlert(title, message).AddAnswer(button, kMint, nullptr);
}

void DrawnDialogs::ShowPage(const std::string& title, const std::vector<PageSection>& sections) {
  GameObject& modal = OpenModal("Page", sort_order::kPage, kInk);
  GameObject& safe = ui::Node(modal, "SafeArea");
  safe.Add<SafeArea>(Margins(kPageMargin));

  GameObject& header = ui::Node(safe, "Header", Place::TopRow(-kHeaderHeight / 2, kHeaderHeight));
  // The right inset equals the close key's width, which keeps the title's box from running under
  // the key.
  ui::Node(header, "Title", Place::Fill({0, 0, kHeaderHeight, 0})).Add<Text>(title, 84, kChalk).SetAlign(Align::Left);
  // The handler refers to the modal by reference, which holds because the key is part of that
  // modal.
  AddCloseKey(header, "ClosePageButton", Place::Right({-kHeaderHeight / 2, 0}, Vec2(kHeaderHeight)))
      .Clicked.Add(&modal, [&modal] { CloseModal(modal); });

  // The body begins 132 + 50 = 182 below the top of the safe area. Paragraphs go into the scroll
  // view's content, not onto the view itself, so that they scroll.
  GameObject& body = ui::Node(safe, "Body", Place::Fill({0, 0, 0, kHeaderHeight + 50})).Add<ScrollView>().Content();
  body.Add<Column>(14).SetFitContent();
  for (const PageSection& section : sections) {
    AddParagraph(body, "Heading", section.heading, 54, kMint);
    AddParagraph(body, "Text", section.text, 42, kChalk);
    // Sections are set apart by 14 + 24 + 14 = 52, whereas a heading is only 14 above its text.
    ui::Node(body, "Gap", Place::Center({kPageWidth, 24}));
  }
}

}  // namespace zv::services
