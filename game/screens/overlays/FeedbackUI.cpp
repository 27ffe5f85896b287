/*
 * Builds a notice above the bottom edge and, for each message, opens the overlay, sets the text
 * and triggers one clip that grows the notice, holds it and shrinks it to nothing. ShowToast finds
 * the instance through UIManager, so AddTo must have built the overlay before the first toast.
 */
#include "game/screens/overlays/FeedbackUI.h"

#include "game/framework/UIManager.h"
#include "game/kit/Widgets.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/Toast.h"

namespace zv {
namespace {

constexpr float kHeightAboveBanner = 330;
constexpr float kSeconds = 2.2f;

}  // namespace

void FeedbackUI::AddTo(GameObject& overlays) {
  GameObject& screen = AddScreen(overlays, "FeedbackOverlay", theme::kToastOrder);
  const Place place = Place::Bottom({0, kHeightAboveBanner}, {0, 0});
  auto& toast = kit::Notice::AddTo(kit::ContentArea(screen), "Toast", place, kChalk);

  auto& animator = screen.Add<Animator>().Unscaled();
  // Of the 2.2 seconds, the notice stands at full size until 2.0 and is gone at 2.2. The final
  // scale of zero is what hides it, as nothing here closes the overlay.
  animator.AddClip("Show", kSeconds)
      .Scale(toast.Object(),
             {{0, 0}, {theme::kEaseTime, 1, Ease::OutBack}, {kSeconds - 0.2f, 1}, {kSeconds, 0, Ease::InBack}});
  screen.Add<FeedbackUI>(toast, animator);
}

FeedbackUI::FeedbackUI(kit::Notice& feedback, Animator& animator)
    : OverlayUI(OverlayTypes::FeedBackOverlay),
      IPlixScripts(Object(), Object()),
      _feedback(feedback),
      _feedbackAnimator(animator) {}

void FeedbackUI::ShowFeedBackText(std::string message) {
  UIManager::Instance->OpenOverlay(OverlayType());
  _feedback.SetText(std::move(message));
  _feedbackAnimator.SetTrigger("Show");
}

void ShowToast(std::string text) {
  UIManager::Instance->GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay)->ShowFeedBackText(std::move(text));
}

}  // namespace zv
