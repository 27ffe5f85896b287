/*
 * Connects the browser page to the game's window interface. The page's screen object does the
 * browser side: it queues input events and measures the canvas, and this code turns its answers
 * into WindowEvent and WindowMetrics values. The constructor makes the WebGL2 context current
 * before it first measures the canvas, so the metrics are filled in when the window exists.
 * TakeFrameTurn thins out the display's refreshes to the target frame rate.
 */
#include "platform/web/WebWindow.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace zv::platform {
namespace {

using Type = WindowEvent::Type;

/// How much of a frame's time a refresh may come early, and still count.
constexpr double kEarliness = 0.25;

/// By the names that page/screen.js gives them.
Type TypeNamed(const std::string& name) {
  // Built once, at the first call. A name that is not in the table makes at() throw
  // std::out_of_range, so a new event on the page needs an entry here.
  static const std::map<std::string, Type> kTypes = {
      {"down", Type::TouchDown}, {"move", Type::TouchMove}, {"up", Type::TouchUp},   {"focus", Type::FocusGained},
      {"blur", Type::FocusLost}, {"hide", Type::Paused},    {"show", Type::Resumed}, {"quit", Type::Quit},
      {"text", Type::Typed},     {"key", Type::KeyPressed}};
  return kTypes.at(name);
}

EditKey KeyNamed(const std::string& name) {
  static const std::map<std::string, EditKey> kKeys = {{"Backspace", EditKey::Backspace},
                                                       {"Enter", EditKey::Enter},
                                                       {"ArrowLeft", EditKey::Left},
                                                       {"ArrowRight", EditKey::Right}};
  return kKeys.at(name);
}

}  // namespace

WebWindow::WebWindow() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.alpha = false;
  attributes.antialias = false;  // The shaders smooth the edges.
  // Extensions stay off until code enables them by name.
  attributes.enableExtensionsByDefault = false;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
  if (context <= 0) throw std::runtime_error("The browser could not start WebGL2. Close some tabs and try again.");
  emscripten_webgl_make_context_current(context);
  FitToPage();
}

void WebWindow::TakeEvents(std::vector<WindowEvent>& events) {
  for (const emscripten::val& event :
       emscripten::vecFromJSArray<emscripten::val>(_screen.call<emscripten::val>("takeEvents"))) {
    // Appends without clearing, so events that the caller already holds stay in front.
    events.push_back({TypeNamed(event["type"].as<std::string>()), event["finger"].as<int>(), event["x"].as<float>(),
                      event["y"].as<float>()});
    // Fetched after push_back, which may move the vector's elements.
    WindowEvent& taken = events.back();
    if (taken.type == Type::Typed) taken.text = event["text"].as<std::string>();
    if (taken.type == Type::KeyPressed) taken.key = KeyNamed(event["text"].as<std::string>());
  }
}

bool WebWindow::TakeFrameTurn(double now) {
  // A rate of 0 or less means no limit: every refresh gets a frame.
  if (_targetFrameRate <= 0) return true;
  const double interval = 1.0 / _targetFrameRate;
  // Times are in seconds. At 60 frames on a 120 Hz display, the frame at 0 ms sets the next due
  // time to 16.7 ms. The refresh at 8.3 ms comes before 16.7 - 4.2 = 12.5 ms and is refused; the
  // one at 16.7 ms is taken.
  if (now < _frameDue - kEarliness * interval) return false;
  // A late frame is made up for, but by less than it would take to run two in a row.
  _frameDue = std::max(_frameDue, now - kEarliness * interval) + interval;
  return true;
}

void WebWindow::FitToPage() {
  const auto size = _screen.call<emscripten::val>("fit");
  _metrics = {.width = size["width"].as<int>(),
              .height = size["height"].as<int>(),
              .insetTop = size["insetTop"].as<int>(),
              .insetBottom = size["insetBottom"].as<int>()};
}

}  // namespace zv::platform
