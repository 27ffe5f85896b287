/*
 * Finds shown objects by name, then reads or presses them as a player would. Lookups go through
 * FindAll, which filters inspect::ShownObjects: Find and Get take its first match, while
 * FindPressable takes the first that a touch would press. Press alone runs frames, sending its
 * touch through Down, Move and Up; the other methods look at the scene as it stands.
 */
#include "engine/core/Screen.h"
#include "engine/input/Touches.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"
#include "platform/native/OpenFile.h"
#include "tools/harness/Harness.h"
#include "tools/harness/Inspection.h"

namespace zv {
namespace {

std::vector<GameObject*> FindAll(std::string_view name) {
  // The slash makes whole path parts match: "Hub/RetryButton" fits "Main/Hub/RetryButton", but
  // "Button" does not fit "RetryButton". Adding one before the object's path lets a full path
  // match as well.
  const std::string ending = fmt::format("/{}", name);
  std::vector<GameObject*> objects = inspect::ShownObjects(Scene::Root());
  std::erase_if(objects, [&](const GameObject* object) {
    // Comparing the bare name first avoids building the path of objects that cannot match.
    return !name.ends_with(object->Name()) || !("/" + object->Path()).ends_with(ending);
  });
  return objects;
}

GameObject* FindPressable(std::string_view name) {
  for (GameObject* object : FindAll(name)) {
    if (inspect::IsPressable(*object)) return object;
  }
  return nullptr;
}

// Explains the first shown match only, and in this order: later answers assume that the earlier
// causes are ruled out, since a hit test means little for a point off the screen.
std::string WhyNotPressable(std::string_view name) {
  const std::vector<GameObject*> shown = FindAll(name);
  if (shown.empty()) return "it is not shown";
  const Vec2 at = inspect::ScreenPosition(*shown.front());
  if (!Bounds2D{Vec2(0), Screen::Size()}.Contains(at)) return "it is off the screen";
  const GameObject* handler = Touches::HandlerAt(at);
  if (handler && handler != shown.front()) return fmt::format("it is covered by {}", handler->Path());
  // A card takes the touches that land on it without handling them.
  const Interface::Hit hit = Interface::HitTest(at);
  if (!handler && hit.object && hit.isInteractable) return fmt::format("it is covered by {}", hit.object->Path());
  return "it is switched off or no button";
}

}  // namespace

GameObject* Harness::Find(std::string_view name) const {
  const std::vector<GameObject*> objects = FindAll(name);
  return objects.empty() ? nullptr : objects.front();
}

GameObject& Harness::Get(std::string_view name) const {
  GameObject* object = Find(name);
  if (!object) throw std::runtime_error(fmt::format("no object \"{}\" is shown", name));
  return *object;
}

Vec2 Harness::ScreenPosition(const GameObject& object) const { return inspect::ScreenPosition(object); }

bool Harness::IsPressable(std::string_view name) const { return FindPressable(name) != nullptr; }

void Harness::Press(std::string_view name) {
  // The default limit of StepUntil applies, ten seconds of fake time. The reason is worked out
  // after that, from the scene as the last frame left it.
  if (!StepUntil([&] { return IsPressable(name); })) {
    throw std::runtime_error(fmt::format("cannot press \"{}\": {}", name, WhyNotPressable(name)));
  }
  // The frame that takes the press may destroy the button, so it is held in a Ref and tested
  // again. If it is gone, the finger lifts where it came down.
  const Ref<GameObject> button = FindPressable(name);
  Down(ScreenPosition(*button));
  Step();
  // A button that is still sliding in would be gone from under the finger by the lift.
  if (button) Move(ScreenPosition(*button));
  Up();
  Step();
}

// Throws through Get when the object is not shown; an empty result means that it is shown but has
// no running text on or below it.
std::string Harness::TextOf(std::string_view name) const {
  for (const GameObject* object : inspect::ShownObjects(Get(name))) {
    if (const std::optional<std::string> text = inspect::TextOf(*object)) return *text;
  }
  return "";
}

bool Harness::Shows(std::string_view text) const {
  const std::vector<GameObject*> objects = inspect::ShownObjects(Scene::Root());
  return std::any_of(objects.begin(), objects.end(), [&](const GameObject* object) {
    const std::optional<std::string> shown = inspect::TextOf(*object);
    return shown && shown->find(text) != std::string::npos && object->WorldOpacity() > 0;
  });
}

int Harness::Shot(const std::string& file) const {
  // The screenshot comes first, so the count returned belongs to that drawing.
  platform::WriteWholeFile(file, Graphics::Screenshot().ToPng());
  return Graphics::DrawCalls();
}

}  // namespace zv
