#include <emscripten/bind.h>

#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "tools/harness/Inspection.h"

namespace zv {
namespace {

using emscripten::val;

/// `zelvantra.tree()` in the browser's console, and the browser test's eyes: it changes nothing. As the drive tool's
/// `tree`, with `x` and `y` in the canvas's pixels from its bottom-left corner.
val Tree() {
  val objects = val::array();
  for (const GameObject* object : inspect::ShownObjects(Scene::Root())) {
    const Vec2 at = Screen::ToPixels(inspect::ScreenPosition(*object));
    val entry = val::object();
    entry.set("path", object->Path());
    entry.set("x", at.x);
    entry.set("y", at.y);
    entry.set("text", inspect::TextOf(*object).value_or(""));
    entry.set("pressable", inspect::IsPressable(*object));
    objects.call<void>("push", entry);
  }
  return objects;
}

EMSCRIPTEN_BINDINGS(scene_report) { emscripten::function("tree", &Tree); }

}  // namespace
}  // namespace zv
