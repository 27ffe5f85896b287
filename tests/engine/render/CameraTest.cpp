/*
 * Checks where and in what order cameras draw, by shooting a scene and sampling the picture at
 * world or screen points. The screen is 1080 by 1920 units with y upwards, so a camera with a half
 * height of 9.6 shows 100 units for each world unit, and many expected numbers rest on that. A
 * change shows in the samples only after another Shoot, as they come from the last picture.
 */
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/text/WorldText.h"
#include "tests/engine/render/RenderTest.h"

namespace zv {
namespace {

class CameraTest : public RenderTest {
 protected:
  static ShapeRenderer& Dot(GameObject& object, Color color) {
    return object.Add<ShapeRenderer>(Shape::Circle(0.5f), color);
  }
  /// The box around everything mostly red, in screen units.
  Bounds2D RedInk() const {
    // Starts inside out, so the first red pixel sets both corners; with no red at all it stays so
    // and its size is negative. The far corner uses x + 1 and y + 1 to take in the whole pixel.
    Bounds2D ink{Screen::Size(), {0, 0}};
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        if (picture.At(x, y).r < 0.5f) continue;
        ink = {glm::min(ink.min, Screen::FromPixels({x, y})), glm::max(ink.max, Screen::FromPixels({x + 1, y + 1}))};
      }
    }
    return ink;
  }
};

class WideWindowTest : public CameraTest {
 protected:
  WideWindowTest() { options.window = {.width = 800, .height = 480}; }
};

class TallWindowTest : public CameraTest {
 protected:
  TallWindowTest() { options.window = {.width = 360, .height = 780}; }
};

TEST_F(CameraTest, ThingsAreDrawnWhereTheMappingsSay) {
  camera->Object().SetLocalEuler({20, -15, 10});
  GameObject& dot = Dot(Spawn(), kRed).Object();
  const Vec2 touch{250, 1400};
  for (const bool isPerspective : {false, true}) {
    if (isPerspective) camera->SetPerspective(50);
    dot.SetPosition(camera->ScreenToWorld(touch, 12));
    Shoot();
    EXPECT_TRUE(Looks(OnScreen(touch), kRed));
    EXPECT_LT(glm::distance(camera->WorldToScreen(dot.Position()), Vec3(touch, 12)), 0.05f);
    const Ray ray = camera->ScreenPointToRay(touch);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, dot.Position())), dot.Position()), 1e-3f);
  }
}

TEST_F(CameraTest, OrderBeatsDepthWhichBeatsCreation) {
  ShapeRenderer& red = Dot(Spawn(), kRed);
  ShapeRenderer& green = Dot(Spawn(), kGreen);
  Shoot();
  EXPECT_TRUE(Looks(InWorld({}), kGreen));
  red.Object().SetPosition({0, 0, -1});
  Shoot();
  EXPECT_TRUE(Looks(InWorld({}), kRed));
  green.SetOrder(1);
  Shoot();
  EXPECT_TRUE(Looks(InWorld({}), kGreen));
}

TEST_F(CameraTest, HonoursOpacityLayersAndCanvases) {
  GameObject& faded = Spawn({-2, 0, 0});
  faded.SetOpacity(0.5f);
  Dot(faded.AddChild("Dot"), kRed);
  Dot(Spawn({2, 0, 0}), kRed).Object().SetLayer(5);
  camera->SetLayerMask(~(1u << 5));
  // A dot under a canvas is not the world camera's to draw, so the centre must stay black.
  Dot(Sketch([](Batch&) {}).AddChild("Dot"), kRed);
  Shoot();
  EXPECT_TRUE(Looks(InWorld({-2, 0, 0}), {0.5f, 0, 0}));
  EXPECT_TRUE(Looks(InWorld({2, 0, 0}), kBlack));
  EXPECT_TRUE(Looks(InWorld({}), kBlack));
}

TEST_F(CameraTest, AnOverlayCameraDrawsBetweenCanvases) {
  Sketch([](Batch& batch) { batch.DrawShape({{540, 0}, {1080, 1920}}, {.color = kBlue}); }, 6);
  Sketch([](Batch& batch) { batch.DrawShape({{0, 0}, {1080, 1920}}, {.color = kGreen}); }, 5);
  Dot(Spawn({100, 0, 0}), kRed);
  // The dot sits 100 units away, where the main camera does not see it, and covers 490 to 590
  // across the screen. Order 5 puts it over the green canvas of 5 and under the blue one of 6,
  // which hides it from 540 on.
  Spawn({100, 0, -10}).Add<Camera>().SetOrthographic(9.6f).SetOverlayOrder(5);
  Shoot();
  EXPECT_TRUE(Looks(OnScreen({400, 960}), kGreen));
  EXPECT_TRUE(Looks(OnScreen({520, 960}), kRed));
  EXPECT_TRUE(Looks(OnScreen({560, 960}), kBlue));
}

