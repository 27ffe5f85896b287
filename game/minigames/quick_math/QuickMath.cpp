/*
 * Lays out the quiz scene and joins its parts through events. Two cards, a countdown with its bar
 * and the answer help are made first, because the controller keeps references to them. The
 * framework's Preparing and JokerUsed events drive the controller, and its own events drive the
 * scenery: Answered tips the balance and marks the cards, Asked levels the balance, and
 * TimerRefilled jolts the bar. The rules thus know nothing of balance, stars or bar.
 */
#include "game/minigames/quick_math/QuickMath.h"

#include "engine/render/effects/ParticleSystem.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/CountdownBar.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/quick_math/Balance.h"
#include "game/minigames/quick_math/QuickMath_Controller.h"

namespace zv::quick_math {
namespace {

constexpr Color kNight = Color::Hex(0x2A2352);
constexpr Vec2 kCardSize{460, 400};
// The card centres are 490 apart and each card is 460 wide, which leaves a gap of 30 between them.
constexpr float kCardX = 245;
constexpr float kCardsY = kCardSize.y / 2 + 10;
constexpr float kStarsTime = 1;

/// Stars that fly off the card that was right, as a clone of its own that lasts a second.
void Stars(GameObject& playArea, const QuickMath_Button& card) {
  // The longest star lives 0.7 s and kStarsTime is 1 s, so the burst has faded before its object
  // is destroyed. Keep that order if either number changes.
  const ParticleSettings stars{.burst = 12,
                               .lifetime = {0.4f, 0.7f},
                               .speed = {500, 900},
                               .size = {34, 60},
                               .spin = {-300, 300},
                               .drag = 4,
                               .colors = {kAmber, kLilac, kChalk},
                               .sprite = Sprite::Named("quick_math/star"),
                               .endScale = 0};
  // The card's world position becomes one local to the play area, since the effect is added as its
  // child and not the card's.
  const Vec3 at = playArea.InverseTransformPoint(card.Object().Position());
  GameObject& effect = playArea.AddChild("CorrectStars", at);
  effect.Add<ParticleSystem>(stars).Play();
  Tween::DelayedCall(effect, kStarsTime, [&effect] { effect.Destroy(); });
}

void BuildScene(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  kit::Picture(playArea, "Symbols", Place::Top({0, 120}, {1080, 300}), "quick_math/symbols");
  kit::Picture(playArea, "Symbols", Place::Bottom({0, -260}, {1080, 300}), "quick_math/symbols");
  Balance& balance = Balance::AddTo(playArea, {0, 140}, 700);
  auto& first = QuickMath_Button::AddTo(playArea, "FirstCard", Place::Bottom({-kCardX, kCardsY}, kCardSize));
  auto& second = QuickMath_Button::AddTo(playArea, "SecondCard", Place::Bottom({kCardX, kCardsY}, kCardSize));
  // Made before the bar and the controller, which both take it by reference: the bar shows the
  // same countdown that ends the run.
  auto& countdown = playArea.Add<kit::Countdown>();
  auto& timer = kit::CountdownBar::AddTo(playArea, Place::Top({0, -40}, {860, 90}), countdown);
  auto& help = kit::AnswerHelp::AddTo(playArea, Place::Top({0, -150}, {400, 90}), QuickMath_Controller::kHelpedAnswers);

  GameAdapter& game = stage.game;
  auto& rules =
      playArea.Add<QuickMath_Controller>(QuickMath_Controller::Parts{.game = game,
                                                                     .score = stage.canvas.Add<kit::LiveScore>(game),
                                                                     .first = first,
                                                                     .second = second,
                                                                     .timer = countdown,
                                                                     .help = help});
  game.Preparing.Add(&rules, &QuickMath_Controller::Init);
  game.JokerUsed.Add(&rules, &QuickMath_Controller::JokerClicked);
  rules.TimerRefilled.Add(&timer, [&timer] { timer.Shake(); });
  rules.Answered.Add(&playArea, [&playArea, &balance, &first, &second](QuickMath_Button& card, bool isRight) {
    QuickMath_Button& other = &card == &first ? second : first;
    // Finds the heavier side from the press and its result. If the second card was pressed
    // wrongly, both sides of the comparison are false, so the first is greater and the balance
    // tips left. With equal values either press is right, and the balance tips to the pressed
    // card.
    const bool isFirstGreater = (&card == &first) == isRight;
    isFirstGreater ? balance.TipLeft() : balance.TipRight();
    if (isRight) {
      card.ShowVerdict(true);
      Stars(playArea, card);
      kit::FloatingText(playArea, playArea.InverseTransformPoint(card.Object().Position()) + Vec3(0, 250, 0), "+1",
                        kMint, 90);
    } else {
      card.ShowVerdict(false);
      // A wrong press means the pressed value was strictly smaller, so the other card is certain
      // to be the right one.
      other.ShowVerdict(true);
    }
  });
  countdown.Ended.Add(&timer, [&timer] { kit::Shake(timer.Object(), 30); });
  // Init does not raise Asked, so this first runs for the second question, or after a continue, to
  // undo the last tip.
  rules.Asked.Add(&balance, [&balance] { balance.Level(); });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::QuickMath,
          .name = "Quick Math",
          .category = ChallengeGameCategory::Brain,
          .icon = "icons/quick_math",
          .build = BuildScene,
          .art = {"quick_math/symbols", "quick_math/beam", "quick_math/pan", "quick_math/stand"},
          .background = kNight,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::quick_math
