#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

// What a player would make of the scene as it stands.
namespace zv::inspect {

/// Every object that is active and not scaled to nothing, at or below `root`, in tree order.
std::vector<GameObject*> ShownObjects(GameObject& root);
/// The object's centre in screen units; a world object's as the camera nearest to it in the tree shows it.
Vec2 ScreenPosition(const GameObject& object);
/// The size of its interface rectangle on the screen, if it has one.
std::optional<Vec2> ScreenSize(const GameObject& object);
/// Its own interface or world text, if it has one.
std::optional<std::string> TextOf(const GameObject& object);
/// The size of type at which its interface text is drawn, after any shrinking to fit, in screen units.
std::optional<float> TextSizeOf(const GameObject& object);
/// Where on the screen the lines of its interface text are drawn, if it has any.
std::optional<Bounds2D> TextInkOf(const GameObject& object);
/// The sort order of the canvas that it is drawn on; the lowest of all for a world object, which lies beneath them.
int CanvasOrderOf(const GameObject& object);
/// Whether the interface that takes touches at its centre, such as a scrim, lies on a canvas above its own.
bool IsCovered(const GameObject& object);
/// Whether it is a button that a touch at its centre would press now.
bool IsPressable(const GameObject& object);

}  // namespace zv::inspect
