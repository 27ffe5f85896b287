/*
 * Fits the 1080-unit-wide screen into the window and converts between its units and window pixels;
 * Fit alone writes the sizes that the other methods read.
 */
#include "engine/core/Screen.h"

#include "engine/core/AppLocal.h"
#include "platform/Window.h"

namespace zv {
namespace {

struct ScreenState {
  Bounds2D viewport{{0, 0}, {Screen::kWidth, Screen::kMinHeight}};
  Bounds2D safeArea = viewport;
  float height = Screen::kMinHeight;
  Event<> resized;
};

AppLocal<ScreenState> screen;

}  // namespace

float Screen::Height() { return screen->height; }
Bounds2D Screen::SafeArea() { return screen->safeArea; }
Bounds2D Screen::Viewport() { return screen->viewport; }
float Screen::PixelsPerUnit() { return screen->viewport.Size().x / kWidth; }
Vec2 Screen::FromPixels(Vec2 pixels) { return (pixels - screen->viewport.min) / PixelsPerUnit(); }
Vec2 Screen::ToPixels(Vec2 units) { return units * PixelsPerUnit() + screen->viewport.min; }
Event<>& Screen::Resized() { return screen->resized; }

void Screen::Fit(const platform::WindowMetrics& window) {
  const Vec2 size(window.width, window.height);
  // A 1920 x 1080 window gives floor(607.5) = 607 pixels, with the column starting at pixel 656; a
  // 1080 x 2400 one keeps its full width.
  const float width = std::min(size.x, std::floor(size.y * kWidth / kMinHeight));
  if (width < 1) return;  // A minimised window has no size.

  const float left = std::floor((size.x - width) / 2);
  const Bounds2D viewport{{left, 0}, {left + width, size.y}};
  const float unitsPerPixel = kWidth / width;
  const float height = size.y * unitsPerPixel;
  // The origin is at the bottom, so the bottom inset raises min.y and the top one lowers max.y.
  const Bounds2D safeArea{{0, window.insetBottom * unitsPerPixel}, {kWidth, height - window.insetTop * unitsPerPixel}};
  if (viewport == screen->viewport && safeArea == screen->safeArea) return;

  screen->viewport = viewport;
  screen->safeArea = safeArea;
  screen->height = height;
  // Raised last, so that listeners read the new sizes.
  screen->resized.Raise();
}

}  // namespace zv
