#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace zv {

class Rect;
class Text;

/// The developer displays' lines: red, at the upper left, in type a fiftieth of the screen's height, counted from the
/// top of the safe area, each on a shade of its own width. They show only on a device that the developer console
/// admits, on a canvas of their own: over the game, its ads and its popups, and under the console's panels and popups
/// and the system's dialogs, which the immediate interface would cover.
class DeveloperLines final : public Component {
 public:
  static constexpr int kSortOrder = 32000;

  static bool AreShown();
  /// The text on the given line, after that many empty ones.
  void Show(int line, const std::string& text);

 private:
  struct Row {
    Ref<Rect> shade;
    Ref<Text> text;
  };

  void OnCreate() override;
  void OnLateUpdate() override;

  Ref<GameObject> _canvas;
  std::map<int, Row> _rows;
};

}  // namespace zv
