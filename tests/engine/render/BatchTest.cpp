#include "engine/render/flat/Polygon.h"
#include "engine/text/TextBlock.h"
#include "tests/engine/render/RenderTest.h"

namespace zv {
namespace {

using BatchTest = RenderTest;

constexpr Bounds2D kBox{{200, 200}, {600, 600}};

Sprite Checkered(int side) {
  std::vector<uint8_t> coverage(side * side);
  for (int i = 0; i < side * side; ++i) coverage[i] = (i / side + i % side) % 2 * 255;
  return Sprite::FromCoverage(PixelSize(side), coverage);
}

TEST_F(BatchTest, BrushesCoverWhatTheySay) {
  struct Case {
    const char* name;
    Brush brush;
    Vec2 inside;
    Vec2 outside;
  };
  const Case cases[] = {
      {"rectangle", {}, {201, 201}, {199, 201}},
      {"rounded", {.cornerRadius = 100}, {240, 240}, {220, 220}},
      {"ring", {.cornerRadius = 999, .outline = 40}, {400, 220}, {400, 250}},
      {"from the left", {.fill = {0.25f}}, {295, 400}, {305, 400}},
      {"from the top", {.fill = {0.25f, FillMode::FromTop}}, {400, 505}, {400, 495}},
      {"clockwise", {.fill = {0.3f, FillMode::Clockwise}}, {590, 380}, {380, 590}},
      {"anticlockwise", {.fill = {0.8f, FillMode::Anticlockwise}}, {590, 420}, {590, 590}},
  };
  Brush brush;
  Sketch([&](Batch& batch) { batch.DrawShape(kBox, brush); });
  for (const Case& test : cases) {
    brush = test.brush;
    Shoot();
    EXPECT_TRUE(Looks(OnScreen(test.inside), kWhite)) << test.name;
    EXPECT_TRUE(Looks(OnScreen(test.outside), kBlack)) << test.name;
  }
}

TEST_F(BatchTest, EdgesAreSmoothed) {
  Sketch([](Batch& batch) { batch.DrawCircle({540, 960}, 300, {}); });
  Shoot();
  int partlyCovered = 0;
  for (int angle = 0; angle < 90; ++angle) {
    const float cover = OnScreen(Vec2(540, 960) + UnitVector(angle) * 300.0f).r;
    partlyCovered += cover > 0.05f && cover < 0.95f;
  }
  EXPECT_GT(partlyCovered, 45);
}

// A dim glow spans only a few levels of each channel: undithered, it shows them as rings.
TEST_F(BatchTest, ASoftGlowFadesWithoutBands) {
  Sketch([](Batch& batch) {
    batch.DrawShape(CenteredBounds({540, 960}, Vec2(200)),
                    {.color = {0.06f, 0.06f, 0.12f}, .cornerRadius = 100, .softness = 800});
  });
  Shoot();
  int longestRun = 0;
  int run = 0;
  int last = -1;
  for (float x = 540; x < 900; x += 2) {
    const int level = static_cast<int>(std::lround(OnScreen({x, 960}).b * 255));
    run = level == last ? run + 1 : 1;
    last = level;
    longestRun = std::max(longestRun, run);
  }
  EXPECT_LT(longestRun, 6) << "pixels of one level in a row";
}

TEST_F(BatchTest, ShapesSpritesLinesAndClipsShareOneDrawCall) {
  const Sprite redOverBlue = Sprite::FromBitmap({{1, 2}, {255, 0, 0, 255, 0, 0, 255, 255}});
  Sketch([&](Batch& batch) {
    batch.DrawCircle({100, 1000}, 50, {.color = kGreen});
    batch.SetClip(Bounds2D{{0, 0}, {400, 1920}});
    batch.DrawSprite(redOverBlue, kBox);
    batch.SetClip(std::nullopt);
    batch.DrawSegment({0, 1500}, {500, 1500}, 20, kGreen);
  });
  Shoot();
  EXPECT_EQ(Graphics::DrawCalls(), 1);
  EXPECT_TRUE(Looks(OnScreen({395, 580}), kRed));
  EXPECT_TRUE(Looks(OnScreen({395, 220}), kBlue));
  EXPECT_TRUE(Looks(OnScreen({405, 580}), kBlack));
  EXPECT_TRUE(Looks(OnScreen({505, 1500}), kGreen)) << "the round end";
}

TEST_F(BatchTest, AShrunkenSpriteIsAveragedNotSampled) {
  const Sprite checkered = Checkered(512);
  Sketch([&](Batch& batch) { batch.DrawSprite(checkered, {{100, 100}, {222, 222}}); });
  Shoot();
  for (float x = 110; x < 210; x += 2) ASSERT_TRUE(Looks(OnScreen({x, 150}), {0.5f, 0.5f, 0.5f}));
}

TEST_F(BatchTest, APictureThatGrowsEndsAsSharpAsItsSizeAllows) {
  const Sprite checkered = Checkered(512);
  float side = 32;  // Screen units, two to a pixel here.
  Sketch([&](Batch& batch) { batch.DrawSprite(checkered, {{0, 0}, {side, side}}); });
  for (; side < 1024; side = std::min(side * 1.5f, 1024.0f)) {
    Shoot();
    EXPECT_TRUE(Looks(OnScreen({side / 2, side / 2}), {0.5f, 0.5f, 0.5f}, 0.2f)) << side;
  }
  for (int frame = 0; frame < 3; ++frame) Shoot();
  for (float x = 21; x < 60; x += 2) ASSERT_GT(std::abs(OnScreen({x, 101}).r - 0.5f), 0.4f) << x;
}

TEST_F(BatchTest, TheAtlasMakesRoomAndKeepsWhatIsInUse) {
  const Sprite kept = Sprite::FromBitmap({{1, 1}, {0, 255, 0, 255}});
  Sprite passing;
  Sketch([&](Batch& batch) {
    batch.DrawSprite(passing, {{0, 700}, {1080, 1780}});
    batch.DrawSprite(kept, kBox);
  });
  for (int i = 0; i < 9; ++i) {
    passing = Checkered(900);
    Shoot();
    ASSERT_TRUE(Looks(OnScreen(kBox.Center()), kGreen)) << "frame " << i;
    float brightest = 0;
    for (float x = 500; x < 520; ++x) brightest = std::max(brightest, OnScreen({x, 1240}).r);
    ASSERT_GT(brightest, 0.4f) << "the new picture shows, though the pages are full, in frame " << i;
  }
  Shoot();
  EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(BatchTest, SmallArtThatAFreshStartOfTheAtlasBringsBackShowsTheSame) {
  constexpr Bounds2D kIcon{{1000, 100}, {1040, 140}};
  const auto iconPixels = [&] {
    std::vector<Color> colors;
    for (float y = kIcon.min.y; y < kIcon.max.y; y += 2) {
      for (float x = kIcon.min.x; x < kIcon.max.x; x += 2) colors.push_back(OnScreen({x, y}));
    }
    return colors;
  };
  // Four pictures fill a page; four others in the next frame make the atlas start afresh, as the first were drawn too
  // lately to make room.
  std::vector<Sprite> filling;
  std::vector<Sprite> drawnBefore;
  Sketch([&](Batch& batch) {
    for (const Sprite& sprite : filling) batch.DrawSprite(sprite, {{0, 700}, {1080, 1780}});
    batch.DrawSprite(Sprite::Named("icons/circle"), kIcon);
  });
  std::vector<Color> icon;
  for (int frame = 0; frame < 4; ++frame) {
    drawnBefore.insert(drawnBefore.end(), filling.begin(), filling.end());
    filling.clear();
    for (int i = 0; i < 4; ++i) filling.push_back(Checkered(900));
    Shoot();
    if (frame == 0) icon = iconPixels();
    EXPECT_EQ(iconPixels(), icon) << "frame " << frame;
  }
}

TEST_F(BatchTest, APictureDroppedWhileNotDrawnShowsTheSameWhenItComesBack) {
  // A third of a page high, drawn at its own size: red on the left, blue on the right.
  constexpr PixelSize kWideSize{2000, 600};
  constexpr Bounds2D kWide{{40, 700}, {1040, 1500}};
  std::vector<uint8_t> pixels;
  for (int i = 0; i < kWideSize.x * kWideSize.y; ++i) {
    const bool isLeft = i % kWideSize.x < kWideSize.x / 2;
    pixels.insert(pixels.end(), {uint8_t(isLeft ? 255 : 0), 0, uint8_t(isLeft ? 0 : 255), 255});
  }
  const Sprite returning = Sprite::FromBitmap({kWideSize, pixels});
  const Sprite kept = Sprite::FromBitmap({{1, 1}, {0, 255, 0, 255}});
  Sprite wide = returning;
  Sketch([&](Batch& batch) {
    batch.DrawSprite(wide, kWide);
    batch.DrawSprite(kept, kBox);
  });
  const std::vector<Vec2> points{{60, 1100}, {300, 720}, {520, 1480}, {560, 1100}, {800, 720}, {1020, 1480}};
  const auto expectShown = [&](const char* when) {
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_TRUE(Looks(OnScreen(points[i]), i < 3 ? kRed : kBlue)) << when << ", point " << i;
    }
    EXPECT_TRUE(Looks(OnScreen(kBox.Center()), kGreen)) << when;
  };
  Shoot();
  expectShown("first");

  // Long enough unseen, it makes room for new pictures that fill the page, and those in turn for it.
  wide = {};
  for (int frame = 0; frame < 70; ++frame) Shoot();
  for (int i = 0; i < 3; ++i) {
    wide = Sprite::FromCoverage(kWideSize, std::vector<uint8_t>(kWideSize.x * kWideSize.y, 255));
    Shoot();
    ASSERT_TRUE(Looks(OnScreen(kWide.Center()), kWhite)) << i;
    ASSERT_TRUE(Looks(OnScreen(kBox.Center()), kGreen)) << i;
  }
  wide = {};
  for (int frame = 0; frame < 70; ++frame) Shoot();
  wide = returning;
  for (int frame = 0; frame < 2; ++frame) {
    Shoot();
    expectShown("back");
  }
}

TEST_F(BatchTest, AKeptTextShowsTheSameWhileTheAtlasMovesAndDropsItsGlyphs) {
  constexpr Bounds2D kLine{{100, 100}, {980, 220}};
  const TextBlock text("Kept 0123", {.size = 80});
  bool isTextShown = true;
  std::vector<std::pair<Sprite, Bounds2D>> drawnFirst;
  std::vector<Sprite> filling;
  std::vector<Sprite> drawnBefore;
  Sketch([&](Batch& batch) {
    for (const auto& [sprite, bounds] : drawnFirst) batch.DrawSprite(sprite, bounds);
    // The pages are drawn from before the text, so its new glyphs go to a spare and move into a page the next frame.
    batch.DrawCircle({100, 1500}, 50, {.color = kRed});
    batch.DrawShape({{0, 1620}, {1080, 1920}}, {.color = kBlue});
    if (isTextShown) text.Draw(batch, kLine, kWhite, true);
    for (const Sprite& sprite : filling) batch.DrawSprite(sprite, {{0, 300}, {1080, 1380}});
  });
  const auto textPixels = [&] {
    std::vector<Color> colors;
    for (float y = kLine.min.y; y < kLine.max.y; y += 2) {
      for (float x = kLine.min.x; x < kLine.max.x; x += 2) colors.push_back(OnScreen({x, y}));
    }
    return colors;
  };
  Shoot();
  const std::vector<Color> shown = textPixels();
  ASSERT_NE(shown, std::vector<Color>(shown.size(), kBlack)) << "the text shows";
  Shoot();
  EXPECT_EQ(textPixels(), shown) << "its glyphs moved from the spare";

  // Pictures that fill a page each frame make the atlas start afresh, as the text's glyphs are in use.
  for (int frame = 0; frame < 3; ++frame) {
    drawnBefore.insert(drawnBefore.end(), filling.begin(), filling.end());
    filling.clear();
    for (int i = 0; i < 4; ++i) filling.push_back(Checkered(900));
    Shoot();
    EXPECT_EQ(textPixels(), shown) << "a fresh start, frame " << frame;
  }

  // Once the text has drawn from where its glyphs settled, and then long unseen, they make room for a picture that
  // needs a whole page and is drawn only once, so that nothing moves; and other pictures take their places.
  filling.clear();
  drawnBefore.clear();
  for (int frame = 0; frame < 2; ++frame) Shoot();
  isTextShown = false;
  for (int frame = 0; frame < 70; ++frame) Shoot();
  constexpr PixelSize kPage{2040, 2020};
  drawnFirst = {{Sprite::FromCoverage(kPage, std::vector<uint8_t>(kPage.x * kPage.y, 255)),
                 {{0, 0}, Vec2(kPage) / Screen::PixelsPerUnit()}}};
  Shoot();
  drawnFirst.clear();
  for (int i = 0; i < 60; ++i)
    drawnFirst.emplace_back(Sprite::FromBitmap({{40, 40}, std::vector<uint8_t>(40 * 40 * 4, 128)}),
                            Bounds2D{{0, 300}, {80, 380}});
  isTextShown = true;
  Shoot();
  EXPECT_EQ(textPixels(), shown) << "back after its glyphs were dropped";
}

TEST_F(BatchTest, APictureNewInAFrameThatHasDrawnShowsAtOnceAndCostsNoDrawCall) {
  // Drawn as tall as the picture is high, in pixels.
  constexpr Bounds2D kLeft{{200, 200}, {500, 1402}};
  constexpr Bounds2D kRight{{600, 200}, {900, 1402}};
  Sprite fresh;
  Sketch([&](Batch& batch) {
    batch.DrawCircle({100, 1500}, 50, {.color = kRed});
    batch.DrawShape({{0, 1620}, {1080, 1920}}, {.color = kBlue});  // Plain, so the circle's draw call is made.
    batch.DrawCircle({300, 1500}, 50, {.color = kRed});
    batch.DrawSprite(fresh, kLeft);
    batch.DrawSprite(fresh, kRight);
    batch.DrawCircle({500, 1500}, 50, {.color = kRed});
  });
  // The second is higher than a spare texture would be for smaller pictures; the third is written into the spare
  // that the first used.
  for (const auto& [color, height] : {std::pair{kGreen, 1}, std::pair{kWhite, 601}, std::pair{Color{0, 1, 1}, 1}}) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < height; ++i) {
      pixels.insert(pixels.end(), {uint8_t(color.r * 255), 255, uint8_t(color.b * 255), 255});
    }
    fresh = Sprite::FromBitmap({{1, height}, pixels});
    for (int frame = 0; frame < 2; ++frame) {
      Shoot();
      EXPECT_TRUE(Looks(OnScreen(kLeft.Center()), color)) << "frame " << frame;
      EXPECT_TRUE(Looks(OnScreen(kRight.Center()), color)) << "frame " << frame;
      EXPECT_TRUE(Looks(OnScreen({500, 1500}), kRed)) << "frame " << frame;
      EXPECT_EQ(Graphics::DrawCalls(), 3) << "frame " << frame;
    }
  }
}

