#include "engine/core/Screen.h"
#include "engine/render/Batch.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/CanvasFixture.h"

namespace zv {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

/// A square of one colour around the object's origin.
class Square final : public Renderer {
 public:
  explicit Square(Color color) : _color(color) {}
  void Draw(Batch& batch) override { batch.DrawShape({{-50, -50}, {50, 50}}, {.color = _color}); }

 private:
  Color _color;
};

class CanvasDrawingTest : public CanvasFixture {
 protected:
  CanvasDrawingTest() { canvas.Add<Image>(kBlack); }

  Color At(Vec2 point) const {
    const Vec2 pixel = Screen::ToPixels(point);
    return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }
  /// The box around everything that is mostly of this channel, in screen units.
  Bounds2D InkOf(float Color::*channel) const {
    Bounds2D ink{Screen::Size(), {0, 0}};
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        if (picture.At(x, y).*channel < 0.5f) continue;
        ink = {glm::min(ink.min, Screen::FromPixels({x, y})), glm::max(ink.max, Screen::FromPixels({x + 1, y + 1}))};
      }
    }
    return ink;
  }

  Bitmap picture;
};

TEST_F(CanvasDrawingTest, ImagesAreOrderedClippedFadedAndFilled) {
  GameObject& window = Box(canvas, {300, 300}, {200, 200}).Add<Mask>().Object();
  GameObject& above = Box(window, {200, 200}, {100, 100}).Add<Canvas>(1).Object();
  above.Add<Image>(kGreen);
  ui::Node(window, "Wide", Place::Fill(-100)).Add<Image>(kRed);
  GameObject& faded = Box(canvas, {800, 300}, {200, 200});
  faded.SetOpacity(0.5f);
  ui::Node(faded, "Disc").Add<Image>(kRed).SetCircle();
  Box(canvas, {500, 1000}, {800, 60}).Add<Image>(kRed).SetCircle().SetFill(FillMode::FromLeft, 0.5f);
  picture = Graphics::Screenshot();

  const struct {
    Vec2 point;
    float red, green;
  } cases[] = {
      {{210, 210}, 1, 0},    {{190, 300}, 0, 0},  {{380, 380}, 0, 1},
      {{430, 430}, 0, 1},                                               // Masked, and the canvas above.
      {{800, 300}, 0.5f, 0}, {{890, 390}, 0, 0},                        // The faded disc.
      {{490, 1000}, 1, 0},   {{495, 1025}, 0, 0}, {{510, 1000}, 0, 0},  // The bar's round end.
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(At(c.point).r, c.red, 0.02f) << c.point.x << ", " << c.point.y;
    EXPECT_NEAR(At(c.point).g, c.green, 0.02f) << c.point.x << ", " << c.point.y;
  }
}

// Components draw in the order added, and a renderer that joins an object already drawn shows from then on.
TEST_F(CanvasDrawingTest, RenderersDrawAmongTheWidgetsInTheOrderAdded) {
  GameObject& under = Box(canvas, {300, 300}, {200, 200});
  under.Add<Square>(kGreen);
  under.Add<Image>(kRed);
  GameObject& over = Box(canvas, {800, 300}, {200, 200});
  over.Add<Image>(kRed);
  const auto isGreen = [this](Vec2 point) { return At(point).g > 0.98f && At(point).r < 0.02f; };
  picture = Graphics::Screenshot();
  EXPECT_FALSE(isGreen({300, 300}));
  EXPECT_FALSE(isGreen({800, 300}));

  over.Add<Square>(kGreen);
  picture = Graphics::Screenshot();
  EXPECT_TRUE(isGreen({800, 300}));
  EXPECT_FALSE(isGreen({870, 300}));
}

TEST_F(CanvasDrawingTest, TextAndIconsLandInTheirRectangles) {
  Box(canvas, {540, 1400}, {800, 300}).Add<Text>("<color=#FF0000>HOH</color>", 200);
  Box(canvas, {540, 900}, {300, 120}).Add<Text>("Far too many words for so small a box", 90, kGreen);
  Box(canvas, {300, 300}, {240, 240}).Add<Icon>("stop", Color{0, 0, 1, 1});
  picture = Graphics::Screenshot();

  EXPECT_LT(glm::distance(InkOf(&Color::r).Center(), Vec2(540, 1400)), 4);
  EXPECT_NEAR(InkOf(&Color::r).Size().y, 144, 6);
  const Bounds2D box{{390, 836}, {690, 960}};
  EXPECT_TRUE(box.Contains(InkOf(&Color::g).min) && box.Contains(InkOf(&Color::g).max));
  EXPECT_GT(InkOf(&Color::g).Size().x, 200);
  EXPECT_LT(glm::distance(InkOf(&Color::b).Center(), Vec2(300, 300)), 3);
  EXPECT_LE(Graphics::DrawCalls(), 2) << "the backdrop, and all glyphs together";
}

