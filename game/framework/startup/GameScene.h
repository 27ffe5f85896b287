#pragma once

#include <functional>

namespace zv {

class GameObject;

/// Builds what lives for the whole run: the GameManager, its managers and the screens that lie over every game.
/// `addFloatingOverlays` fills the plane in which solid things float over the interface.
void BuildGameScene(const std::function<void(GameObject& plane)>& addFloatingOverlays);

}  // namespace zv
