/*
 * Builds the stopwatch scene and joins its parts by events. Presses and the watch's animation
 * events go to one TapOnTime_Screen, which holds the rules and works on the timer, the text, the
 * dust and the shutter by reference. Preparing and NextRoundStarted both lead to Init, so a round
 * of a match begins just as a single run does.
 */
#include "game/minigames/tap_on_time/TapOnTime.h"

#include "engine/core/Random.h"
#include "game/framework/minigame/GameStage.h"
#include "game/input/TapInput.h"
#include "game/kit/Widgets.h"
#include "game/minigames/tap_on_time/Stopwatch.h"
#include "game/minigames/tap_on_time/TapOnTime_Screen.h"

namespace zv::tap_on_time {
namespace {

// 500 hundredths are 5 seconds; the limit below is in whole seconds.
constexpr float kTargetHundredths = 500;
constexpr float kMaxTimeToTap = 8;

constexpr Color kNight = Color::Hex(0x35246B);
// The stardust and the target take their places from this, which puts the target at (0, 520).
constexpr Vec2 kWatchAt{0, -50};
/// The target sits right above the watch: the band of the live score above it belongs to the game's description.
constexpr Vec2 kTargetAt = kWatchAt + Vec2(0, 570);

/// Stars down both sides, clear of the texts, and the moon.
void BuildSky(GameObject& playArea) {
  RandomStream sky(4);
  for (int i = 0; i < 22; ++i) {
    // Even stars go left and odd ones right, each 36 higher than the last, from y = -330 for star
    // 0 to y = 426 for star 21.
    const Vec2 at{(i % 2 ? 1 : -1) * sky.Real(390, 515), -330 + 36.0f * i};
    const Place place = Place::Center(at, Vec2(sky.Real(18, 44)));
    GameObject& star = kit::Picture(playArea, "Star", place, "tap_on_time/star", i % 3 ? kLilac : kChalk).Object();
    // Each star draws its own duration, so that they don't twinkle in step.
    Tween::Scale(star, 0.5f, sky.Real(0.7f, 1.9f)).SetEase(Ease::InOutSine).PingPong();
  }
  kit::Picture(playArea, "Moon", Place::Center({-375, 320}, {170, 170}), "tap_on_time/moon");
}

/// Stardust that rises from behind the watch while it runs.
ParticleSystem& BuildStardust(GameObject& playArea) {
  const ParticleSettings dust{.rate = 14,
                              .loops = true,
                              .lifetime = {1.5f, 2},
                              .speed = {260, 330},
                              .size = {26, 50},
                              .spin = {-90, 90},
                              .colors = {kAmber, kChalk},
                              .sprite = Sprite::Named("tap_on_time/star"),
                              .endScale = 0.5f};
  return ui::Node(playArea, "Stardust", Place::Center(kWatchAt, {0, 0})).Add<ParticleSystem>(dust);
}

void BuildScene(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  BuildSky(playArea);
  // Added before the watch and the cloud, so that both are drawn over the dust.
  ParticleSystem& stardust = BuildStardust(playArea);
  const Stopwatch watch = Stopwatch::AddTo(playArea, kWatchAt, kMaxTimeToTap);
  kit::Picture(playArea, "Cloud", Place::Center({0, -450}, {960, 270}), "tap_on_time/cloud");
  Text& info = kit::Label(playArea, "Info", Place::Center(kTargetAt, {900, 140}), "", 112);

  GameAdapter& game = stage.game;
  auto& rules = playArea.Add<TapOnTime_Screen>(game, watch.timer, info, stardust, watch.shutter, kTargetHundredths);
  stage.AddTouchArea().Add<TapInput>().Pressed.Add(&rules, &TapOnTime_Screen::TapHappened);
  // Until this event comes _tapEnabled is false, and TapHappened ignores a press.
  watch.cues.AnimEventOccuredNonParam.Add(&rules, &TapOnTime_Screen::EnableTap);
  // A challenge level keeps the joker button, so there JokerClicked can come after the shutter has
  // closed and has to handle that case.
  if (!game.IsChallengeLevel()) watch.cues.AnimEventOccuredWithFloat.Add(&game, &GameAdapter::CloseJokerButton);
  game.Preparing.Add(&rules, &TapOnTime_Screen::Init);
  game.NextRoundStarted.Add(&rules, &TapOnTime_Screen::Init);
  game.JokerUsed.Add(&rules, &TapOnTime_Screen::JokerClicked);
}

}  // namespace

GameEntry Entry() {
  // The jokers have helpsInPlay but not continues, in line with JokerClicked, which returns at
  // once when the game has ended.
  return {.type = MiniGameTypes::TapOnTime,
          .name = "Tap On Time",
          .category = ChallengeGameCategory::Accuracy,
          .icon = "icons/tap_on_time",
          .build = BuildScene,
          .art = {"tap_on_time/watch", "tap_on_time/crown", "tap_on_time/eye", "tap_on_time/eyelid",
                  "tap_on_time/shutter", "tap_on_time/star", "tap_on_time/moon", "tap_on_time/cloud"},
          .background = kNight,
          .jokers = {.helpsInPlay = true},
          .versus = VersusRules{.rivalActivity = "counting"}};
}

}  // namespace zv::tap_on_time
