/*
 * Builds the odd-colour scene and describes it to the catalogue. BuildScene lays out the paint
 * splashes, the board, the timer and the snow, then joins them: the grid manager sits on the same
 * object as its layout, and the rules on the play area hold references to grid, timer, score and
 * snow. The game's Preparing event sets up the rules, and JokerUsed reaches them both in play and
 * after the end.
 */
#include "game/minigames/color_blind/ColorBlind.h"

#include "game/framework/minigame/GameStage.h"
#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"
#include "game/minigames/color_blind/ColorBlind_GameplayManager.h"

namespace zv::color_blind {
namespace {

// The odd square's lead falls from full saturation to a few hundredths over about twenty-five answers, and six
// seconds an answer leave room for one or two second looks, not for a search of the whole grid.
constexpr ColorBlind_GridManager::Settings kGridSettings{
    .minimumDifferenceLevel = 0.03f, .diffucultyIncrease = 0.15f, .hardestLevelIndex = 5};
constexpr ColorBlind_TimerBehaviour::Settings kTimerSettings{.time = 6, .punishTime = 1};

constexpr Color kStudio = Color::Hex(0xF1E6D6);
constexpr Color kCanvas = Color::Hex(0x262A45);  ///< Behind the squares.
constexpr Color kFrame = Color::Hex(0xC08552);
constexpr Color kSplats[] = {Color::Hex(0xFF7A70), Color::Hex(0x5CCBF2), Color::Hex(0xFFC145), Color::Hex(0xB39DFF),
                             Color::Hex(0x3DDC97)};
constexpr float kBoardSide = 920;
constexpr float kGridSide = 800;
constexpr float kBoardY = -40;
// Half the board above its centre and 100 more: -40 + 460 + 100 = 520. The timer is 84 high, so
// its lower edge at 478 clears the board's top at 420.
constexpr float kTimerY = kBoardY + kBoardSide / 2 + 100;

/// Splashes of paint on the studio wall, clear of the board.
void BuildStudio(GameObject& playArea) {
  const struct {
    Vec2 at;
    float size;
    float turn;
  } splats[] = {{{-470, 330}, 220, 20},
                {{480, 420}, 170, -40},
                {{-490, -260}, 160, 75},
                {{470, -120}, 200, 140},
                {{430, -560}, 110, 60}};
  for (size_t i = 0; i < std::size(splats); ++i) {
    const auto& splat = splats[i];
    // The modulo repeats colours once there are more splats than colours, so either list can grow
    // alone.
    GameObject& object = kit::Picture(playArea, "Splat", Place::Center(splat.at, Vec2(splat.size)), "color_blind/splat",
                                      kSplats[i % std::size(kSplats)].WithAlpha(0.55f))
                             .Object();
    object.SetLocalEuler({0, 0, splat.turn});
  }
  kit::Picture(playArea, "Palette", Place::Center({-390, -600}, {264, 200}), "color_blind/palette");
}

/// The canvas on its wooden frame; returns the grid's layout.
Grid& BuildBoard(GameObject& playArea) {
  GameObject& board = ui::Node(playArea, "Board", Place::Center({0, kBoardY}, Vec2(kBoardSide)));
  // Added before the frame and 18 lower, so it shows as a darker edge beneath it.
  kit::Card(board, "Lip", Place::Center({0, -18}, Vec2(kBoardSide)), kFrame.Darker(0.3f)).SetRadius(64);
  GameObject& frame = kit::Card(board, "Frame", Place::Fill(), kFrame).SetRadius(64).Object();
  // An inset of 34 leaves 920 - 68 = 852, room for the grid of 800 with 26 to spare on each side.
  GameObject& canvas = kit::Card(frame, "Canvas", Place::Fill(34), kCanvas).SetRadius(40).Object();
  GameObject& grid = ui::Node(canvas, "Grid", Place::Center(Vec2(kGridSide)));
  // Two columns of 400 without gaps hold only until ColorBlind_GridManager::UpdateGridSize sets
  // the real cells.
  return grid.Add<Grid>(2, Vec2(kGridSide / 2), Vec2(0));
}

ColorBlind_TimerBehaviour& BuildTimer(GameObject& playArea) {
  GameObject& holder = ui::Node(playArea, "Timer", Place::Center({30, kTimerY}, {800, 84}));
  Image& bar = kit::ProgressBar(holder, "Bar", Place::Fill(), kMint, kCanvas);
  bar.SetFillAmount(1);
  kit::Picture(holder, "Brush", Place::Left({-90, 8}, {150, 150}), "color_blind/brush");
  // The negative insets let the ice reach past the edges of the bar. It starts out of sight, as no
  // freeze is on yet.
  GameObject& ice = kit::Picture(holder, "Ice", Place::Fill({-24, -18}), "color_blind/ice").Object();
  ice.SetActive(false);
  auto& countdown = holder.Add<kit::Countdown>();
  return holder.Add<ColorBlind_TimerBehaviour>(countdown, bar, ice, kTimerSettings);
}

/// Snow that drifts down over the timer while it is frozen.
ParticleSystem& BuildSnow(GameObject& playArea) {
  // Looping snow has no end of its own: the rules call Play for a joker in play and Stop at the
  // next right answer.
  const ParticleSettings snow{.rate = 10,
                              .loops = true,
                              .area = {820, 40, 0},
                              .direction = {0, -1, 0},
                              .spread = 25,
                              .lifetime = {1.1f, 1.6f},
                              .speed = {90, 160},
                              .size = {30, 56},
                              .spin = {-80, 80},
                              .colors = {kWhite, kSky.Lighter(0.5f)},
                              .sprite = Sprite::Named("color_blind/snowflake"),
                              .endScale = 0.4f};
  return ui::Node(playArea, "Snow", Place::Center({30, kTimerY + 90}, {0, 0})).Add<ParticleSystem>(snow);
}

void BuildScene(GameStage& stage) {
  GameObject& playArea = kit::PlayArea(stage.content);
  BuildStudio(playArea);
  Grid& layout = BuildBoard(playArea);
  ColorBlind_TimerBehaviour& timer = BuildTimer(playArea);
  ParticleSystem& snow = BuildSnow(playArea);

  GameAdapter& game = stage.game;
  // The manager works out its cells from kGridSide, so this must stay the side of the node that
  // BuildBoard gave the layout.
  auto& grid = layout.Object().Add<ColorBlind_GridManager>(layout, kGridSide, kGridSettings);
  // The rules get the same kCanvas that is painted behind the squares, so base colours are kept
  // away from what really lies there.
  auto& rules = playArea.Add<ColorBlind_GameplayManager>(
      ColorBlind_GameplayManager::Parts{.game = game,
                                        .score = stage.canvas.Add<kit::LiveScore>(game),
                                        .grid = grid,
                                        .timer = timer,
                                        .particleJoker = snow},
      kCanvas);
  game.Preparing.Add(&rules, &ColorBlind_GameplayManager::InitGameplay);
  game.JokerUsed.Add(&rules, &ColorBlind_GameplayManager::JokerClicked);
  // Listens beside FinishGameplay, which InitGameplay adds to the same event. Find is dereferenced
  // at once, so the name must match the node made in BuildBoard.
  timer.TimeEnded.Add(&timer, [&board = *playArea.Find("Board")] { kit::Shake(board, 26); });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::ColorBlind,
          .name = "Color Blind",
          .category = ChallengeGameCategory::Brain,
          .icon = "icons/color_blind",
          .build = BuildScene,
          .art = {"color_blind/splat", "color_blind/palette", "color_blind/brush", "color_blind/ice",
                  "color_blind/snowflake"},
          .background = kStudio,
          .jokers = {.helpsInPlay = true, .continues = true}};
}

}  // namespace zv::color_blind
