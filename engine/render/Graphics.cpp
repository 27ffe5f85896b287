#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/Overlay.h"
#include "engine/render/Roster.h"
#include "engine/render/gl/DeviceWork.h"
#include "engine/render/gl/Framebuffer.h"

namespace zv {
namespace {

constexpr float kSmallestScale = 0.1f;

struct State {
  Batch batch;
  CameraPass cameraPass{batch};
  float renderScale = 1;
  bool isScaleChosen = false;
  std::optional<RenderTexture> scaledWorld;
  TriangleStream::Tally drawn;
  double deviceWork = 0;
  bool hasDrawn = false;
  /// The frame in which the batch last tidied its atlas.
  int64_t tidiedAt = -1;
};

AppLocal<State> state;

PixelSize WindowSize() {
  const platform::WindowMetrics window = Application::Platform().GetWindow().Metrics();
  return {window.width, window.height};
}

void Clear(Color color) {
  const DeviceWork work;
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void DrawInto(const RenderTexture& target, std::span<const Camera* const> cameras, Color backdrop) {
  const Framebuffer::Scope scope(target.Target());
  glViewport(0, 0, target.Size().x, target.Size().y);
  Clear(backdrop);
  for (const Camera* camera : cameras) state->cameraPass.Draw(*camera, target.Size());
}

void Tidy() {
  state->batch.BeginFrame();
  state->cameraPass.BeginFrame();
  state->tidiedAt = Time::FrameCount();
}

/// Clears the window and confines all that follows to the screen's part of it.
void EnterScreen() {
  Clear(Graphics::kBackdrop);
  const PixelSize corner = Screen::Viewport().min;
  const PixelSize size = Screen::Viewport().Size();
  glViewport(corner.x, corner.y, size.x, size.y);
  if (size == WindowSize()) return;
  glScissor(corner.x, corner.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
}

View ScreenView() {
  // Screen-space things may turn about any axis without leaving the view's depth.
  constexpr float kDepth = 1e5f;
  return {glm::orthoLH_NO(0.0f, Screen::kWidth, 0.0f, Screen::Height(), -kDepth, kDepth), Screen::Viewport().Size()};
}

void DrawWorld(std::span<const Camera* const> cameras) {
  const PixelSize resolution = Graphics::Resolution();
  if (resolution == PixelSize(Screen::Viewport().Size()) || cameras.empty()) {
    EnterScreen();
    for (const Camera* camera : cameras) state->cameraPass.Draw(*camera, Screen::Viewport().Size());
    return;
  }
  if (!state->scaledWorld || state->scaledWorld->Size() != resolution) state->scaledWorld.emplace(resolution);
  DrawInto(*state->scaledWorld, cameras, Graphics::kBackdrop);
  EnterScreen();
  state->batch.Begin(ScreenView());
  state->batch.DrawSprite(state->scaledWorld->AsSprite(), {Vec2(0), Screen::Size()});
}

void DrawOverlays(std::span<const Camera* const> cameras) {
  std::vector<Overlay*> overlays = Roster<Overlay>::Running();
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](const Overlay* a, const Overlay* b) { return a->SortOrder() < b->SortOrder(); });
  Batch& batch = state->batch;
  auto camera = cameras.begin();
  const auto drawCamerasBelow = [&](std::optional<int> order) {
    for (; camera != cameras.end() && (!order || *(*camera)->OverlayOrder() < *order); ++camera) {
      state->cameraPass.Draw(**camera, Screen::Viewport().Size());
    }
  };
  for (Overlay* overlay : overlays) {
    drawCamerasBelow(overlay->SortOrder());
    batch.Begin(ScreenView());
    Guarded([&] { overlay->Draw(batch); });
  }
  drawCamerasBelow(std::nullopt);
  batch.Flush();
}

}  // namespace

void Graphics::DrawFrame() {
  Application::Platform().GetWindow().UseGraphics();
  if (!state->hasDrawn) {
    // All at the start, where a moment is not missed, in place of some in the first frame of each game.
    state->batch.Prepare();
    state->cameraPass.Prepare();
    // The compiler's own tables are large, and nothing is left for it to do.
    glReleaseShaderCompiler();
  }
  state->hasDrawn = true;
  Tidy();
  *TriangleStream::Drawn = {};
  *DeviceWork::Seconds = 0;

  for (Camera* camera : Roster<Camera>::Running()) camera->RenderOnce();
  const std::vector<Camera*> cameras = Camera::Active();
  const auto firstOverlaid =
      std::find_if(cameras.begin(), cameras.end(), [](const Camera* camera) { return camera->OverlayOrder(); });
  const size_t worldCameras = firstOverlaid - cameras.begin();
  DrawWorld({cameras.data(), worldCameras});
  DrawOverlays({cameras.data() + worldCameras, cameras.size() - worldCameras});

  glDisable(GL_SCISSOR_TEST);
  state->drawn = *TriangleStream::Drawn;
  state->deviceWork = *DeviceWork::Seconds;
}

Bitmap Graphics::Screenshot() {
  DrawFrame();
  return Framebuffer::ReadCurrent(WindowSize());
}

int Graphics::DrawCalls() { return state->drawn.drawCalls; }

int Graphics::Vertices() { return state->drawn.vertices; }

double Graphics::DeviceSeconds() { return state->deviceWork; }

void Graphics::CountDeviceWork(bool isCounting) { *DeviceWork::IsCounting = isCounting; }

void Graphics::Finish() {
  if (state->hasDrawn) glFinish();
}

void Graphics::SetRenderScale(float scale) { state->renderScale = std::clamp(scale, kSmallestScale, 1.0f); }

float Graphics::RenderScale() { return state->renderScale; }

void Graphics::ChooseRenderScale(float scale) {
  SetRenderScale(scale);
  state->isScaleChosen = true;
}

bool Graphics::IsRenderScaleChosen() { return state->isScaleChosen; }

PixelSize Graphics::Resolution() {
  // Rounded, as a scale a hair below 1 is often measured on a device that keeps up, and means the screen's own size.
  return glm::max(PixelSize(glm::round(Vec2(Screen::Viewport().Size()) * state->renderScale)), 1);
}

void Graphics::DrawToTarget(const Camera& camera) {
  if (!state->hasDrawn) return;
  // A frame that is not drawn still tidies the atlas, or what its captures add would pile up until one is.
  if (state->tidiedAt != Time::FrameCount()) Tidy();
  const Camera* const cameras[] = {&camera};
  DrawInto(*camera.Target(), cameras, kTransparent);
  // A device that draws later than it is told, as a software rasteriser does, would otherwise keep the picture's
  // triangles until something else is drawn: when frames are not drawn, capture after capture piles up there.
  glFlush();
}

}  // namespace zv
