/*
 * Taps black and white tiles on the board and checks the score, the levels and the countdown.
 * Black tiles are looked up afresh for each tap, because a tapped one turns white and another
 * takes its place. Every level-up is recorded with the score at that moment, so levelUps shows
 * both how many levels were finished and how many taps each took. The run's end is read from
 * scores.
 */
#include "engine/ui/Image.h"
#include "game/minigames/pop_tile_reflex/PopTileReflex_GameplayManager.h"
#include "tests/game/minigames/MiniGameTest.h"

namespace zv::pop_tile_reflex {
namespace {

class PopTileReflexTest : public MiniGameTest {
 protected:
  PopTileReflexTest() {
    Open(MiniGameTypes::PopTileReflex);
    tiles = game->Object().GetAllInChildren<PopTileReflex_Tile>();
    rules = game->Object().GetInChildren<PopTileReflex_GameplayManager>();
    rules->LevelledUp.Add([this] { levelUps.push_back(Score()); });
  }

  std::vector<PopTileReflex_Tile*> TilesThatAre(bool black) const {
    std::vector<PopTileReflex_Tile*> found = tiles;
    std::erase_if(found, [black](const PopTileReflex_Tile* tile) { return tile->IsBlack() != black; });
    return found;
  }

  void TapTile(const PopTileReflex_Tile& tile) { TapKey(tile.Object()); }
  void TapBlack(int count = 1) {
    // TapTile waits until the tile has appeared, so a series of taps also uses up some of the
    // countdown.
    for (int i = 0; i < count; ++i) TapTile(*TilesThatAre(true).front());
  }
  void TapWhite() { TapTile(*TilesThatAre(false).front()); }

  int Score() const { return game->Object().GetInChildren<kit::LiveScore>()->Value(); }
  float TimeLeft() const { return Get("Timer/Ring").Get<Image>()->FillAmount(); }

  std::vector<PopTileReflex_Tile*> tiles;
  PopTileReflex_GameplayManager* rules = nullptr;
  std::vector<int> levelUps;
};

TEST_F(PopTileReflexTest, EachBlackTileScoresAndMovesToAnotherTile) {
  ASSERT_EQ(tiles.size(), 16u);
  ASSERT_EQ(TilesThatAre(true).size(), 3u);
  PopTileReflex_Tile& tapped = *TilesThatAre(true).front();
  TapTile(tapped);
  EXPECT_FALSE(tapped.IsBlack());
  EXPECT_EQ(TilesThatAre(true).size(), 3u);
  EXPECT_EQ(Score(), 1);
}

TEST_F(PopTileReflexTest, EachLevelTakesMoreTapsAndAddsTime) {
  // One tap short of the first level, which takes 6. The next two take 20 and 34, which gives
  // level-ups at 6, 26 and 60.
  TapBlack(5);
  const float before = TimeLeft();
  TapBlack();
  EXPECT_EQ(levelUps, std::vector<int>{6});
  EXPECT_GT(TimeLeft(), before) << "a level adds its time";
  TapBlack(20 + 34);
  EXPECT_EQ(levelUps, (std::vector<int>{6, 26, 60}));
  EXPECT_TRUE(scores.empty());
}

TEST_F(PopTileReflexTest, AWhiteTileIsHarmlessBeforeTheFirstPointAndEndsTheRunAfterIt) {
  TapWhite();
  // Longer than the whole countdown, which ends a run within about 7.5 seconds once it has begun.
  StepSeconds(10);
  EXPECT_TRUE(scores.empty()) << "neither the tap nor the countdown has begun";
  EXPECT_EQ(TilesThatAre(true).size(), 3u);

  TapBlack(2);
  TapWhite();
  EXPECT_EQ(scores, std::vector<float>{2});
  StepSeconds(10);
  EXPECT_EQ(scores.size(), 1u) << "the countdown does not end the run again";
}

TEST_F(PopTileReflexTest, TheCountdownEndsTheRunWhenNoLevelIsFinishedInTime) {
  TapBlack(3);
  StepSeconds(7);
  EXPECT_TRUE(scores.empty());
  StepSeconds(0.5);
  EXPECT_EQ(scores, std::vector<float>{3});
}

// The result covers the board at once, so the tap is handed to the tile as one that got through would be.
TEST_F(PopTileReflexTest, ABlackTileTappedOnceTheTimeHasRunOutScoresNothing) {
  TapBlack(3);
  ASSERT_TRUE(StepUntil([this] { return !scores.empty(); }, 8));
  PopTileReflex_Tile& black = *TilesThatAre(true).front();
  // Raised straight on the tile, since a tap on the screen would meet the result instead.
  black.Tapped.Raise(black);
  EXPECT_EQ(Score(), 3);
  EXPECT_TRUE(black.IsBlack());

  ContinueAfterAnAd(1);
  EXPECT_EQ(Score(), 3) << "a continue goes on from the score that the run ended with";
  TapBlack();
  EXPECT_EQ(Score(), 4);
}

TEST_F(PopTileReflexTest, TheJokerAddsThreeBlackTiles) {
  TapBlack();
  Press("JokerButton");
  EXPECT_EQ(TilesThatAre(true).size(), 6u);
}

TEST_F(PopTileReflexTest, AContinueKeepsTheScoreAndWaitsForTheNextBlackTile) {
  // Six taps finish the first level and the seventh is the first of the next 20, so 19 are still
  // to go after the continue.
  TapBlack(7);
  TapWhite();
  ASSERT_EQ(scores, std::vector<float>{7});
  ContinueAfterAnAd(1);
  StepSeconds(10);
  EXPECT_EQ(scores.size(), 1u) << "the countdown waits for the first black tile";
  TapWhite();
  EXPECT_EQ(scores.size(), 1u);

  TapBlack(19);
  EXPECT_EQ(levelUps, (std::vector<int>{6, 26})) << "the taps left in the level stay";
  TapBlack(20);
  // In an unbroken run this level takes 34 taps and would end at 60; after the continue it ends at
  // 26 + 20 = 46.
  EXPECT_EQ(levelUps, (std::vector<int>{6, 26, 46})) << "the level was halved, so the next takes 20";
  TapWhite();
  EXPECT_EQ(scores, (std::vector<float>{7, 46}));
}

}  // namespace
}  // namespace zv::pop_tile_reflex
