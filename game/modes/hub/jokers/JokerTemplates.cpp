/*
 * Builds the object trees of the joker key, the continue offer, the tap prompt and the extra
 * joker. The children come first and the controller last, because its constructor takes them by
 * reference. The extra joker has no controller: its caller gets the animator and plays the clip.
 */
#include "game/modes/hub/jokers/JokerTemplates.h"

#include "game/kit/JokerKey.h"
#include "game/kit/Widgets.h"

namespace zv {
namespace {

constexpr Vec2 kOfferSize{860, 310};
constexpr float kOfferKeyRow = 112;

GameObject& BuildTutorialPointer(GameObject& joker) {
  // Beside the key rather than above it: above, it would cover the bottom of the play area, where a game may have
  // something to press on a short screen.
  GameObject& pointer = ui::Node(joker, "TutorialPointer", Place::Left({-18, Key::kLip / 2}, {0, 0}));
  GameObject& bubble = ui::Node(pointer, "Bubble");
  // A square of 40 turned by 45 degrees, centred on the card's right edge: the card is 350 wide
  // around -197, so it ends at -22. Half of the square sticks out there as the tip that points at
  // the key. Moving or resizing the card means moving the tip too.
  kit::Card(bubble, "Tip", Place::Center({-22, 0}, Vec2(40)), kAmber).SetRadius(6).Object().SetLocalEuler({0, 0, 45});
  Image& card = kit::Card(bubble, "Card", Place::Center({-197, 0}, {350, 90}), kAmber).SetRadius(28);
  kit::Label(card.Object(), "Text", Place::Fill({16, 0}), "Need a hint?", 46, kInk);
  // Sways the bubble 16 to the left and back once a second. The bubble is a node of its own, so
  // the sway leaves the pointer's place alone.
  bubble.Add<Animator>().SetDefaultClip("Idle").AddClip("Idle", 1).LocalX(bubble, {{0, 0}, {0.5f, -16}, {1, 0}}).Loop();
  pointer.SetActive(false);
  return pointer;
}

}  // namespace

JokerButton& BuildJokerButton(GameObject& content) {
  const Place place = kit::CornerPlace(kit::Corner::BottomRight);
  GameObject& joker = ui::Node(content, "Joker", place);
  joker.SetActive(false);
  // The key fills a node of the same size, with the pointer as its sibling. That way JokerButton
  // can pop the key alone, and still hide both at once through the node.
  Key& key = kit::JokerKey::AddTo(joker, Place::Center(place.size)).GetKey();
  auto& animator = joker.Add<Animator>().SetDefaultClip("HintIdleIngame");
  // The icon rests for 3.4 seconds of each 4 second round, and wiggles in the last 0.6.
  animator.AddClip("HintIdleIngame", 4)
      .Turn(key.GetIcon()->Object(), {{3.4f, 0}, {3.52f, 16}, {3.68f, -14}, {3.84f, 8}, {4, 0}})
      .Loop();
  return joker.Add<JokerButton>(key, BuildTutorialPointer(joker));
}

RewardedContinueController& BuildContinueOffer(GameObject& result, RewardedContinueController::Layouts layouts) {
  GameObject& card = kit::Card(result, "ContinueOffer", Place::Center(kOfferSize)).Object();
  card.SetActive(false);
  Text& line = kit::Label(card, "Line", Place::TopRow(-62, 70, 30), "", 46).SetWrap(false);

  constexpr float kRingWidth = 14;
  const Place dial = Place::BottomLeft({112, kOfferKeyRow}, Vec2(140));
  // Track and ring share one place, so the dark track comes into view as the amber ring above it
  // drains.
  ui::Node(card, "Track", dial).Add<Image>(kInk).SetCircle().SetOutline(kRingWidth);
  Image& ring = ui::Node(card, "Countdown", dial).Add<Image>(kAmber).SetCircle().SetOutline(kRingWidth);
  ring.SetFill(FillMode::Anticlockwise);
  Text& seconds = kit::Label(ring.Object(), "Seconds", Place::Fill(), "", theme::kButtonText);

  Key& key = ui::AddKey(card, "ContinueRunButton", Place::BottomRight({-340, kOfferKeyRow}, {600, 150}), kAmber);
  key.SetIcon("videocam", 80).SetLabel("Continue", theme::kButtonText);
  return card.Add<RewardedContinueController>(RewardedContinueController::Parts{key, line, ring, seconds}, layouts);
}

JokerButtonTapToRestartPanel& BuildTapToContinue(GameObject& canvas) {
  GameObject& panel = ui::Node(canvas, "TapToContinuePanel");
  Button& screen = ui::Node(panel, "TapToContinue").Add<Button>();
  // Only the screen button and the prompt are hidden, not the panel around them: the controller's
  // Show() activates those two and never the panel.
  screen.Object().SetActive(false);
  Text& text = kit::Pill(panel, "Prompt", Place::Center({0, -380}, {0, 130}), "Tap to continue", kMint);
  // The pill comes back as its text, and the prompt to pop in and out is the text's parent.
  GameObject& prompt = *text.SetSize(theme::kButtonText).Object().Parent();
  prompt.SetActive(false);
  return panel.Add<JokerButtonTapToRestartPanel>(screen, prompt);
}

Animator& BuildExtraJoker(GameObject& result, Vec2 at) {
  GameObject& prize = kit::Card(result, "ExtraJoker", Place::Center(at, {250, 130}), kAmber).SetCircle().Object();
  kit::Label(prize, "Amount", Place::Center({-42, 0}, {110, 120}), "+1", theme::kTitleText, kInk);
  kit::Symbol(prize, "Bulb", Place::Center({56, 0}, Vec2(88)), "lightbulb", kInk);
  // Hidden by its scale, which the clip starts and ends at 0, so nobody has to activate it before
  // or after.
  prize.SetLocalScale(0);

  auto& animator = prize.Add<Animator>();
  animator.AddClip("Enter", 1.5f)
      .Scale(prize, {{0, 0}, {0.3f, 1, Ease::OutBack}, {1.25f, 1}, {1.5f, 0, Ease::InBack}})
      .LocalY(prize, {{0, at.y}, {1.5f, at.y + 40, Ease::OutQuad}})
      .Turn(prize, {{0, -20}, {0.3f, 8}, {0.5f, -4}, {0.7f, 0}});
  return animator;
}

}  // namespace zv
