/*
 * Assembles the sprint race in two trees: the finish line and sprinter in the world, and the bars,
 * messages and tutorial in the stage's play area. AddTo builds both, hands their parts to the
 * controller by reference and leaves them inactive. Since the display is not under the world's
 * node, switching one on does not show the other: the display comes on through its own Reset.
 */
#include "game/minigames/impossible_run/Sprint.h"

#include "engine/render/mesh/DropShadow.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/ui/style/Palette.h"
#include "game/kit/Notice.h"
#include "game/kit/Theme.h"
#include "game/kit/Widgets.h"
#include "game/minigames/impossible_run/Runner.h"
#include "game/minigames/impossible_run/Track.h"

namespace zv::impossible_run {
namespace {

constexpr Vec2 kPanelSize{960, 230};
constexpr float kPadding = 40;
constexpr Vec2 kBarSize{600, 50};
constexpr float kLabelWidth = 190;
constexpr float kPostHeight = 1.6f;

/// A chalk line across the lane where the race ends, between two posts that carry a chequered banner.
void BuildFinishLine(GameObject& sprint) {
  // Placed by the controller's own race length, so the line moves with the rule if that is
  // changed.
  GameObject& finish = sprint.AddChild("FinishLine", {ImpossibleRun_Controller::kRaceLength, 0, 0});
  Mesh look = Mesh::Box({0.25f, 0.02f, Track::kLaneDepth}).Painted(kChalk);
  for (const float side : {-1.0f, 1.0f}) {
    look.Add(Mesh::Cylinder(0.05f, kPostHeight, 0, 10).Painted(kChalk),
             {0, kPostHeight / 2, side * Track::kLaneDepth / 2});
  }
  // Squares in each of the banner's two rows.
  constexpr int kSquares = 8;
  // The remainder by 8 gives the column and the whole division the row. Adding the row to the
  // index shifts the colours by one: 0 is chalk, and 8, right below it, counts as 9 and is ink.
  for (int i = 0; i < 2 * kSquares; ++i) {
    // The half step centres each square in its eighth of the lane, so the row ends flush with both
    // edges.
    const float z = -Track::kLaneDepth / 2 + Track::kLaneDepth / kSquares * (i % kSquares + 0.5f);
    look.Add(Mesh::Box({0.05f, 0.15f, Track::kLaneDepth / kSquares}).Painted((i + i / kSquares) % 2 ? kInk : kChalk),
             {0, kPostHeight - 0.075f - 0.15f * static_cast<float>(i / kSquares), z});
  }
  // The mesh is handed over here and must not be used afterwards.
  finish.Add<MeshRenderer>(std::move(look)).SetGloss(0.2f);
}

ImpossibleRun_Character& BuildSprinter(GameObject& sprint) {
  GameObject& sprinter = sprint.AddChild("Sprinter");
  // Moves along x alone, like the hurdle runner. It is given no collider, so the hurdles' triggers
  // do not answer to it.
  auto& rb = sprinter.Add<Body3D>(
      BodySettings{.gravityScale = 0, .frozenPosition = {.y = true, .z = true}, .frozenRotation = kAllAxes});
  Animator& animator = Runner::AddLook(sprinter);
  sprinter.Add<DropShadow>().OnFloor(0);
  // Blown back and a little upwards from the heels, and looping; the character gets the system to
  // control it.
  const ParticleSettings dust{.loops = true,
                              .playsOnEnable = true,
                              .area = {0.3f, 0, 0.5f},
                              .direction = -kRight + kUp * 0.6f,
                              .spread = 30,
                              .lifetime = {0.4f, 0.7f},
                              .speed = {0.6f, 1.4f},
                              .size = {0.12f, 0.26f},
                              .colors = {Color::Hex(0xF3C9A0), kChalk},
                              .look = ParticleLook::Glow,
                              .fadeOut = 0.5f};
  auto& particles = sprinter.AddChild("Dust", {-0.15f, 0.05f, 0}).Add<ParticleSystem>(dust);
  return sprinter.Add<ImpossibleRun_Character>(rb, animator, particles);
}

/// A bar with its icon and name on its left, on the panel's row at `y` from its top.
Image& BuildBar(GameObject& panel, const char* name, float y, const char* icon, const char* label, Color color) {
  // The row is 880 wide. From its left, the icon takes 0 to 50 and the name 66 to 256; the bar
  // fills the last 600, from 280 on. A longer name or a wider bar has only those 24 units between
  // them to use.
  GameObject& row = ui::Node(panel, name, Place::Top({0, -y}, {kPanelSize.x - 2 * kPadding, kBarSize.y}));
  kit::Symbol(row, "Icon", Place::Left({kBarSize.y / 2, 0}, Vec2(kBarSize.y)), icon, color);
  kit::Label(row, "Name", Place::Left({kBarSize.y + 16 + kLabelWidth / 2, 0}, {kLabelWidth, kBarSize.y}), label,
             theme::kSmallText, kChalk)
      .SetAlign(Align::Left);
  return kit::ProgressBar(row, "Bar", Place::Right({-kBarSize.x / 2, 0}, kBarSize), color, kInk);
}

/// A brief wobble of the speed bar, one at a time, as a warning that the sprinter is slowing to a stop.
Animator& Shaker(GameObject& bar) {
  auto& animator = bar.Add<Animator>();
  animator.AddClip("Still", 0.1f).Turn(bar, {{0, 0}});
  // The display sets the trigger again and again while the speed is low. Taken from "Still" alone,
  // it cannot restart a wobble under way, and the last key at 0 degrees hands back to "Still"
  // without a jump.
  animator.AddClip("Shake", 0.36f)
      .On("Shake", "Still")
      .Then("Still")
      .Turn(bar, {{0, 0}, {0.06f, 2.5f}, {0.18f, -2.5f}, {0.3f, 1.5f}, {0.36f, 0}});
  return animator.SetDefaultClip("Still");
}

// All the messages share this one place, so no more than one may be shown at a time; they start
// hidden and Reset hides them again.
GameObject& Message(GameObject& area, const char* name, const char* text, Color color) {
  kit::Notice& notice = kit::Notice::AddTo(area, name, Place::Center({0, 420}, {600, 140}), color);
  notice.SetText(text);
  notice.Object().SetActive(false);
  return notice.Object();
}

// Both steps lie in the same place as well, and ShowTutorialStep keeps them from showing together.
GameObject& TutorialStep(GameObject& area, const char* name, const char* icon, const char* text) {
  GameObject& step = ui::Node(area, name, Place::Center({0, 330}, {820, 250}));
  kit::Card(step, "Face", Place::Fill(), kInk.WithAlpha(0.72f));
  kit::Symbol(step, "Icon", Place::Top({0, -75}, {100, 100}), icon, kAmber);
  kit::Label(step, "Text", Place::Bottom({0, 85}, {740, 130}), text, theme::kBodyText, kChalk);
  step.SetActive(false);
  return step;
}

ImpossibleRun_UiController& BuildUi(GameStage& stage) {
  GameObject& area = ui::Node(kit::PlayArea(stage.content), "Sprint", Place::Fill());
  // Low on the screen, clear of the track and of the hint key in the corner.
  GameObject& panel = kit::Card(area, "Bars", Place::Bottom({0, 70}, kPanelSize), kInk.WithAlpha(0.78f)).Object();
  // Rows are placed by their centres: this one at 75 and the speed at 230 - 50 - 25 = 155, which
  // leaves 50 above and below and 30 between the bars.
  Image& stamina = BuildBar(panel, "StaminaBar", 50 + kBarSize.y / 2, "bolt", "STAMINA", kMint);
  Image& speed = BuildBar(panel, "SpeedBar", kPanelSize.y - 50 - kBarSize.y / 2, "speed", "SPEED", kAmber);
  Text& distance = kit::Label(area, "Distance", Place::Top({0, 0}, {700, 130}), "0.0ft", theme::kTitleText, kInk);
  // The fields follow the order in which Parts declares them, as designated initializers require.
  auto& ui = area.Add<ImpossibleRun_UiController>(ImpossibleRun_UiController::Parts{
      .staminaBar = stamina,
      .speedBar = speed,
      .speedShake = Shaker(*speed.Object().Parent()),
      .distance = distance,
      .staminaFinished = Message(area, "StaminaFinished", "OUT OF STAMINA!", kCoral),
      .tooSlow = Message(area, "TooSlow", "TOO SLOW!", kCoral),
      .tooFast = Message(area, "TooFast", "TOO FAST!", kCoral),
      .handredYard = Message(area, "HandredYard", "FINISHED!", kMint),
      .tutorialTap = TutorialStep(area, "TutorialTap", "touch_app", "Tap again and again to run"),
      .tutorialBars =
          TutorialStep(area, "TutorialBars", "bolt", "Keep your stamina up, and your speed off both ends of its bar"),
  });
  // Switched off once everything is built, and on again by the controller's display in Reset.
  area.SetActive(false);
  return ui;
}

}  // namespace

ImpossibleRun_Controller& Sprint::AddTo(GameStage& stage, GameObject& world, TapInput& input) {
  GameObject& sprint = world.AddChild("Sprint");
  BuildFinishLine(sprint);
  ImpossibleRun_Character& sprinter = BuildSprinter(sprint);
  // The controller keeps references to these parts, so the input, the game and the display must
  // outlive it.
  auto& controller =
      sprint.Add<ImpossibleRun_Controller>(ImpossibleRun_Controller::Parts{input, sprinter, BuildUi(stage), stage.game},
                                           ImpossibleRun_Controller::Amounts{});
  // The finish line, the sprinter and the controller's own object go to sleep together.
  sprint.SetActive(false);
  return controller;
}

}  // namespace zv::impossible_run
