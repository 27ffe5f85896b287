/*
 * Builds the number-memory scene and describes it to the catalogue. Entry hands over BuildScene,
 * which lays out leaves, a four by four board, the chimp and a banana shower, then puts the
 * controller on the play area. From there the game's events drive it: Preparing deals the first
 * wave and JokerUsed brings numbers back on show. The buttons reach the controller as one list,
 * from which the waves are drawn.
 */
#include "game/minigames/chimp_test/ChimpTest.h"

#include "game/framework/minigame/GameStage.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/chimp_test/ChimpTest_Controller.h"

namespace zv::chimp_test {
namespace {

/// Long enough to take in a wave of nine at a glance or two, too short to learn it by heart.
constexpr float kWaitTime = 3;

constexpr Color kJungle = Color::Hex(0x17392F);
constexpr Color kBoard = Color::Hex(0x0E2A22);
constexpr int kColumns = 4;
constexpr int kRows = 4;
constexpr float kPitch = 230;
constexpr float kButtonSide = 214;
constexpr float kBoardY = 10;

/// Leaves that hang in from the top corners and grow from the bottom, clear of the board.
void BuildJungle(GameObject& playArea) {
  const struct {
    Vec2 at;
    float size;
    // Negative values flip the one leaf picture, so three corners share it: -1 in x for the right
    // side, and -1 in y as well for the leaf that grows upwards.
    Vec2 mirror;
  } leaves[] = {{{-400, 600}, 360, {1, 1}}, {{400, 600}, 360, {-1, 1}}, {{430, -600}, 260, {-1, -1}}};
  for (const auto& leaf : leaves) {
    GameObject& object =
        kit::Picture(playArea, "Leaves", Place::Center(leaf.at, Vec2(leaf.size)), "chimp_test/leaves").Object();
    object.SetLocalScale({leaf.mirror, 1});
    Tween::RotateBy(object, {0, 0, 1}, 4, 2.2f).SetEase(Ease::InOutSine).PingPong();
  }
}

/// The board with a faint slot at every place; returns the buttons, one a place.
std::vector<ChimpTest_Button*> BuildGrid(GameObject& playArea) {
  // Four pitches of 230 and 40 more make 960, so the outer buttons, which end 452 from the centre,
  // stay 28 inside the edge.
  const Vec2 side(kColumns * kPitch + 40, kRows * kPitch + 40);
  GameObject& board = kit::Card(playArea, "Board", Place::Center({0, kBoardY}, side), kBoard).SetRadius(56).Object();
  std::vector<ChimpTest_Button*> buttons;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Centres the cells on the board, with row 0 on top because y points up. Row 0, column 0
      // gives ((0, 3) - (1.5, 1.5)) * 230 = (-345, 345).
      const Vec2 cell = (Vec2(column, kRows - 1 - row) - Vec2(kColumns - 1, kRows - 1) / 2.0f) * kPitch;
      kit::Card(board, "Slot", Place::Center(cell + Vec2(0, -6), Vec2(kButtonSide - 24)), kBoard.Lighter(0.05f))
          .SetRadius(30);
      buttons.push_back(&ChimpTest_Button::AddTo(board, Place::Center(cell, Vec2(kButtonSide)), kWaitTime));
    }
  }
  return buttons;
}

ParticleSystem& BuildBananas(GameObject& playArea) {
  const ParticleSettings bananas{.burst = 16,
                                 .area = {700, 40, 0},
                                 .direction = {0, -1, 0},
                                 .spread = 35,
                                 .lifetime = {0.6f, 0.9f},
                                 .speed = {500, 900},
                                 .size = {60, 96},
                                 .spin = {-300, 300},
                                 .gravity = {0, -900, 0},
                                 .colors = {kWhite},
                                 .sprite = Sprite::Named("chimp_test/banana"),
                                 .endScale = 0.6f};
  GameObject& shower = ui::Node(playArea, "Bananas", Place::Center({0, 520}, {0, 0}));
  // Stays off until ChimpTest_UiController::UpdateScore switches it on for a whole wave. The
  // longest banana life, 0.9, is shorter than the one second after which it is switched off again.
  shower.SetActive(false);
  return shower.Add<ParticleSystem>(bananas);
}

void BuildScene(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  BuildJungle(playArea);
  std::vector<ChimpTest_Button*> buttons = BuildGrid(playArea);
  GameObject& chimp =
      kit::Picture(playArea, "Chimp", Place::Center({-400, -560}, {230, 230}), "chimp_test/chimp").Object();
  const ChimpTest_UiController ui(stage.game, BuildBananas(playArea), chimp);

  GameAdapter& game = stage.game;
  // The controller keeps its own copy of ui, so the local may go, but the game, shower and chimp
  // inside it are references and must outlive the controller.
  auto& controller = playArea.Add<ChimpTest_Controller>(game, std::move(buttons), ui);
  game.Preparing.Add(&controller, &ChimpTest_Controller::Init);
  game.JokerUsed.Add(&controller, &ChimpTest_Controller::JokerClicked);
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::ChimpTest,
          .name = "Chimp Test",
          .category = ChallengeGameCategory::Brain,
          .icon = "icons/chimp_test",
          .build = BuildScene,
          .art = {"chimp_test/leaves", "chimp_test/chimp", "chimp_test/banana"},
          .background = kJungle,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::chimp_test
