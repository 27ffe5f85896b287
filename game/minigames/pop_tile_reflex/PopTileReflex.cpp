/*
 * Builds the toy pad, its timer, level bar and sixteen tiles, and hands them to the rules along
 * with the tuning values. The stage then drives the rules through its events, while the effects
 * for the end of a run and for a new level are attached here, so that the rules need not know how
 * the toy looks. The catalogue entry names this builder together with the art it uses.
 */
#include "game/minigames/pop_tile_reflex/PopTileReflex.h"

#include "game/framework/minigame/GameStage.h"
#include "game/kit/Effects.h"
#include "game/kit/Widgets.h"
#include "game/minigames/pop_tile_reflex/PopTileReflex_GameplayManager.h"

namespace zv::pop_tile_reflex {
namespace {

using Rules = PopTileReflex_GameplayManager;

// Each level asks for 14 more taps in the same time, so that even the quickest fingers fall behind within a minute.
constexpr Rules::Settings kSettings{
    .startBlackTileCount = 3, .timePerLevel = 7.25f, .startSuccesTreshold = 6, .nextLevelIncrementAmount = 14};

constexpr Color kRoom = Color::Hex(0xFFDDE4);
constexpr Color kPlastic = Color::Hex(0xF2668B);
constexpr Color kRecess = Color::Hex(0x7A2748);
constexpr int kTilesAcross = 4;
// From the centre of one tile to the centre of the next; less the gap, a tile is 200 wide.
constexpr float kTilePitch = 214;
constexpr float kTileGap = 14;
// This comes to 878. The outer tiles end 421 from the centre and the board 439, which leaves a rim
// of 18.
constexpr float kBoardSide = kTilesAcross * kTilePitch + 22;

/// The body of a toy music pad, with a tune drifting behind it.
GameObject& BuildToy(GameObject& playArea) {
  kit::Picture(playArea, "Tune", Place::Center({0, 650}, {1080, 300}), "pop_tile_reflex/tune");
  kit::Picture(playArea, "Tune", Place::Center({0, -630}, {1080, 300}), "pop_tile_reflex/tune");
  GameObject& toy = ui::Node(playArea, "Toy", Place::Center({0, 8}, {960, 1076}));
  // Added before the case, which covers it except for a strip along the bottom: its centre is at
  // 62 and half its height is 80, so it reaches 18 below the case.
  kit::Card(toy, "Lip", Place::Bottom({0, 62}, {960, 160}), kPlastic.Darker(0.25f)).SetRadius(72);
  kit::Card(toy, "Case", Place::Fill(), kPlastic).SetRadius(72);
  kit::Picture(toy, "Speaker", Place::TopRight({-104, -82}, {116, 116}), "pop_tile_reflex/speaker");
  return toy;
}

std::vector<PopTileReflex_Tile*> BuildTiles(GameObject& toy) {
  // Half the side plus 38 keeps the board's lower edge 38 above the bottom of the toy, which
  // leaves 160 of its 1076 free at the top for the dial, the bar and the speaker.
  const Place place = Place::Bottom({0, kBoardSide / 2 + 38}, Vec2(kBoardSide));
  GameObject& board = kit::Card(toy, "Board", place, kRecess).Object();
  std::vector<PopTileReflex_Tile*> tiles;
  for (int i = 0; i < kTilesAcross * kTilesAcross; ++i) {
    // Column and row are shifted by 1.5 to centre the grid: tile 0 gets -1.5 on both axes, or -321
    // units, and tile 15 gets +321.
    const Vec2 cell = Vec2(i % kTilesAcross, i / kTilesAcross) - (kTilesAcross - 1) / 2.0f;
    tiles.push_back(&PopTileReflex_Tile::AddTo(board, Place::Center(cell * kTilePitch, Vec2(kTilePitch - kTileGap))));
  }
  return tiles;
}

PopTileReflex_Timer& BuildTimer(GameObject& toy) {
  GameObject& dial = kit::Card(toy, "Timer", Place::TopLeft({104, -82}, {128, 128}), kRecess).SetCircle().Object();
  Image& ring = ui::Node(dial, "Ring", Place::Fill(9)).Add<Image>(kAmber).SetCircle().SetOutline(20);
  kit::Symbol(dial, "Icon", Place::Center({54, 54}), "hourglass_empty");
  // The timer empties the ring alone; the dial behind it and the hourglass stay whole.
  return dial.Add<PopTileReflex_Timer>(ring.SetFill(FillMode::Anticlockwise));
}

void BuildScene(GameStage& stage) {
  GameObject& toy = BuildToy(kit::PlayArea(stage.content));
  PopTileReflex_Timer& timer = BuildTimer(toy);
  Image& bar = kit::ProgressBar(toy, "LevelBar", Place::Top({0, -82}, {540, 56}), kMint, kRecess);
  const std::vector<PopTileReflex_Tile*> tiles = BuildTiles(toy);
  const PopTileReflex_UiManager uiManager(bar, kit::TapToStart::AddTo(stage.content, -180));

  GameAdapter& game = stage.game;
  auto& rules = toy.Add<Rules>(game, stage.canvas.Add<kit::LiveScore>(game), tiles, timer, uiManager, kSettings);
  // Preparing subscribes the rules to the tiles and the timer, while a later round only resets
  // them, so no tap is handled twice.
  game.Preparing.Add(&rules, &Rules::InitGameplay);
  game.NextRoundStarted.Add(&rules, &Rules::ResetGameplayAndStart);
  game.JokerUsed.Add(&rules, &Rules::JokerClicked);
  // The tiles are captured by value, because the local vector is gone by the time a run ends.
  // Hiding a face leaves the tile black underneath, so a continue can bring the face back.
  game.Finished.Add(&toy, [&toy, tiles] {
    kit::Shake(toy, 24);
    for (PopTileReflex_Tile* tile : tiles) tile->HideFace();
  });
  // The dial reacts because a new level is what adds time to it.
  rules.LevelledUp.Add(&timer, [&dial = timer.Object()] {
    kit::Pulse(dial, 1.3f, 0.15f);
    kit::Ripple(dial, {}, kAmber, 170);
  });
}

}  // namespace

GameEntry Entry() {
  return {.type = MiniGameTypes::PopTileReflex,
          .name = "Pop Tile",
          .category = ChallengeGameCategory::Reflex,
          .icon = "icons/pop_tile_reflex",
          .build = BuildScene,
          .art = {"pop_tile_reflex/tune", "pop_tile_reflex/speaker", "pop_tile_reflex/face"},
          .background = kRoom,
          .jokers = {.helpsInPlay = true, .continues = true},
          .versus = VersusRules{.rivalActivity = "tapping"}};
}

}  // namespace zv::pop_tile_reflex
