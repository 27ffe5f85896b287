/*
 * Builds the arcade scene and connects it. A press becomes a point on the play area and goes to
 * TapTap_Gameplay, which counts it, moves the mark and raises Counted to light a bulb. The robot's
 * pecks join the same count by way of an animation event. When the timer runs out, its one event
 * reaches the rules, the button and the marquee.
 */
#include "game/minigames/tap_tap/TapTap.h"

#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/tap_tap/Arcade.h"
#include "game/minigames/tap_tap/TapTap_Gameplay.h"
#include "game/minigames/tap_tap/TapTap_InitialTimer.h"

namespace zv::tap_tap {
namespace {

/// Long enough to find a rhythm, short enough that the arm tires.
constexpr float kTryDuration = 15;
/// The automatic tapper's taps a second.
constexpr float kTapperRate = 5;

constexpr Color kArcade = Color::Hex(0x2A1F4A);
constexpr Vec2 kButtonAt{0, -130};
constexpr Vec2 kTimerAt{0, 380};
// BuildTapper also uses the y of this as the height where the robot rests between pecks.
constexpr Vec2 kTapperAt{330, -40};
constexpr Vec2 kCountdownAt{0, 120};
/// The ring of bulbs on the floor round the button's foot.
constexpr Vec2 kMarqueeAt{0, -300};
// Half the width and height: AddTo doubles them to a box of 860 by 300, flat enough to look like a
// circle lying on the floor.
constexpr Vec2 kMarqueeRadii{430, 150};

TapTap_TimerBehaviour& BuildTimer(GameObject& playArea) {
  GameObject& container = kit::Card(playArea, "Timer", Place::Center(kTimerAt, {230, 230}), kInk).SetCircle().Object();
  Image& ring = ui::Node(container, "Ring", Place::Fill(12)).Add<Image>(kAmber).SetCircle().SetOutline(22);
  Text& text = kit::Label(container, "Seconds", Place::Center({0, 0}, {200, 160}), "", 110, kChalk);
  // Stays hidden until the first tap, when StartMainTimer pops it in.
  container.SetActive(false);
  auto& countdown = container.Add<kit::Countdown>();
  // Sits on the play area and not on the container, which Hide switches off.
  return playArea.Add<TapTap_TimerBehaviour>(countdown, text, container, ring.SetFill(FillMode::Anticlockwise));
}

std::vector<ParticleSystem*> BuildEffects(GameObject& playArea) {
  std::vector<ParticleSystem*> effects;
  // TapTap_Finger picks a system by the count modulo 3: count 1 plays amber, 2 mint, 3 coral, and
  // 4 amber again.
  for (const Color color : {kCoral, kAmber, kMint}) {
    const ParticleSettings sparks{.burst = 9,
                                  .lifetime = {0.35f, 0.55f},
                                  .speed = {420, 760},
                                  .size = {34, 58},
                                  .spin = {-360, 360},
                                  .drag = 3,
                                  .colors = {color, kChalk},
                                  .sprite = Sprite::Named("tap_tap/spark"),
                                  .endScale = 0};
    // The place doesn't matter here, as SetPosition moves the node to the tap before it plays.
    effects.push_back(&ui::Node(playArea, "Sparks", Place::Center({0, 0}, {0, 0})).Add<ParticleSystem>(sparks));
  }
  return effects;
}

/// The start countdown, hidden: big numbers over the button, then "GO!".
void BuildInitialTimer(GameObject& playArea) {
  GameObject& holder = ui::Node(playArea, "InitialTimer", Place::Center(kCountdownAt, {400, 300}));
  Text& text = kit::Label(holder, "Number", Place::Fill(), "", 260, kChalk);
  text.Object().SetActive(false);
  GameObject& go = *kit::Pill(holder, "Go", Place::Center({0, 0}, {360, 170}), "GO!", kMint).Object().Parent();
  go.SetActive(false);
  auto& animator = holder.Add<Animator>();
  // The clip names have to match the triggers that TapTap_InitialTimer sets. A number shrinks into
  // place from 1.6, while the last word grows from nothing.
  animator.AddClip("Expose", 0.3f).Scale(text.Object(), {{0, 1.6f}, {0.3f, 1, Ease::OutBack}});
  animator.AddClip("Go", 0.3f).Scale(go, {{0, 0}, {0.3f, 1, Ease::OutBack}});
  holder.Add<TapTap_InitialTimer>(animator, text, go);
}

/// A little robot that pecks at the button: each peck is a tap.
TapTap_JokerScript& BuildTapper(GameObject& playArea) {
  GameObject& robot = kit::Picture(playArea, "Tapper", Place::Center(kTapperAt, {200, 323}), "tap_tap/robot").Object();
  robot.SetActive(false);
  // Init switches the robot on and grows it from this zero; at full size it would appear all at
  // once.
  robot.SetLocalScale(0);
  auto& animator = robot.Add<Animator>();
  auto& tapper = robot.Add<TapTap_JokerScript>(animator);
  constexpr float kPeck = 1 / kTapperRate;
  // A peck lasts 0.2 s. The robot is lowest at 0.1 s, 50 below its rest, and Clicked is called at
  // that moment, which makes five taps a second. Clicked needs the rules that Init stores, so the
  // trigger "Start" must not be set before Init.
  animator.AddClip("Start", kPeck)
      .LocalY(robot, {{0, kTapperAt.y}, {kPeck / 2, kTapperAt.y - 50, Ease::InQuad}, {kPeck, kTapperAt.y}})
      .CallAt(kPeck / 2, [&tapper] { tapper.Clicked(); })
      .Loop();
  return tapper;
}

void BuildScene(GameStage& stage) {
  BuildArcade(stage.content);
  GameObject& playArea = kit::PlayArea(stage.content);
  kit::Spotlight(playArea, {kButtonAt, 0}, kLilac.WithAlpha(0.25f), 900);
  Marquee& marquee = Marquee::AddTo(playArea, kMarqueeAt, kMarqueeRadii);
  GameObject& button =
      kit::Picture(playArea, "Button", Place::Center(kButtonAt, {640, 560}), "tap_tap/button").Object();
  TapTap_TimerBehaviour& timer = BuildTimer(playArea);
  TapTap_JokerScript& tapper = BuildTapper(playArea);
  BuildInitialTimer(playArea);
  GameObject& mark = kit::Picture(playArea, "Mark", Place::Center({0, 0}, {150, 150}), "tap_tap/mark").Object();
  mark.SetActive(false);

  GameAdapter& game = stage.game;
  // The mark is already in place when BuildEffects runs, so the sparks are drawn over it.
  auto& finger = playArea.Add<TapTap_Finger>(game, mark, BuildEffects(playArea));
  // Points are reported in the space of the play area because the mark and the sparks are its
  // children and take them as local positions.
  auto& input = stage.AddTouchArea().Add<TapTap_InputManager>(playArea);
  auto& rules = playArea.Add<TapTap_Gameplay>(
      TapTap_Gameplay::Parts{.game = game, .input = input, .timer = timer, .joker = tapper, .finger = finger},
      kTryDuration);
  game.Preparing.Add(&rules, &TapTap_Gameplay::InitGameplay);
  game.JokerUsed.Add(&rules, &TapTap_Gameplay::JokerClicked);
  // Tied to the input and not to Counted, so the button gives way under the finger but not under
  // the robot's pecks.
  input.Tap.Add(&button, [&button](Vec3) { kit::Pulse(button, 0.94f, 0.05f); });
  timer.TimeIsOver.Add(&button, [&button] { kit::Shake(button, 30); });
  // Counted stops the chase started below, and Blink brings it back about 1.4 s after the end, so
  // a continued run needs no further call to Attract.
  rules.Counted.Add(&marquee, &Marquee::Counted);
  timer.TimeIsOver.Add(&marquee, &Marquee::Blink);
  marquee.Attract();
}

}  // namespace

GameEntry Entry() {
  // Both joker flags are set, and JokerClicked has a branch for each: the robot in play, a fresh
  // try after the end.
  return {
      .type = MiniGameTypes::TapTap,
      .name = "Tap Tap",
      .category = ChallengeGameCategory::Reflex,
      .icon = "icons/tap_tap",
      .build = BuildScene,
      .art = {"tap_tap/button", "tap_tap/mark", "tap_tap/spark", "tap_tap/robot", "tap_tap/arcade", "tap_tap/floor"},
      .background = kArcade,
      .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::tap_tap