TEST_F(CameraTest, ASnapshotKeepsThePictureAfterTheSceneIsGone) {
  GameObject& dot = Dot(Spawn({2, 5, 0}), kRed).Object();
  Shoot();
  const RenderTexture texture({540, 960});
  Camera& copier = Spawn().Add<Camera>().SetTarget(texture);
  // Disabled, the copier draws only when RenderOnce asks, so the later Shoot cannot replace the
  // snapshot with a scene that has lost its dot.
  copier.SetEnabled(false);
  copier.CopyViewFrom(*camera);
  copier.RenderOnce();
  dot.Destroy();
  Sketch([&](Batch& batch) { batch.DrawSprite(texture.AsSprite(), {Vec2(0), Screen::Size()}); });
  Shoot();
  EXPECT_TRUE(Looks(InWorld({2, 5, 0}), kRed));
  // The texture has half the screen's size: (2, 5) lies at 540 + 200 and 960 + 500 on the screen,
  // which halves to 370 and 730.
  EXPECT_TRUE(Looks(Bitmap::FromPng(texture.Read().ToPng()).At(370, 730), kRed));
}

TEST_F(CameraTest, WorldTextLiesInItsObjectsPlaneAtItsSize) {
  GameObject& sign = Spawn({2, 3, 0});
  WorldText& text = sign.Add<WorldText>("HHH", 2, kRed);
  Shoot();
  const Vec2 centre = Vec2(camera->WorldToScreen(sign.Position()));
  EXPECT_LT(glm::distance(RedInk().Center(), centre), 4);
  EXPECT_NEAR(RedInk().Size().y, 140, 6) << "capitals are 0.7 of the em, which is 2 world units";
  EXPECT_GT(RedInk().Size().x, RedInk().Size().y);

  sign.SetLocalEuler({0, 0, 90});
  text.SetAlign(Align::Left);
  Shoot();
  EXPECT_GE(RedInk().min.y, centre.y) << "the text starts on its object, after the letter's bearing, and runs up";
  EXPECT_LT(RedInk().min.y, centre.y + 30);
  EXPECT_GT(RedInk().Size().y, RedInk().Size().x);
  EXPECT_NEAR(RedInk().Center().x, centre.x, 4);
}

TEST_F(WideWindowTest, DrawsOnlyInTheColumnAtAnyRenderScale) {
  // The dot spans -5.9 to -4.9, across the column's edge at -5.4, so red at -5.6 would mean that
  // it spilled over.
  Dot(Spawn({-5.4f, 3, 0}), kRed);
  for (const float scale : {1.0f, 0.5f}) {
    Graphics::SetRenderScale(scale);
    Shoot();
    EXPECT_TRUE(Looks(InWorld({-5.2f, 3, 0}), kRed));
    EXPECT_TRUE(Looks(InWorld({-5.6f, 3, 0}), Graphics::kBackdrop));
    EXPECT_TRUE(Looks(InWorld({0, 0, 0}), kBlack));
  }
  EXPECT_EQ(Graphics::Resolution(), PixelSize(135, 240));
}

TEST_F(CameraTest, AScaleThatRoundsToTheScreensSizeDrawsAsTheScreenItself) {
  Dot(Spawn({0.3f, 0.2f, 0}), kRed);
  Shoot();
  const Bitmap full = picture;
  Graphics::SetRenderScale(0.9999f);
  EXPECT_EQ(Graphics::Resolution(), PixelSize(Screen::Viewport().Size()));
  Shoot();
  EXPECT_EQ(picture.bytes, full.bytes) << "not drawn apart and stretched";
}

TEST_F(TallWindowTest, AFittedCameraKeepsItsWidth) {
  // A half height of 9.6 gives 9.6 * 360 / 780 = 4.43 across in this window. Fitted, the half
  // width is held at 5.4 and the height grows to 5.4 * 780 / 360 = 11.7.
  EXPECT_LT(camera->HalfExtent().x, 4.5f);
  camera->SetFitsWidth(true);
  EXPECT_NEAR(camera->HalfExtent().x, 5.4f, 1e-4f);
  EXPECT_NEAR(camera->HalfExtent().y, 11.7f, 1e-4f);
}

}  // namespace
}  // namespace zv
