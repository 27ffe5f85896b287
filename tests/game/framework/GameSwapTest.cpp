/*
 * Swaps through every game in the catalogue 500 times and compares what is alive early and late,
 * so that leftovers show as a growing count.
 */
#include "game/framework/catalogue/Catalogue.h"
#include "tests/game/GameTest.h"

namespace zv {
namespace {

struct GameSwapTest : GameTest {};

TEST_F(GameSwapTest, FiveHundredSwapsThroughEveryGameLeaveNothingOfTheOldOnes) {
  constexpr int kSwaps = 500;
  constexpr int kFramesInEach = 10;
  constexpr size_t kVisitsCompared = 5;
  BootToMenu();
  std::vector<MiniGameTypes> games;
  for (const GameEntry& entry : Catalogue::All()) games.push_back(entry.type);
  ASSERT_GT(games.size(), 1u);

  const std::vector<Stats> visits = autoplay::SwapRounds(*this, games, kSwaps, kFramesInEach);
  // More than ten visits keep the first five and the last five from overlapping.
  ASSERT_GT(visits.size(), 2 * kVisitsCompared);
  const Stats first = autoplay::LeastAlive({visits.data(), kVisitsCompared});
  const Stats last = autoplay::LeastAlive({visits.data() + visits.size() - kVisitsCompared, kVisitsCompared});
  EXPECT_EQ(last.objects, first.objects);
  EXPECT_EQ(last.tweens, first.tweens);
  EXPECT_EQ(last.routines, first.routines);
  EXPECT_EQ(last.subscriptions, first.subscriptions);
}

}  // namespace
}  // namespace zv