TEST_F(BatchTest, SeeThroughLinesAndPolygonsCoverEachPixelOnce) {
  constexpr Color kHalf = kWhite.WithAlpha(0.5f);
  const std::vector<Vec2> hook{{100, 100}, {100, 500}, {200, 500}, {200, 200}, {500, 200}, {500, 100}};
  const LinePoint bend[] = {{{100, 1000}, 80, kHalf}, {{500, 1000}, 80, kHalf}, {{500, 1400}, 80, kHalf}};
  Sketch([&](Batch& batch) {
    batch.DrawPolygon(hook, kHalf, Triangulate(hook));
    batch.DrawLine(bend);
  });
  Shoot();
  for (const Vec2 point : {Vec2(150, 450), Vec2(450, 150), Vec2(150, 150), Vec2(485, 1020), Vec2(520, 980)}) {
    EXPECT_TRUE(Looks(OnScreen(point), {0.5f, 0.5f, 0.5f})) << point.x << ", " << point.y;
  }
  EXPECT_TRUE(Looks(OnScreen({260, 260}), kBlack)) << "the hollow";
  EXPECT_TRUE(Looks(OnScreen({536, 964}), kBlack)) << "the join is round";
}

TEST_F(BatchTest, ArtDecodedAheadDrawsAsArtDecodedAtItsDraw) {
  // Drawn at sizes that take the full picture and a halved copy.
  constexpr Bounds2D kLarge{{100, 100}, {700, 700}};
  constexpr Bounds2D kSmall{{750, 100}, {950, 300}};
  const auto draw = [&] {
    Sketch([&](Batch& batch) {
      batch.DrawSprite(Sprite::Named("icons/circle"), kLarge);
      batch.DrawSprite(Sprite::Named("icons/circle"), kSmall);
    });
    Shoot();
    return picture;
  };
  const Bitmap decodedAtDraw = draw();
  // Art named before it is prepared has been read already; the worker reads the rest.
  for (const bool isNamedFirst : {false, true}) {
    SetUp();  // Afresh, with nothing decoded.
    if (isNamedFirst) Sprite::Named("icons/circle");
    bool isReady = false;
    Sprite::Prepare({"icons/circle", "no/such/art"}, [&] { isReady = true; });
    EXPECT_FALSE(isReady) << isNamedFirst;
    Step();
    EXPECT_TRUE(isReady) << isNamedFirst;
    ExpectLog(LogType::Error, "no/such/art");
    EXPECT_EQ(Sprite::Named("icons/circle").Size(), Vec2(320)) << isNamedFirst;
    EXPECT_EQ(draw().bytes, decodedAtDraw.bytes) << isNamedFirst;
  }

  bool isReadyAgain = false;
  Sprite::Prepare({"icons/circle"}, [&] { isReadyAgain = true; });
  EXPECT_TRUE(isReadyAgain) << "art on the device needs no decoding";
}

