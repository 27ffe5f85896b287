/*
 * Builds the room, the tray for the sequence, the timer and the four answer keys, and hands them
 * to the UI manager, through which the controller shows everything. A shape's kind is a number
 * from 0 to 3 that picks its art, its key and the answer that the key reports, so these must keep
 * the same order. The game's events then drive the controller: Preparing opens the start prompt,
 * JokerUsed brings the help, and the tap after a continue resumes play.
 */
#include "game/minigames/shape_memory/ShapeMemory.h"

#include "engine/core/Random.h"
#include "game/framework/minigame/GameStage.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/shape_memory/ShapeMemory_Controller.h"

namespace zv::shape_memory {
namespace {

/// The first sequence of one shape shows this long; each round adds 0.4 s to it.
constexpr float kShapesStayTime = 2.5f;

constexpr Color kRoom = Color::Hex(0x2B2356);
constexpr Color kTray = Color::Hex(0x1B1640);
// The tick is centred here too, so it moves along with the tray.
constexpr Vec2 kTrayAt{0, 290};
constexpr Vec2 kTraySize{960, 440};
constexpr float kTimerY = 30;
constexpr float kButtonsY = -330;
constexpr float kKeySide = 214;
// Wider than a key by 32, which is the space left between neighbours.
constexpr float kKeyPitch = 246;
/// Where the keys will be, from the middle of the content area, which lies 120 above the middle of the play area.
constexpr float kStartPromptY = kButtonsY - 120 - 116;

/// Shapes that drift about the room behind everything.
void BuildRoom(GameObject& playArea) {
  // Sizes, tilts and sways all draw on this one stream, which starts from a constant, so a draw
  // added in the middle changes the shapes that follow.
  RandomStream room(7);
  const Vec2 spots[] = {{-450, 580}, {440, 600}, {-470, -70}, {460, -120}, {-430, -600}, {250, -620}};
  for (size_t i = 0; i < std::size(spots); ++i) {
    const Place place = Place::Center(spots[i], Vec2(room.Real(90, 150)));
    // Six spots share four pictures, so the last two repeat the first two. The faint white keeps
    // them from being taken for part of the sequence.
    GameObject& shape = kit::Picture(playArea, "Drift", place, kShapeArt[i % 4], kWhite.WithAlpha(0.12f)).Object();
    shape.SetLocalEuler({0, 0, room.Real(-30, 30)});
    Tween::RotateBy(shape, {0, 0, 1}, room.Real(-25, 25), room.Real(2.5f, 4)).SetEase(Ease::InOutSine).PingPong();
  }
}

Grid& BuildTray(GameObject& playArea) {
  GameObject& tray = kit::Card(playArea, "Tray", Place::Center(kTrayAt, kTraySize), kTray).Object();
  // The inset of 36 on each side leaves the grid 888 by 368 of the tray's 960 by 440.
  GameObject& shapes = ui::Node(tray, "Shapes", Place::Fill(36));
  Grid& grid = shapes.Add<Grid>(1, Vec2(170), Vec2(22));
  grid.SetAlign(Align::Center);
  return grid;
}

Image& BuildTimer(GameObject& playArea) {
  GameObject& holder = ui::Node(playArea, "Timer", Place::Center({30, kTimerY}, {760, 44}));
  kit::Symbol(holder, "Icon", Place::Left({-70, 0}, {76, 76}), "hourglass_empty", kLilac);
  return kit::ProgressBar(holder, "Bar", Place::Fill(), kLilac, kTray);
}

GameObject& BuildButtons(GameObject& playArea, std::array<Key*, 4>& keys) {
  GameObject& parent = ui::Node(playArea, "Answers", Place::Center({0, kButtonsY}, {4 * kKeyPitch, kKeySide + 20}));
  // Turned edge-on to the viewer, so the keys cannot be seen at the start although they are
  // active. The controller ignores presses as well until ButtonsShown.
  parent.SetLocalEuler({-90, 0, 0});
  for (int kind = 0; kind < 4; ++kind) {
    // Centres the row on its parent: the four kinds lie at -369, -123, 123 and 369. The lip is
    // added to the height only, so that it does not eat into the square face.
    const Place place = Place::Center({(kind - 1.5f) * kKeyPitch, 0}, {kKeySide, kKeySide + Key::kLip});
    Key& key = ui::AddKey(parent, "Kind" + std::to_string(kind), place, kChalk).SetRadius(48);
    kit::Picture(key.Face(), "Art", Place::Fill(36), kShapeArt[kind]);
    keys[kind] = &key;
  }
  return parent;
}

void BuildScene(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  BuildRoom(playArea);
  Grid& shapes = BuildTray(playArea);
  Image& timer = BuildTimer(playArea);
  std::array<Key*, 4> keys{};
  // Fills `keys`, which is all null until then, so it must run before the UI manager is given them
  // and before the clicks are connected below.
  GameObject& buttons = BuildButtons(playArea, keys);
  GameObject& tick = kit::Picture(playArea, "Tick", Place::Center(kTrayAt, {110, 110}), "shape_memory/tick").Object();
  tick.SetActive(false);

  GameAdapter& game = stage.game;
  auto& ui = playArea.Add<ShapeMemory_UIManager>(ShapeMemory_UIManager::Parts{.game = game,
                                                                              .mainShapeHolder = shapes,
                                                                              .buttonsParent = buttons,
                                                                              .answerButtons = keys,
                                                                              .timerImage = timer,
                                                                              .tick = tick});
  auto& controller =
      playArea.Add<ShapeMemory_Controller>(ui, kit::TapToStart::AddTo(stage.content, kStartPromptY), kShapesStayTime);
  for (int kind = 0; kind < 4; ++kind) {
    // The kind is captured by value, since the loop variable changes and is gone by the time of a
    // click.
    keys[kind]->Clicked.Add(&controller, [&controller, kind] { controller.ShapeButtonPressed(kind); });
  }
  game.Preparing.Add(&controller, &ShapeMemory_Controller::Initialize);
  game.JokerUsed.Add(&controller, &ShapeMemory_Controller::JokerClicked);
  // The continue arrives here and not through JokerUsed, whose handler does nothing at the end of
  // a game. It goes with tapToContinue in the entry.
  game.EndJokerTapToStartPressed.Add(&controller, &ShapeMemory_Controller::ContinueGame);
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::ShapeMemory,
          .name = "Shape Memory",
          .category = ChallengeGameCategory::Brain,
          .icon = "icons/shape_memory",
          .build = BuildScene,
          .art = {"shape_memory/circle", "shape_memory/triangle", "shape_memory/square", "shape_memory/star",
                  "shape_memory/tick"},
          .background = kRoom,
          .jokers = {.helpsInPlay = true, .continues = true, .tapToContinue = true}};
}

}  // namespace zv::shape_memory
