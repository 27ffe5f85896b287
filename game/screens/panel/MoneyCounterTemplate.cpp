// The objects and animations of a GamePanelFeedbackHandler.

#include "engine/ui/Layouts.h"
#include "game/kit/Widgets.h"
#include "game/screens/panel/GamePanelFeedbackHandler.h"

namespace zv {
namespace {

using Handler = GamePanelFeedbackHandler;

// The counters lie one above the other in the top row, between the left corner key and the best score.
constexpr float kCounterLeft = 212;
constexpr float kCounterHeight = 62;
// The change pill of either currency appears here. At 62 high it spans -224 to -286, just below
// the secondary counter, which ends at -215.
constexpr float kChangeY = -255;
constexpr Vec2 kScatterCentre{540, -1000};
// Equal to the handler's kCountTime, so the pill vanishes as the count arrives. Change the two
// together.
constexpr float kChangeTime = 0.85f;
constexpr float kFlourishTime = 1.1f;
constexpr float kFlightTime = 1.2f;
constexpr int kFlyingPieces = 8;

struct Currency {
  const char* name;
  const char* art;
  float y;
};

// Indexed by FeedbackHandlerType, so the order must follow the enum. The last value is the
// counter's middle line; 70 between the two leaves a gap of 8 at a height of 62.
constexpr Currency kCurrencies[] = {{"Money", "ui/coin", -114}, {"SecondaryMoney", "ui/gem", -184}};

// Pivoted on the middle of the left edge, so a counter that widens with its total grows to the
// right and keeps clear of the corner key.
Place CounterPlace(float y) { return Place::TopLeft({kCounterLeft, y}, {0, kCounterHeight}).WithPivot({0, 0.5f}); }

/// Makes the object pop up, stay a moment and go, at each "Play".
Animator& AddFlourish(GameObject& object) {
  // Hidden until the first "Play"; the clip ends at zero as well, so the object is out of sight
  // between plays.
  object.SetLocalScale(0);
  auto& animator = object.Add<Animator>().Unscaled();
  animator.AddClip("Play", kFlourishTime)
      .Scale(object, {{0, 0}, {0.25f, 1, Ease::OutBack}, {kFlourishTime - 0.2f, 1}, {kFlourishTime, 0, Ease::InBack}});
  return animator;
}

/// Pieces of money that scatter in the middle of the screen and fly to the counter or, for a loss, the other way.
Animator& AddFlight(GameObject& parent, const Currency& currency, bool isGain) {
  GameObject& flight = ui::Node(parent, "Flight");
  auto& animator = flight.Add<Animator>().Unscaled();
  // The clip keeps a name of its own because the handler looks up the length of the positive one
  // by it. The trigger "Play" is bound separately.
  AnimationClip& clip =
      animator.AddClip(isGain ? Handler::kPositiveImageClip : "NegativeImageParticleFeedbackAnimation", kFlightTime);
  clip.On("Play");

  // The x is 212 + 31 = 243, which lies over the icon at the counter's left end.
  const Vec2 home{kCounterLeft + kCounterHeight / 2, currency.y};
  for (int i = 0; i < kFlyingPieces; ++i) {
    // Eight pieces stand 45 degrees apart on a circle of radius 170: the first at (710, -1000),
    // the third at (540, -830).
    const float angle = 2 * kPi * static_cast<float>(i) / kFlyingPieces;
    const Vec2 scattered = kScatterCentre + 170.0f * Vec2(std::cos(angle), std::sin(angle));
    const Vec2 from = isGain ? scattered : home;
    const Vec2 to = isGain ? home : scattered;
    // Each piece sets off 0.04 seconds after the one before. The last starts at 0.28 and ends at
    // 1.18, just within kFlightTime; more pieces or a longer stagger need a longer clip.
    const float start = 0.04f * static_cast<float>(i);
    const float end = start + 0.9f;

    GameObject& piece = kit::Picture(flight, "Piece", Place::TopLeft(from, Vec2(96)), currency.art).Object();
    piece.SetLocalScale(0);
    // A piece pops up where it starts and leaves 0.25 seconds later. The different easing of x and
    // y bends its path into a curve.
    clip.Scale(piece, {{start, 0}, {start + 0.2f, 1, Ease::OutBack}, {end - 0.08f, 0.6f, Ease::InQuad}, {end, 0}})
        .LocalX(piece, {{start + 0.25f, from.x}, {end, to.x, Ease::InQuad}})
        .LocalY(piece, {{start + 0.25f, from.y}, {end, to.y, Ease::InOutQuad}});
  }
  return animator;
}

Handler::Mood AddMood(GameObject& main, const Currency& currency, bool isGain) {
  // Indexed by isGain, so the words for a loss come first.
  static constexpr const char* kWords[][4] = {{"Oops!", "So close!", "Ouch!", "Not quite!"},
                                              {"Great!", "Nice!", "Perfect!", "Amazing!"}};
  const Color color = isGain ? kMint : kCoral;
  GameObject& mood = ui::Node(main, isGain ? "Positive" : "Negative");
  Text& word = kit::Pill(mood, "Word", Place::Center({0, -20}, {0, 130}), "", color).SetSize(theme::kButtonText);
  GameObject& emoji = kit::Card(mood, "Emoji", Place::Center({0, 150}, Vec2(170)), color).SetCircle().Object();
  kit::Symbol(emoji, "Face", Place::Fill(10), isGain ? "sentiment_very_satisfied" : "sentiment_dissatisfied", kInk);
  // The word's animator goes on the parent of the text, the pill, so that the backing scales
  // together with the word.
  return {color,
          {std::begin(kWords[isGain]), std::end(kWords[isGain])},
          word,
          AddFlourish(*word.Object().Parent()),
          AddFlight(mood, currency, isGain),
          AddFlourish(emoji)};
}

Animator& AddChangeAnimator(GameObject& main, GameObject& counter, GameObject& change) {
  auto& animator = main.Add<Animator>().Unscaled();
  const AnimationClip::Keys pop = {{0, 0}, {0.2f, 1, Ease::OutBack}, {kChangeTime - 0.15f, 1}, {kChangeTime, 0}};
  change.SetLocalScale(0);
  // The counter swells for a gain and dips for a loss, and is back at its own size by 0.35, while
  // the pill stays on.
  animator.AddClip("Gain", kChangeTime).Scale(change, pop).Scale(counter, {{0, 1}, {0.12f, 1.15f}, {0.35f, 1}});
  animator.AddClip("Loss", kChangeTime).Scale(change, pop).Scale(counter, {{0, 1}, {0.12f, 0.88f}, {0.35f, 1}});
  return animator;
}

}  // namespace

Handler& GamePanelFeedbackHandler::AddTo(GameObject& content, FeedbackHandlerType type) {
  const Currency& currency = kCurrencies[static_cast<int>(type)];
  GameObject& main = ui::Node(ui::Node(content, currency.name), "Main");

  GameObject& counter = kit::Card(main, "Counter", CounterPlace(currency.y)).SetCircle().Object();
  counter.Add<Row>(8).SetPadding({7, 0, 20, 0}).SetFitContent();
  kit::Picture(counter, "Icon", Place::Center(Vec2(50)), currency.art);
  Text& total = kit::Label(counter, "Total", Place::Center({0, 0}), "0", 36);
  // Digits of equal width keep the counter from trembling while the number runs; the fitted size
  // lets the row widen when a digit is added.
  total.SetFixedDigits().SetFitContent(true, true);

  Text& change = kit::Pill(main, "Change", CounterPlace(kChangeY), "", kInk);
  GameObject& changePill = *change.SetSize(theme::kSmallText).Object().Parent();
  changePill.Get<Row>()->SetPadding({24, 0});

  // Parts is filled by position: the mood for gains has to come before the one for losses.
  return main.Add<Handler>(type, Parts{counter, total, change, AddChangeAnimator(main, counter, changePill),
                                       AddMood(main, currency, true), AddMood(main, currency, false)});
}

}  // namespace zv