// A text keeps its placed glyphs from frame to frame; after each change it must look as a new one in its state does.
TEST_F(CanvasDrawingTest, AKeptTextShowsEachChange) {
  const auto make = [this] {
    return &Box(canvas, {540, 1000}, {800, 300}).Add<Text>("<color=#FF0000>Round</color> 1", 100);
  };
  const auto differs = [](const Bitmap& a, const Bitmap& b) {
    for (size_t i = 0; i < a.bytes.size(); ++i) {
      if (std::abs(a.bytes[i] - b.bytes[i]) > 2) return true;
    }
    return false;
  };
  const struct {
    const char* change;
    void (*apply)(Text& text);
  } cases[] = {
      {"text", [](Text& text) { text.SetText("<color=#FF0000>Round</color> 2"); }},
      {"colour", [](Text& text) { text.SetColor(kGreen); }},
      {"size", [](Text& text) { text.SetSize(80); }},
      {"moved box",
       [](Text& text) {
         text.Object().SetLocalPosition({530.5f, 900, 0});
       }},
      {"resized box",
       [](Text& text) {
         text.GetRect().SetSize({330, 300});
       }},
      {"opacity", [](Text& text) { text.Object().SetOpacity(0.4f); }},
  };
  for (const auto& c : cases) {
    Text* text = make();
    Step();
    const Bitmap before = Graphics::Screenshot();
    c.apply(*text);
    Step(2);  // A change of size settles on the frame after.
    const Bitmap kept = Graphics::Screenshot();
    text->Object().Destroy();

    text = make();
    c.apply(*text);
    Step();
    const Bitmap fresh = Graphics::Screenshot();
    text->Object().Destroy();
    EXPECT_TRUE(differs(before, kept)) << c.change;
    EXPECT_FALSE(differs(kept, fresh)) << c.change;
  }
}

// Glyphs placed again take over the atlas's places of those before them only where the picture is the same.
TEST_F(CanvasDrawingTest, AChangedTextShowsItsNewGlyphsWhereTheOldOnesWere) {
  // The same glyphs in other places, other glyphs in the same places, and the same glyphs that move by half a slot.
  Text& text = Box(canvas, {540, 1000}, {1000, 300}).Add<Text>("0123456789", 100);
  Graphics::Screenshot();
  for (const char* changed : {"9876543210", "9876543211", "98765432110"}) {
    text.SetText(changed);
    const Bitmap kept = Graphics::Screenshot();
    text.Object().SetActive(false);
    GameObject& fresh = Box(canvas, {540, 1000}, {1000, 300});
    fresh.Add<Text>(changed, 100);
    EXPECT_EQ(Graphics::Screenshot().bytes, kept.bytes) << changed;
    fresh.Destroy();
    text.Object().SetActive(true);
  }
}

TEST_F(CanvasDrawingTest, AMovingTextShowsAsANewOneAtEachPlace) {
  // Small type is laid at parts of a pixel, so a move of less than one changes its glyphs' pictures, and a move back
  // brings back those before.
  const float size = 30 / Screen::PixelsPerUnit();
  const float step = 0.3f / Screen::PixelsPerUnit();
  GameObject& moving = Box(canvas, {540, 1000}, {1000, 300});
  moving.Add<Text>("0123456789 sec", size);
  for (const int steps : {0, 1, 2, 3, 2, 0, 3}) {
    const Vec2 place{540 + steps * step, 1000};
    moving.SetLocalPosition({place, 0});
    const Bitmap shown = Graphics::Screenshot();
    moving.SetActive(false);
    GameObject& fresh = Box(canvas, place, {1000, 300});
    fresh.Add<Text>("0123456789 sec", size);
    EXPECT_EQ(Graphics::Screenshot().bytes, shown.bytes) << steps << " steps";
    fresh.Destroy();
    moving.SetActive(true);
  }
}

TEST_F(CanvasDrawingTest, AKeptTextShowsTheSameWhenItsGlyphsComeBackToTheAtlas) {
  GameObject& shown = Box(canvas, {540, 1000}, {800, 300});
  shown.Add<Text>("<color=#FF0000>Round</color> 1", 100);
  const Bitmap first = Graphics::Screenshot();

  // Unseen long enough, its glyphs make room for a picture that takes a whole page, and then come back elsewhere.
  shown.SetActive(false);
  for (int frame = 0; frame < 70; ++frame) Graphics::Screenshot();
  constexpr PixelSize kPage{2040, 2020};
  GameObject& filler = Box(canvas, {540, 960}, Vec2(kPage) / Screen::PixelsPerUnit());
  filler.Add<Image>().SetSprite(Sprite::FromCoverage(kPage, std::vector<uint8_t>(kPage.x * kPage.y, 255)), false);
  for (int frame = 0; frame < 2; ++frame) Graphics::Screenshot();
  filler.SetActive(false);
  shown.SetActive(true);
  for (int frame = 0; frame < 3; ++frame) {
    const Bitmap back = Graphics::Screenshot();
    EXPECT_EQ(back.bytes, first.bytes) << "frame " << frame;
  }
}

TEST_F(CanvasDrawingTest, LettersOfOtherScriptsComeFromTheFallbackFont) {
  // A box for a missing letter would look the same for both.
  Box(canvas, {300, 1000}, {300, 300}).Add<Text>("圆", 200, kRed);
  Box(canvas, {780, 1000}, {300, 300}).Add<Text>("一", 200, kGreen);
  picture = Graphics::Screenshot();

  const auto inkCount = [this](float Color::*channel) {
    int count = 0;
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) count += picture.At(x, y).*channel > 0.5f;
    }
    return count;
  };
  EXPECT_LT(glm::distance(InkOf(&Color::r).Center(), Vec2(300, 1000)), 20);
  EXPECT_NEAR(InkOf(&Color::g).Center().x, 780, 20);
  EXPECT_GT(InkOf(&Color::r).Size().y, 150) << "a full-height letter of the em";
  EXPECT_LT(inkCount(&Color::g), inkCount(&Color::r) / 3);
}

}  // namespace
}  // namespace zv
