/*
 * Creates an OpenGL ES context through EGL that draws into an offscreen buffer. The constructor
 * sets up display, configuration and context, then leaves it to Resize to make the first surface
 * and the context current.
 */
#include "platform/headless/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <stdexcept>

#include "platform/native/GraphicsDriver.h"

namespace zv::platform {
namespace {

// clang-format off
constexpr EGLint kConfigAttributes[] = {
    EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24,
    EGL_NONE};
// clang-format on
constexpr EGLint kContextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

// Must directly follow the EGL call it checks, because eglGetError tells of the latest call only.
void Require(bool succeeded) {
  if (succeeded) return;
  throw std::runtime_error(fmt::format(
      "no usable OpenGL ES 3.0 (EGL error {:#x}); install libegl-mesa0 and libgl1-mesa-dri", eglGetError()));
}

}  // namespace

OffscreenContext::OffscreenContext(int width, int height) {
  // The display is the same for the whole process and stays initialised, which makes later contexts cheap.
  _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  Require(eglInitialize(_display, nullptr, nullptr));
  KeepGraphicsDriverLoaded();
  EGLint configCount = 0;
  // EGL also reports success when no configuration matches, so the count has to be checked as
  // well.
  Require(eglChooseConfig(_display, kConfigAttributes, &_config, 1, &configCount) && configCount == 1);
  _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, kContextAttributes);
  Require(_context != EGL_NO_CONTEXT);
  Resize(width, height);
}

OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a surface or context that is still current, so both are released
  // first.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroySurface(_display, _surface);
  eglDestroyContext(_display, _context);
}

// A pbuffer cannot change its size, so a new one takes its place. The old one goes only once the
// new one is current; if that fails, this throws and `_surface` still names the old one.
void OffscreenContext::Resize(int width, int height) {
  const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(_display, _config, size);
  Require(surface != EGL_NO_SURFACE && eglMakeCurrent(_display, surface, surface, _context));
  // There is no old surface when the constructor calls this.
  if (_surface) eglDestroySurface(_display, _surface);
  _surface = surface;
}

}  // namespace zv::platform
