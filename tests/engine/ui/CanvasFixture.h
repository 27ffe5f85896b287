#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "tests/support/AppTest.h"

namespace zv {

/// An empty application with one canvas.
class CanvasFixture : public EngineTest {
 protected:
  /// A rectangle whose centre is given from the parent's bottom-left corner.
  static GameObject& Box(GameObject& parent, Vec2 center, Vec2 size) {
    return ui::Node(parent, "Box", Place::BottomLeft(center, size));
  }
  /// A button that adds its name to `clicks`.
  Button& AddButton(GameObject& object, std::string name) {
    Button& button = object.Add<Button>();
    button.Clicked.Add([this, name] { clicks += name; });
    return button;
  }

  /// Waits until the buttons that have just come on show take presses.
  void LetButtonsAppear() { StepSeconds(Button::kAppearTime); }

  GameObject& canvas = ui::CanvasNode(Scene::Root());
  std::string clicks;
};

}  // namespace zv
