#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/render/flat/Polygon.h"
#include "engine/slicing/PolygonCut.h"

namespace zv {
namespace {

using Outline = std::vector<Vec2>;

const Outline kSquare{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
const Outline kCup{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}};
const Outline kCrown{{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};

TEST(PolygonCutTest, CutsOnlyWhereTheSegmentPassesRightThrough) {
  const struct {
    const char* name;
    Outline outline;
    Vec2 from, to;
    std::vector<float> areas;
    float minPieceArea = 0;
  } cases[] = {
      {"across", kSquare, {1, -1}, {1, 5}, {4, 12}},
      {"corner to corner", kSquare, {0, 0}, {4, 4}, {8, 8}},
      {"a miss", kSquare, {5, -1}, {5, 5}, {16}},
      {"stopping inside", kSquare, {1, -1}, {1, 3}, {16}},
      {"no length", kSquare, {1, 1}, {1, 1}, {16}},
      {"along a side", kSquare, {-1, 0}, {5, 0}, {16}},
      {"grazing a corner", kSquare, {-1, 1}, {1, -1}, {16}},
      {"too small a chip", kSquare, {-1, 2}, {2, -1}, {16}, 0.6f},
      {"both arms", kCup, {-1, 3}, {7, 3}, {2, 2, 16}},
      {"one arm, stopping in the other", kCup, {-1, 3}, {5, 3}, {2, 18}},
      {"along the inner floor", kCup, {-1, 2}, {7, 2}, {4, 4, 12}},
      {"along both rims", kCup, {-1, 4}, {7, 4}, {20}},
      {"touching the notch", kCrown, {-1, 2}, {5, 2}, {2, 2, 8}},
      {"into the notch", kCrown, {2, 5}, {2, -1}, {6, 6}},
  };
  for (const auto& test : cases) {
    for (const Outline& outline : {test.outline, Outline(test.outline.rbegin(), test.outline.rend())}) {
      std::vector<float> areas;
      for (const Outline& piece : CutPolygon(outline, test.from, test.to, test.minPieceArea)) {
        areas.push_back(std::abs(SignedArea(piece)));
      }
      std::sort(areas.begin(), areas.end());
      EXPECT_THAT(areas, testing::Pointwise(testing::FloatNear(1e-4f), test.areas)) << test.name;
    }
  }
}

// Half the cuts run through two corners of earlier pieces, so along old cuts and sides too.
TEST(PolygonCutTest, PiecesOfPiecesKeepTheirWindingAndAddUpToTheWhole) {
  RandomStream dice(7);
  size_t pieceCount = 0;
  for (int round = 0; round < 300; ++round) {
    const Outline whole = round % 2 ? kCup : StarPolygon(7, 4, 1.5f);
    std::vector<Outline> pieces{whole};
    const auto pickPoint = [&](bool isCorner) {
      const Outline& piece = pieces[dice.Int(0, pieces.size())];
      return isCorner ? piece[dice.Int(0, piece.size())] : Vec2{dice.Real(-4, 6), dice.Real(-4, 4)};
    };
    for (int cut = 0; cut < 6; ++cut) {
      const Vec2 a = pickPoint(cut % 2);
      const Vec2 b = pickPoint(cut % 2);
      for (const Outline& piece : std::exchange(pieces, {})) {
        for (Outline& part : CutPolygon(piece, 3.0f * a - 2.0f * b, 3.0f * b - 2.0f * a)) pieces.push_back(part);
      }
    }
    float area = 0;
    for (const Outline& piece : pieces) {
      ASSERT_GT(SignedArea(piece), 0) << "round " << round;
      area += SignedArea(piece);
    }
    ASSERT_NEAR(area, SignedArea(whole), 1e-3f) << "round " << round;
    pieceCount += pieces.size();
  }
  EXPECT_GT(pieceCount, 300u * 6);
}

}  // namespace
}  // namespace zv
