#pragma once

namespace zv {
class GameObject;
}

namespace zv::bubbles {

/// Adds the overlays of the coin balloon and the gem balloon to the floating plane.
void AddMoneyBubbles(GameObject& plane);

}  // namespace zv::bubbles
