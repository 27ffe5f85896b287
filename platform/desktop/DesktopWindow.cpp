/*
 * Opens the SDL window with its OpenGL ES context, gathers its events and paces its frames. Each
 * SDL event passes through the translator together with the window's current size. Present swaps
 * the buffers and then sleeps until the next frame is due, by a due time that it carries from
 * frame to frame.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <thread>

#include "platform/native/GraphicsDriver.h"

namespace zv::platform {
namespace {

using namespace std::chrono_literals;

constexpr int kSmallestHeight = 480;
constexpr int kShareOfDesktopPercent = 88;
constexpr int kIdleMilliseconds = 250;

// Gives a portrait 9:16 shape. A height that is a multiple of 16 divides exactly: 480 gives 270.
constexpr int WidthFor(int height) { return height * 9 / 16; }

// Passes the handle through, so that it can stand in an initialiser list, where a throw destroys
// the members already made.
template <class Handle>
Handle* RequireOpenGl(Handle* handle) {
  if (handle) return handle;
  throw std::runtime_error(
      fmt::format("no usable OpenGL ES 3.0 ({}); install your graphics driver, or libgl1-mesa-dri to draw without one",
                  SDL_GetError()));
}

/// A trackpad reports fingers too, but they are not on the window.
bool IsTrackpadPress(const SDL_Event& event) {
  // Dropping the press is enough: the translator finds no slot for the moves and the release that
  // follow, and drops them too. An unknown device is -1, below DIRECT, and so passes.
  return event.type == SDL_FINGERDOWN && SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT;
}

SDL_Window* OpenWindow() {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Rounds down to a multiple of 16 to keep the shape exact: of 1040 usable points, 88% is 915,
  // which becomes 912, with a width of 513. A desktop size left at zero gives the smallest height.
  const int height = std::max(kSmallestHeight, desktop.h * kShareOfDesktopPercent / 100 / 16 * 16);
  return SDL_CreateWindow("Zelvantra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

DesktopWindow::Video::Video() {
  // Left to itself, SDL falls back on a window that nobody can see. SDL_VIDEODRIVER still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // Otherwise SDL would also report a finger as a mouse, and one touch would arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also counts as a press in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    // SDL may switch text input on by itself at the start, and the translator takes edit keys
    // whenever it is on.
    SDL_StopTextInput();
    return;
  }
  // Copied before SDL_Quit, which may clear the message.
  const std::string reason = SDL_GetError();
  // The destructor does not run when the constructor throws, so this has to clean up here.
  SDL_Quit();
  throw std::runtime_error(
      fmt::format("no display ({}); start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY", reason));
}

DesktopWindow::Video::~Video() { SDL_Quit(); }

DesktopWindow::DesktopWindow()
    : _window(RequireOpenGl(OpenWindow()), SDL_DestroyWindow),
      _context(RequireOpenGl(SDL_GL_CreateContext(_window.get())), SDL_GL_DeleteContext) {
  // Has to follow the creation of the context, by which time the driver is loaded.
  KeepGraphicsDriverLoaded();
  SDL_SetWindowMinimumSize(_window.get(), WidthFor(kSmallestHeight), kSmallestHeight);
  _waitsForDisplay = SDL_GL_SetSwapInterval(1) == 0;
}

WindowMetrics DesktopWindow::Metrics() const {
  const EventTranslator::Extent extent = Extent();
  return {.width = extent.pixelWidth, .height = extent.pixelHeight};
}

void DesktopWindow::SetTyping(bool isTyping) { isTyping ? SDL_StartTextInput() : SDL_StopTextInput(); }

void DesktopWindow::TakeEvents(std::vector<WindowEvent>& events) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (IsTrackpadPress(event)) continue;
    // Measures the window anew for each event, as its size may change between two of them.
    if (const auto translated = _translator.Translate(event, Extent())) events.push_back(*translated);
  }
}

void DesktopWindow::Present() {
  SDL_GL_SwapWindow(_window.get());
  // Counts from the last due time and not from now, so that small oversleeps do not add up. After
  // a long frame the due time moves up to now, which drops the backlog instead of rushing through
  // it.
  _frameDue = std::max(_frameDue + FrameInterval(), std::chrono::steady_clock::now());
  std::this_thread::sleep_until(_frameDue);
}

// With no event to fill in, SDL leaves the one that ended the wait in the queue for TakeEvents.
void DesktopWindow::Idle() { SDL_WaitEventTimeout(nullptr, kIdleMilliseconds); }

EventTranslator::Extent DesktopWindow::Extent() const {
  EventTranslator::Extent extent;
  SDL_GL_GetDrawableSize(_window.get(), &extent.pixelWidth, &extent.pixelHeight);
  SDL_GetWindowSize(_window.get(), &extent.pointWidth, &extent.pointHeight);
  return extent;
}

std::chrono::nanoseconds DesktopWindow::FrameInterval() const {
  if (_targetFrameRate <= 0) return 0ns;
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
  // Where the display sets about the right pace, run a little ahead of it: two clocks at one rate would drop frames.
  const bool displayPaces = _waitsForDisplay && std::abs(mode.refresh_rate - _targetFrameRate) <= 1;
  // A target of 60 on a 60 Hz display gives 1 s / 62, about 16.1 ms, and the swap does the rest of
  // the waiting. On a 144 Hz display it gives the full 16.7 ms.
  return std::chrono::nanoseconds(1s) / (_targetFrameRate + (displayPaces ? 2 : 0));
}

}  // namespace zv::platform
