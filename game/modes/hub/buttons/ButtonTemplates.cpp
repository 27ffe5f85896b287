/*
 * Builds the hub's menu, retry, next and share keys, each with its look, its place and the
 * component that runs it. The components sit on the key's own object and hold a reference to the
 * key. The menu key is left visible for its Initialize to decide on; the other three start hidden,
 * and the hub opens them once a run has ended.
 */
#include "game/modes/hub/buttons/ButtonTemplates.h"

#include "game/kit/Widgets.h"

namespace zv {
namespace {

// Height of the middle of the bottom keys. At 200 high, they reach from 60 to 260 above the bottom
// edge.
constexpr float kKeyRow = 160;
constexpr Vec2 kRetrySize{400, 200};
constexpr Vec2 kNextSize{520, 200};
constexpr Vec2 kShareSize{540, 150};

Key& HiddenKey(GameObject& parent, std::string name, const Place& place, Color color = kRaised) {
  Key& key = ui::AddKey(parent, std::move(name), place, color);
  key.Object().SetActive(false);
  return key;
}

}  // namespace

BackToMainMenuButton& BuildMenuButton(GameObject& content, MiniGameManager& game) {
  Key& key = kit::IconKey(content, "MenuButton", kit::CornerPlace(kit::Corner::TopLeft), "home");
  return key.Object().Add<BackToMainMenuButton>(game, key);
}

RetryButton& BuildRetryButton(GameObject& content) {
  Key& key =
      HiddenKey(content, "RetryButton", Place::BottomLeft({theme::kMargin + kRetrySize.x / 2, kKeyRow}, kRetrySize));
  key.SetIcon("replay", 84).SetLabel("Retry", theme::kButtonText);
  return key.Object().Add<RetryButton>(key);
}

NextChallengeButton& BuildNextButton(GameObject& content, MiniGameManager& game) {
  Key& key = HiddenKey(content, "NextButton",
                       Place::BottomRight({-theme::kMargin - kNextSize.x / 2, kKeyRow}, kNextSize), kMint);
  // The countdown is the key's own colour, spreading over a darker face.
  key.Face().Get<Image>()->SetColor(kMint.Darker(0.22f));
  // Handed to NextChallengeButton as the part that shows the countdown, filling from the left.
  Image& fill = ui::Node(key.Face(), "Countdown").Add<Image>(kMint).SetCircle().SetFill(FillMode::FromLeft);
  key.SetLabel("Next", 78).SetIcon("arrow_forward", 84);
  key.Label()->SetColor(kInk);
  key.GetIcon()->SetColor(kInk);
  return key.Object().Add<NextChallengeButton>(game, key, fill);
}

General_ShareController& BuildShareButton(GameObject& parent, Vec2 at, MiniGameManager& game) {
  Key& key = HiddenKey(parent, "ShareButton", Place::Center(at, kShareSize)).SetIcon("share", 64);
  // On the corner, half off the face, so that it clears the longest caption.
  GameObject& hint = kit::Card(key.Face(), "Bonus", Place::TopRight({16, 36}, {144, 80}), kAmber).SetCircle().Object();
  // Fixed text, which has to agree with the one joker that OnShareClicked adds.
  kit::Label(hint, "Amount", Place::Center({-24, 0}, {64, 70}), "+1", 46, kInk);
  kit::Symbol(hint, "Bulb", Place::Center({32, 0}, Vec2(50)), "lightbulb", kInk);
  return key.Object().Add<General_ShareController>(game, key, hint);
}

}  // namespace zv
