#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace zv {
class Immediate;
}

namespace zv::sdk {

/// An overlay that states its immediate-mode interface on every pass, on an object of its own under a unique
/// identifier, until it is destroyed.
class OnGUIDrawer final : public Component {
 public:
  /// Opens one on "~OnGUIDrawer#" and the identifier. An identifier that is taken is logged, and gives null: the
  /// overlay that has it stays as it is.
  static OnGUIDrawer* Open(const std::string& identifier);
  static OnGUIDrawer* Find(const std::string& identifier);

  void SetOnGUI(std::function<void(Immediate&)> onGUIAction) { _onGUIAction = std::move(onGUIAction); }
  /// Frees the identifier, and ends the object.
  void Destroy();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::string _identifier;
  std::function<void(Immediate&)> _onGUIAction;
};

}  // namespace zv::sdk
