#include <set>

#include "engine/render/flat/Atlas.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

/// Four of these fill a page.
constexpr int kQuarterPage = 900;

class AtlasTest : public EngineTest {
 protected:
  AtlasTest() { Platform().GetWindow().UseGraphics(); }

  /// A picture whose place the atlas may move, as a sprite's is.
  std::shared_ptr<Region> Add(int side = kQuarterPage) {
    auto home = std::make_shared<Region>();
    *home = atlas.Add({PixelSize(side), std::vector<uint8_t>(side * side * 4, 255)}, home);
    homes.push_back(home);
    return home;
  }

  Atlas atlas;
  std::vector<std::shared_ptr<Region>> homes;
};

TEST_F(AtlasTest, AFullPageStartsAfreshWithWhatIsInUseInPlaceOfTakingAnother) {
  for (int i = 0; i < 4; ++i) Add();
  const std::weak_ptr<Texture> page = homes[0]->texture;
  for (const auto& home : homes) ASSERT_EQ(home->texture.lock(), page.lock());

  // The fifth waits in the spare, and the next frame starts a page with it alone.
  const std::shared_ptr<Region> overflowing = Add();
  EXPECT_TRUE(atlas.IsSpare(*overflowing->texture.lock()));
  atlas.BeginFrame();
  const std::shared_ptr<Texture> fresh = overflowing->texture.lock();
  ASSERT_TRUE(fresh);
  EXPECT_FALSE(atlas.IsSpare(*fresh));
  EXPECT_TRUE(page.expired());
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(homes[i]->texture.expired()) << i;
}

TEST_F(AtlasTest, AFullPageMakesRoomFromPicturesNotDrawnLatelyAndKeepsTheRestInPlace) {
  // Two shelves of two.
  for (int i = 0; i < 4; ++i) Add();
  const std::shared_ptr<Texture> page = homes[0]->texture.lock();
  const Bounds2D keptUv = homes[0]->uv;
  // Only the first is drawn for a while.
  for (int frame = 0; frame < 100; ++frame) {
    atlas.BeginFrame();
    atlas.MarkDrawn(*homes[0]);
  }

  const std::shared_ptr<Region> overflowing = Add();
  atlas.MarkDrawn(*overflowing);
  atlas.BeginFrame();
  // The shelf of the one drawn stays, the other is emptied, and the new picture takes its place in the same page.
  EXPECT_EQ(homes[0]->texture.lock(), page);
  EXPECT_EQ(homes[0]->uv.min, keptUv.min);
  EXPECT_EQ(homes[1]->texture.lock(), page);
  for (int i = 2; i < 4; ++i) EXPECT_TRUE(homes[i]->texture.expired()) << i;
  EXPECT_EQ(overflowing->texture.lock(), page);

  // A dropped one drawn again finds room beside it.
  *homes[2] =
      atlas.Add({PixelSize(kQuarterPage), std::vector<uint8_t>(kQuarterPage * kQuarterPage * 4, 255)}, homes[2]);
  EXPECT_EQ(homes[2]->texture.lock(), page);
}

TEST_F(AtlasTest, PicturesOfOneFrameThatFillMoreThanAPageGetASecondThatStays) {
  for (int i = 0; i < 5; ++i) Add();
  atlas.BeginFrame();
  // All that come back in the fresh start's frame are in use: the two that find no room take a second page.
  homes.erase(homes.begin(), homes.end() - 1);
  for (int i = 0; i < 5; ++i) Add();
  std::set<std::shared_ptr<Texture>> pages;
  for (const auto& home : homes) pages.insert(home->texture.lock());
  EXPECT_EQ(pages.size(), 2u);
  EXPECT_FALSE(pages.contains(nullptr));

  // Later frames keep both, and a small picture still finds room.
  atlas.BeginFrame();
  atlas.BeginFrame();
  Add(8);
  atlas.BeginFrame();
  for (const auto& home : homes) EXPECT_TRUE(pages.contains(home->texture.lock()));
}

}  // namespace
}  // namespace zv