TEST_F(BatchTest, ArtDecodedAheadAtItsOwnSizeOnlyDrawsThereAsArtDecodedAtItsDraw) {
  // At its own size in units, where a scene that holds many pictures but draws few draws them.
  constexpr Bounds2D kOwnSize{{100, 100}, {420, 420}};
  const auto draw = [&] {
    Sketch([&](Batch& batch) { batch.DrawSprite(Sprite::Named("icons/circle"), kOwnSize); });
    Shoot();
    return picture;
  };
  const Bitmap decodedAtDraw = draw();
  SetUp();
  bool isReady = false;
  Sprite::Prepare({}, [&] { isReady = true; }, {"icons/circle"});
  Step();
  EXPECT_TRUE(isReady);
  EXPECT_TRUE(Sprite::IsDecoded("icons/circle"));
  EXPECT_EQ(draw().bytes, decodedAtDraw.bytes);
}

TEST_F(BatchTest, ArtPreparedApartStaysDecodedThroughOtherPreparations) {
  // Art that needs no decoding is ready at once; art whose decoding ahead was dropped is not.
  const auto isReadyAtOnce = [](const std::string& name) {
    bool isReady = false;
    Sprite::Prepare({name}, [&] { isReady = true; });
    return isReady;
  };
  Sprite::PrepareApart("icons/circle");
  Step();
  Sprite::Prepare({"icons/air_catch"}, [] {});
  Step();
  EXPECT_TRUE(isReadyAtOnce("icons/circle")) << "the game's preparation dropped the view's art";

  // A view names the next art while it shows the last, so naming one more keeps the last but drops the one before.
  Sprite::PrepareApart("icons/aim_jump");
  Step();
  Sprite::PrepareApart("icons/balance_it");
  Step();
  EXPECT_FALSE(isReadyAtOnce("icons/circle"));
  EXPECT_TRUE(isReadyAtOnce("icons/balance_it"));
}

TEST_F(BatchTest, MissingArtIsLoggedOnceAndDrawsNothing) {
  EXPECT_FALSE(Sprite::Named("no/such/art"));
  EXPECT_FALSE(Sprite::Named("no/such/art"));
  EXPECT_EQ(CountLog(LogType::Error, "no/such/art"), 1);
}

}  // namespace
}  // namespace zv
