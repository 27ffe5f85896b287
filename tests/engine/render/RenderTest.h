/*
 * Fixture and helpers for tests that draw something and then look at the colours in a screenshot.
 * A test fills the scene through Spawn or Sketch, calls Shoot, and reads points of the stored
 * picture with OnScreen or InWorld, usually to compare them through Looks. The picture does not
 * follow later changes to the scene, so these need another Shoot.
 */
#pragma once

#include "engine/core/Screen.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Scene.h"
#include "tests/support/AppTest.h"

namespace zv {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

// Compares the largest error of the three channels, not their sum: being off by 0.02 in all three
// passes, being off by 0.04 in one fails. The failure text gives the colour that was seen.
inline testing::AssertionResult Looks(Color seen, Color wanted, float tolerance = 0.03f) {
  const Vec3 error = glm::abs(Vec3(seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b));
  if (std::max({error.x, error.y, error.z}) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the colour is " << seen.r << ", " << seen.g << ", " << seen.b;
}

/// An overlay that draws whatever a test gives it.
class SketchOverlay : public Overlay {
 public:
  // The function is kept and may run at any later drawing, so whatever it captures by reference
  // must live as long as the overlay.
  SketchOverlay(std::function<void(Batch&)> draw, int order) : _draw(std::move(draw)), _order(order) {}

  int SortOrder() const override { return _order; }
  void Draw(Batch& batch) override { _draw(batch); }

 private:
  std::function<void(Batch&)> _draw;
  int _order;
};

/// A black scene under a camera that shows 100 screen units for each world unit.
class RenderTest : public AppTest {
 protected:
  // A derived fixture with its own SetUp has to call this one first, since camera is null until
  // then.
  void SetUp() override {
    Boot();
    camera = &Spawn({0, 0, -10}).Add<Camera>().SetOrthographic(9.6f).SetBackground(kBlack);
  }

  static GameObject& Spawn(Vec3 position = Vec3(0)) { return Scene::Root().AddChild("Thing", position); }
  static GameObject& Sketch(std::function<void(Batch&)> draw, int order = 0) {
    return Spawn().Add<SketchOverlay>(std::move(draw), order).Object();
  }

  void Shoot() { picture = Graphics::Screenshot(); }
  Color OnScreen(Vec2 point) const {
    const PixelSize pixel = Screen::ToPixels(point);
    return picture.At(pixel.x, pixel.y);
  }
  // Projects through the camera as it is now, not as it was at Shoot. If the camera moves in
  // between, the point no longer matches the picture.
  Color InWorld(Vec3 point) const { return OnScreen(camera->WorldToScreen(point)); }

  Camera* camera = nullptr;
  Bitmap picture;
};

}  // namespace zv
