/*
 * Asks for a rating on a dialog card. A tapped star lights the row, thanks the player and, after a
 * short wait, closes the card, opens the store page if one is set and calls `done`; the other
 * answer goes straight to `done`.
 */
#include "services/dialogs/DrawnReviewPrompt.h"

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "engine/app/Application.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/style/Palette.h"
#include "platform/Device.h"
#include "services/overlay/Modal.h"

namespace zv::services {
namespace {

constexpr int kStarCount = 5;
constexpr float kStarSize = 144;
constexpr float kThanksTime = 0.9f;

void LightStars(GameObject& row, int count) {
  // The row takes no more touches, so a second star cannot start another wait.
  row.Add<TouchGroup>().SetInteractable(false);
  for (int i = 0; i < count; ++i) {
    // Relies on the row holding nothing but the stars, in order of rating.
    GameObject& star = *row.Children()[i];
    star.Get<Icon>()->SetName("star");
    PopIn(star, 0.05f * static_cast<float>(i));
  }
}

}  // namespace

// Read at the start, so that a setting of the wrong type is reported with the others.
DrawnReviewPrompt::DrawnReviewPrompt() : _storeUrl(Settings::GetString("storeUrl")) {}

void DrawnReviewPrompt::LaunchFlow(Done done) {
  // While a prompt is still up, a further request is answered at once and opens no second card.
  if (_card) return done(std::nullopt);

  DialogCard& card = DialogCard::Open("ReviewPrompt");
  _card = card;
  card.AddTitle("Enjoying Zelvantra?");
  Text& message = card.AddMessage("Tap a star to rate it.");

  GameObject& row = card.AddRow("Stars", kStarSize);
  row.Add<Row>(8);
  for (int rating = 1; rating <= kStarCount; ++rating) {
    GameObject& star = ui::Node(row, fmt::format("Star{}", rating), Place::Center(Vec2(kStarSize)));
    star.Add<Icon>("star_border", kAmber);
    star.Add<Button>().Clicked.Add(&card, [this, &card, &row, &message, rating, done] {
      LightStars(row, rating);
      message.SetText("Thank you!");
      Tween::DelayedCall(row, kThanksTime, [this, &card, done] {
        // "Not now" can still be pressed during the wait. Whichever closes the card first runs its
        // function, so `done` is called once and the store may stay closed. Capturing `done` by
        // reference works because Close runs the function before it returns.
        card.Close([this, &done] {
          // The rating decides only how many stars light up; each one leads to the store.
          if (!_storeUrl.empty()) Application::Platform().GetDevice().OpenUrl(_storeUrl);
          done(std::nullopt);
        });
      }).Unscaled();
    });
  }
  card.AddRow("Gap", 0);
  card.AddAnswer("Not now", kRaised, [done] { done(std::nullopt); });
}

}  // namespace zv::services
