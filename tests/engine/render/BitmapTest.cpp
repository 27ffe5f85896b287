/*
 * Checks that a PNG decoded straight to a halved size has the same size and bytes as one decoded
 * whole and then halved as often.
 */
#include "engine/assets/Assets.h"
#include "tests/engine/render/RenderTest.h"

namespace zv {
namespace {

using BitmapTest = RenderTest;

Bitmap HalvedTimes(Bitmap bitmap, int halvings) {
  for (int i = 0; i < halvings; ++i) bitmap = bitmap.Halved();
  return bitmap;
}

TEST_F(BitmapTest, APngDecodedHalvedIsItsFullSizeHalved) {
  // Odd sides, every opacity and rows that the writer filters in different ways.
  Bitmap odd{{37, 23}, {}};
  for (int y = 0; y < odd.size.y; ++y) {
    for (int x = 0; x < odd.size.x; ++x) {
      const auto opacity = static_cast<uint8_t>((x * 7 + y * 11) % 256);
      // Colours are stored already multiplied by opacity, so none exceeds it: at x = 1, y = 0 the
      // opacity is 7 and a value of 13 becomes 13 * 7 / 255 = 0.
      for (const int value : {x * 13 % 256, y * 29 % 256, (x ^ y) * 5 % 256})
        odd.bytes.push_back(static_cast<uint8_t>(value * opacity / 255));
      odd.bytes.push_back(opacity);
    }
  }
  // With and without opacity.
  std::vector<std::string> pngs = {odd.ToPng(), *Assets::ReadFile("art/spike_bounce/wall.png")};
  for (const std::string& png : pngs) {
    const Bitmap full = Bitmap::FromPng(png);
    for (const int halvings : {1, 2, 3}) {
      const Bitmap halved = Bitmap::FromPng(png, halvings);
      EXPECT_EQ(halved.size, HalvedTimes(full, halvings).size);
      EXPECT_EQ(halved.bytes, HalvedTimes(full, halvings).bytes) << halvings << " halvings";
    }
  }
  // Failure shows as a bitmap without bytes, not as the rows that came before the cut.
  EXPECT_TRUE(Bitmap::FromPng(pngs[0].substr(0, pngs[0].size() / 2), 1).bytes.empty()) << "a cut file";
}

}  // namespace
}  // namespace zv
