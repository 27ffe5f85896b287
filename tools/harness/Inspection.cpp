/*
 * Works out what is shown, where it lies, what it says and whether a touch would press it, keeping
 * no state of its own. An object with a Rect is placed by its interface rectangle, and a world
 * object through the camera that CameraOf picks. IsCovered and IsPressable take the centre from
 * ScreenPosition and ask the interface or the touch system what lies there.
 */
#include "tools/harness/Inspection.h"

#include <limits>

#include "engine/core/Screen.h"
#include "engine/input/Touches.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

namespace zv::inspect {
namespace {

constexpr float kSmallestScale = 1e-5f;

void CollectShown(GameObject& object, std::vector<GameObject*>& shown) {
  // The absolute value keeps mirrored objects, with a scale of -1, among the shown. Depth is
  // ignored, so a z scale of zero hides nothing.
  const Vec3 scale = glm::abs(object.LocalScale());
  // Returning here drops the whole subtree, so children of an object scaled to nothing are left
  // out whatever their own scale.
  if (!object.IsActiveInScene() || std::min(scale.x, scale.y) < kSmallestScale) return;
  // An object without a parent, such as the scene's root, is not listed, though its children are.
  if (object.Parent()) shown.push_back(&object);
  for (GameObject* child : object.Children()) CollectShown(*child, shown);
}

/// A camera above the object in the tree, or beside one of its ancestors, is the one that was made for it.
const Camera* CameraOf(const GameObject& object) {
  const std::vector<Camera*> cameras = Camera::Active();
  // Climbs from the object towards the root and stops at the first ancestor whose subtree holds a
  // camera that sees the object's layer. Among several at one level, the last in the active list
  // wins.
  for (const GameObject* ancestor = &object; ancestor; ancestor = ancestor->Parent()) {
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [&](const Camera* camera) {
      return camera->Sees(object.Layer()) && camera->Object().IsInside(*ancestor);
    });
    if (found != cameras.rend()) return *found;
  }
  return nullptr;
}

}  // namespace

std::vector<GameObject*> ShownObjects(GameObject& root) {
  std::vector<GameObject*> shown;
  CollectShown(root, shown);
  return shown;
}

Vec2 ScreenPosition(const GameObject& object) {
  if (const auto* rect = object.Get<Rect>()) return rect->ScreenBounds().Center();
  // Below a canvas, or with no matching camera, the object's position is taken as screen units
  // already.
  const Camera* camera = object.GetInParents<Canvas>() ? nullptr : CameraOf(object);
  return camera ? camera->WorldToScreen(object.Position()) : object.Position();
}

std::optional<Vec2> ScreenSize(const GameObject& object) {
  const auto* rect = object.Get<Rect>();
  return rect ? std::optional(rect->ScreenBounds().Size()) : std::nullopt;
}

std::optional<std::string> TextOf(const GameObject& object) {
  if (const auto* text = object.Get<Text>(); text && text->IsRunning()) return text->GetText();
  if (const auto* text = object.Get<WorldText>(); text && text->IsRunning()) return text->GetText();
  return std::nullopt;
}

std::optional<float> TextSizeOf(const GameObject& object) {
  const auto* text = object.Get<Text>();
  if (!text || !text->IsRunning()) return std::nullopt;
  const Rect& rect = text->GetRect();
  // Turns local size into screen size: a rectangle 100 high shown 50 high gives 0.5, so type of
  // size 40 counts as 20. A rectangle without height keeps the scale at 1.
  const float scale = rect.Height() > 0 ? rect.ScreenBounds().Size().y / rect.Height() : 1;
  return text->FittedSize() * scale;
}

std::optional<Bounds2D> TextInkOf(const GameObject& object) {
  const auto* text = object.Get<Text>();
  if (!text || !text->IsRunning() || text->GetText().empty()) return std::nullopt;
  const Rect& rect = text->GetRect();
  const Bounds2D local = rect.Bounds();
  const Bounds2D screen = rect.ScreenBounds();
  // Maps a point by its share of the local bounds: if x from 0 to 200 is shown from 100 to 200,
  // then 50 becomes 100 + 50 / 200 * 100 = 125. The lower limit on the size prevents division by
  // zero.
  const auto toScreen = [&](Vec2 point) {
    return screen.min + (point - local.min) / glm::max(local.Size(), Vec2(1e-3f)) * screen.Size();
  };
  const Bounds2D ink = text->InkBounds();
  return Bounds2D{toScreen(ink.min), toScreen(ink.max)};
}

int CanvasOrderOf(const GameObject& object) {
  const auto* canvas = object.GetInParents<Canvas>();
  return canvas ? canvas->SortOrder() : std::numeric_limits<int>::min();
}

bool IsCovered(const GameObject& object) {
  const GameObject* above = Interface::HitTest(ScreenPosition(object)).object;
  // With nothing hit the object is not covered, and neither is it by something of the same sort
  // order, as the comparison is strict.
  return above && CanvasOrderOf(*above) > CanvasOrderOf(object);
}

bool IsPressable(const GameObject& object) {
  const auto* button = object.Get<Button>();
  if (!button || !button->HasAppeared() || !button->IsInteractable()) return false;
  const Vec2 centre = ScreenPosition(object);
  // The handler must be this very object, so one that a cover or even its own child handles
  // touches for is not pressable.
  return Bounds2D{Vec2(0), Screen::Size()}.Contains(centre) && Touches::HandlerAt(centre) == &object;
}

}  // namespace zv::inspect
