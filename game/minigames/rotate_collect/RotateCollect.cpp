/*
 * Lays out the lane and the wheel, then connects the tap input, the spawner and the rules to the
 * game's events. BuildTrack comes first, because the spawner needs the lane and the end point that
 * it works out from the height of the play area. Started leads to Init, which subscribes the rules
 * to the taps, and JokerUsed goes to the same rules object.
 */
#include "game/minigames/rotate_collect/RotateCollect.h"

#include "engine/ui/Rect.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"
#include "game/kit/TapToStart.h"
#include "game/kit/Widgets.h"
#include "game/minigames/rotate_collect/RotateCollect_Controller.h"

namespace zv::rotate_collect {
namespace {

constexpr Color kNight = Color::Hex(0x1C2240);
constexpr float kWheelSize = 400;
constexpr float kWheelFromBottom = 260;
constexpr float kLaneTop = 60;
constexpr float kLaneWidth = 190;
/// Where an orb meets the wheel: touching its upper half.
constexpr float kMeetAbove = kWheelSize / 2 - 20;

struct Track {
  GameObject& lane;  ///< The orbs' parent, whose origin is where they start.
  Vec2 end;
};

/// A lit track that runs down to the wheel.
Track BuildTrack(GameObject& playArea) {
  const float height = ui::RectOf(playArea).Height();
  // From the orbs' start to the point where they meet the wheel. In a play area 1600 high it is
  // 1600 - 60 - 260 - 180 = 1100, so orbs stop 1160 below the top, which is 440 above the bottom:
  // the wheel's middle at 260 plus 180.
  const float length = height - kLaneTop - kWheelFromBottom - kMeetAbove;
  // A place gives where the middle goes.
  const float trackLength = length + 2 * kLaneWidth / 2;
  GameObject& track =
      kit::Card(playArea, "Track",
                Place::Top({0, -kLaneTop + kLaneWidth / 2 - trackLength / 2}, {kLaneWidth, trackLength}), kRaised)
          .Object();
  kit::Picture(track, "Lights", Place::Fill({0, kLaneWidth / 2, 0, kLaneWidth / 2}), "rotate_collect/lights")
      .SetSprite("rotate_collect/lights", false);
  // The wheel is placed from the bottom but the light from the middle, so half the height is taken
  // off: 260 - 800 = -540 for a height of 1600.
  kit::Spotlight(playArea, {0, kWheelFromBottom - height / 2, 0}, kLilac, 520);
  GameObject& lane = ui::Node(playArea, "Lane", Place::Top({0, -kLaneTop}, {0, 0}));
  // In the lane's own coordinates, where down is negative. The spawner moves orbs by local
  // position, so the end must not be given relative to the play area.
  return {lane, {0, -length}};
}

RotateCollect_CircleParent& BuildWheel(GameObject& playArea) {
  GameObject& wheel = ui::Node(playArea, "Wheel", Place::Bottom({0, kWheelFromBottom}, Vec2(kWheelSize)));
  kit::Picture(wheel, "Face", Place::Fill(), "rotate_collect/wheel");
  return wheel.Add<RotateCollect_CircleParent>();
}

void BuildScene(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  const Track track = BuildTrack(playArea);
  RotateCollect_CircleParent& wheel = BuildWheel(playArea);
  auto& score = stage.canvas.Add<kit::LiveScore>(stage.game);
  auto& spawner = playArea.AddChild("Spawner").Add<RotateCollect_Spawner>(score, wheel, track.lane, track.end);
  auto& input = stage.AddTouchArea().Add<RotateCollect_InputHandler>();
  auto& rules = playArea.Add<RotateCollect_Controller>(input, wheel, spawner);
  auto& tapToStart = kit::TapToStart::AddTo(stage.content, 120);

  stage.game.Started.Add(&rules, &RotateCollect_Controller::Init);
  stage.game.JokerUsed.Add(&rules, &RotateCollect_Controller::JokerClicked);
  // The tap that closes the prompt is the game's first tap.
  tapToStart.Pressed.Add(&input, [&input, &tapToStart] {
    tapToStart.Close();
    // Raised by hand, so that this one tap reaches both handlers that Init added: it releases the
    // orbs and turns the wheel.
    input.Pressed.Raise();
  });
  // The capture binds to the lane object itself and not to `track`, a local that is gone when
  // BuildScene returns. The point arrives local to the lane, so the ripple must be put there too.
  spawner.Failed.Add(&playArea, [&playArea, &lane = track.lane](Vec2 at) {
    kit::Ripple(lane, {at, 0}, kCoral, 300);
    kit::Shake(playArea, 30);
  });
}

}  // namespace

GameEntry Entry() {
  return {
      .type = MiniGameTypes::RotateCollect,
      .name = "Rotate & Collect",
      .category = ChallengeGameCategory::Reflex,
      .icon = "icons/rotate_collect",
      .build = BuildScene,
      .art = {"rotate_collect/wheel", "rotate_collect/orb_mint", "rotate_collect/orb_coral", "rotate_collect/lights"},
      .background = kNight,
      .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::rotate_collect
