/*
 * Builds the scene of the ink-colour game and describes the game to the catalogue. BuildScene
 * creates the timer bar, the lane with its first card and two sets of four keys, then hands them
 * to ColorMaster_Controller, which holds the rules. The game's Preparing and JokerUsed events
 * drive the controller; its Answered and HelpStarted events come back here and become splashes,
 * shakes and verdicts on the keys. So the look of an answer is decided here, and its effect on the
 * run in the controller.
 */
#include "game/minigames/color_master/ColorMaster.h"

#include "engine/render/effects/ParticleSystem.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/CountdownBar.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/color_master/ColorMaster_Controller.h"

namespace zv::color_master {
namespace {

constexpr Color kStudio = Color::Hex(0x1E2A45);
constexpr Vec2 kKeySize{450, 180};
constexpr float kKeyX = 240;
constexpr float kLowerRowY = 100;
constexpr float kUpperRowY = 300;
constexpr float kLaneY = 150;
constexpr float kSplashTime = 1.5f;
constexpr COLOR kColors[] = {COLOR::Red, COLOR::Green, COLOR::Blue, COLOR::Yellow};

using AddKey = ColorMaster_Button& (*)(GameObject&, const Place&, COLOR);

/// Four keys in two rows, in the order of the colours.
std::vector<ColorMaster_Button*> BuildKeys(GameObject& set, AddKey add) {
  std::vector<ColorMaster_Button*> keys;
  for (int i = 0; i < 4; ++i) {
    // Even indices go left and odd ones right, the first two in the upper row: red at (-240, 300),
    // green at (240, 300), blue at (-240, 100) and yellow at (240, 100).
    const Vec2 at{(i % 2 == 0 ? -1 : 1) * kKeyX, i < 2 ? kUpperRowY : kLowerRowY};
    keys.push_back(&add(set, Place::Bottom(at, kKeySize), kColors[i]));
  }
  return keys;
}

/// Paint that splashes off a card answered right, in its ink.
void Splash(GameObject& lane, Vec3 at, Color ink) {
  const ParticleSettings paint{.burst = 14,
                               .lifetime = {0.45f, 0.8f},
                               .speed = {500, 1000},
                               .size = {40, 80},
                               .spin = {-200, 200},
                               .drag = 4,
                               .colors = {ink, ink.Lighter(0.3f)},
                               .sprite = Sprite::Named("color_master/splat"),
                               .endScale = 0.2f};
  GameObject& splash = lane.AddChild("CorrectSplash", at);
  splash.Add<ParticleSystem>(paint).Play();
  // The particles live at most 0.8 s, so after 1.5 s the burst has faded and its object can go;
  // without this the lane would gather one for each splash.
  Tween::DelayedCall(splash, kSplashTime, [&splash] { splash.Destroy(); });
}

void BuildScene(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  kit::Picture(playArea, "Studio", Place::Top({0, 60}, {1080, 360}), "color_master/studio");
  auto& countdown = playArea.Add<kit::Countdown>();
  auto& timer = kit::CountdownBar::AddTo(playArea, Place::Top({0, -40}, {860, 90}), countdown);
  auto& help =
      kit::AnswerHelp::AddTo(playArea, Place::Top({0, -150}, {400, 90}), ColorMaster_Controller::kHelpedAnswers);
  GameObject& lane = ui::Node(playArea, "Lane", Place::MiddleRow(kLaneY, 320));
  auto& firstCard = ColorMaster_Question::AddTo(lane, {0, 0});
  // The pill, not just its words.
  GameObject& tutorial = *kit::Pill(playArea, "Tutorial", Place::Center({0, kLaneY - 250}, {800, 100}),
                                    "Tap the ink's color, not the word", kLilac)
                              .Object()
                              .Parent();
  GameObject& buttonParent = ui::Node(playArea, "Buttons");
  GameObject& jokerParent = ui::Node(playArea, "JokerButtons");
  // The help's keys start hidden and take the place of the plain ones when the controller starts
  // the help.
  jokerParent.SetActive(false);

  GameAdapter& game = stage.game;
  auto& rules = playArea.AddChild("Rules").Add<ColorMaster_Controller>(
      ColorMaster_Controller::Parts{.game = game,
                                    .score = stage.canvas.Add<kit::LiveScore>(game),
                                    .buttons = BuildKeys(buttonParent, ColorMaster_Button::AddPlain),
                                    .jokerButtons = BuildKeys(jokerParent, ColorMaster_Button::AddSwatch),
                                    .buttonParent = buttonParent,
                                    .jokerParent = jokerParent,
                                    .firstQuestion = firstCard,
                                    .timer = countdown,
                                    .help = help,
                                    .tutorial = tutorial});
  game.Preparing.Add(&rules, &ColorMaster_Controller::Init);
  game.JokerUsed.Add(&rules, &ColorMaster_Controller::JokerClicked);
  rules.Answered.Add(&lane, [&rules, &lane, &timer, &buttonParent, &jokerParent](COLOR pressed, bool isRight) {
    // The controller raises Answered before it closes or replaces the card, so this is still the
    // card that was answered. It can be null: a card closes when its crossing ends, while the
    // deadline runs on for half as long again.
    const ColorMaster_Question* card = rules.CurrentQuestion();
    if (isRight) {
      timer.Shake();
      if (card) Splash(lane, card->Object().LocalPosition(), InkOf(pressed));
      return;
    }
    if (card) kit::Shake(card->Object(), 30);
    // Marks the keys in both sets, so it need not know which one is shown. A wrong press of red on
    // a card in blue ink shakes the red keys and pulses the blue ones.
    for (GameObject* set : {&buttonParent, &jokerParent}) {
      for (ColorMaster_Button* key : set->GetAllInChildren<ColorMaster_Button>()) {
        if (key->GetColor() == pressed) key->ShowVerdict(false);
        if (card && key->GetColor() == card->Ink()) key->ShowVerdict(true);
      }
    }
  });
  // By the time this event comes, the controller has already made the help's keys active.
  rules.HelpStarted.Add(&jokerParent, [&jokerParent] {
    kit::Burst(jokerParent, {0, kUpperRowY, 0}, kAmber, 300, 24);
    for (ColorMaster_Button* key : jokerParent.GetAllInChildren<ColorMaster_Button>()) kit::PopIn(key->Object());
  });
  countdown.Ended.Add(&timer, [&timer] { kit::Shake(timer.Object(), 30); });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::ColorMaster,
          .name = "Color Master",
          .category = ChallengeGameCategory::Brain,
          .icon = "icons/color_master",
          .build = BuildScene,
          .art = {"color_master/studio", "color_master/card_back", "color_master/splat"},
          .background = kStudio,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::color_master
