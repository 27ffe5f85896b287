/*
 * Lays out the circuit, the lamps, the car and the prompts, then joins them to the rules. The
 * parts are built before the controller, which takes references to them. From then on control runs
 * through events: the start control calls RestartGame, and the rules answer with WentGreen,
 * Reacted and FalseStarted. The lamps' ripple and the car's moves only listen to those events and
 * take no part in the scoring.
 */
#include "game/minigames/green_light_reflex/GreenLightReflex.h"

#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/green_light_reflex/GreenLightReflex_Controller.h"
#include "game/minigames/green_light_reflex/StartLights.h"

namespace zv::green_light_reflex {
namespace {

using Controller = GreenLightReflex_Controller;

constexpr Color kNight = Color::Hex(0x161B37);
constexpr Vec2 kLightsAt{0, 480};
// The car's resting place, from which the end heights of both its moves are worked out.
constexpr Vec2 kCarAt{0, -360};
constexpr Vec2 kPromptAt{0, -80};
/// Where the start prompt lies on the content area, which puts its pill where the prompts come.
constexpr float kStartPromptY = -316;
/// A reaction faster than this throws confetti over the track.
constexpr float kConfettiReaction = 0.25f;

// The transparent pair keeps the lamps' hues at alpha 0, so a glow restarted with it goes on
// running unseen.
constexpr GreenLightReflex_ParticleController::Colors kGlowColors{.red = kCoral.WithAlpha(0.35f),
                                                                  .yellow = kAmber.WithAlpha(0.3f),
                                                                  .transparentRed = kCoral.WithAlpha(0),
                                                                  .transparentYellow = kAmber.WithAlpha(0)};

/// The stands on the horizon and the track down to the bottom of the screen.
void BuildCircuit(GameObject& content) {
  GameObject& ground = ui::Node(content, "Circuit", Place::Bottom({0, 450}, {1080, 900}));
  kit::Picture(ground, "Stands", Place::Top({0, 280}, {1080, 300}), "green_light_reflex/stands");
  kit::Picture(ground, "Track", Place::Fill(), "green_light_reflex/track");
}

GameObject& BuildPrompt(GameObject& playArea, std::string name, std::string text, Color color) {
  GameObject& prompt = ui::Node(playArea, std::move(name), Place::Center(kPromptAt, {0, 0}));
  kit::Breathe(*kit::Pill(prompt, "Pill", Place::Center({0, 0}, {0, 116}), std::move(text), color).Object().Parent());
  // Stays hidden until the UI controller pops it in: the wait prompt when a run starts, the tap
  // prompt at green.
  prompt.SetActive(false);
  return prompt;
}

/// The car shoots off up the track, or lurches over the line and stops.
void AnswerWithTheCar(Controller& rules, GameObject& car) {
  rules.Reacted.Add(&car, [&car](float) {
    kit::Burst(car, {0, -60, 0}, kMuted, 260, 18);
    // Rises from -360 to 340 while it shrinks to a quarter over the same 0.7 seconds, which reads
    // as driving away. The controller finishes the game 0.5 seconds after the tap, so the move is
    // still under way then.
    Tween::MoveLocalY(car, kCarAt.y + 700, 0.7f).SetEase(Ease::InQuad);
    Tween::Scale(car, 0.25f, 0.7f).SetEase(Ease::InQuad);
  });
  rules.FalseStarted.Add(&car, [&car] {
    // A short lurch from -360 to -320, with the shake started alongside it.
    Tween::MoveLocalY(car, kCarAt.y + 40, 0.12f).SetEase(Ease::OutQuad);
    kit::Shake(car, 24);
  });
}

void BuildScene(GameStage& stage) {
  BuildCircuit(stage.content);
  GameObject& playArea = kit::PlayArea(stage.content);
  // A bundle of references and lists that lives only as long as this function. The components
  // below copy the lists they need, while the lamps themselves belong to the scene.
  const StartLights lights = StartLights::AddTo(playArea, kLightsAt);
  GameObject& car = kit::Picture(playArea, "Car", Place::Center(kCarAt, {400, 272}), "green_light_reflex/car").Object();
  GameObject& wait = BuildPrompt(playArea, "Wait", "WAIT FOR GREEN", kRaised);
  GameObject& tap = BuildPrompt(playArea, "Tap", "TAP!", kMint);
  auto& restartUi = kit::TapToStart::AddTo(stage.content, kStartPromptY);
  // The threshold serves as the first best time. A reaction of 0.24 beats 0.25 and throws
  // confetti; after that only one under 0.24 does. The controller keeps its own copy of this
  // object, so the running best lives there.
  const GreenLightReflex_UiController ui(
      {restartUi, wait, tap, kit::Alert::AddTo(stage.content), kit::Confetti(stage.canvas)}, kConfettiReaction);

  GameAdapter& game = stage.game;
  // The timer and the rules sit on the same object, and both cancel tweens by that object. A
  // cancel by either therefore drops the delayed calls of the other too, which makes the order of
  // cancelling and scheduling matter in the controller.
  auto& timer = playArea.Add<GreenLightReflex_Timer>(lights.animator, lights.redLamps, lights.yellowLamps);
  auto& particles = playArea.Add<GreenLightReflex_ParticleController>(lights.redGlows, lights.yellowGlows, kGlowColors);
  auto& input = stage.AddTouchArea().Add<GreenLightReflex_InputHandler>();
  auto& rules = playArea.Add<Controller>(Controller::Parts{.game = game,
                                                           .clock = playArea.Add<kit::LiveSeconds>(game),
                                                           .timer = timer,
                                                           .inputHandler = input,
                                                           .uiController = ui,
                                                           .particleController = particles,
                                                           .greenLights = lights.greenLamps});
  game.Preparing.Add(&rules, &Controller::Init);
  restartUi.Pressed.Add(&rules, &Controller::RestartGame);
  // The handler captures its own copy of the list, because it runs long after the local bundle has
  // gone.
  rules.WentGreen.Add(&playArea, [greenLamps = lights.greenLamps] {
    for (GameObject* lamp : greenLamps) {
      kit::Ripple(*lamp, {}, kMint, 200);
      kit::Pulse(*lamp, 1.2f);
    }
  });
  AnswerWithTheCar(rules, car);
}

}  // namespace

GameEntry Entry() {
  // The art list names the eight pictures drawn here and in StartLights, so keep it in step when a
  // picture is added or renamed.
  return {.type = MiniGameTypes::GreenLight,
          .name = "Green Light",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/green_light_reflex",
          .build = BuildScene,
          .art = {"green_light_reflex/pod", "green_light_reflex/gantry", "green_light_reflex/track",
                  "green_light_reflex/stands", "green_light_reflex/car", "green_light_reflex/lamp_red",
                  "green_light_reflex/lamp_amber", "green_light_reflex/lamp_green"},
          .background = kNight};
}

}  // namespace zv::green_light_reflex
