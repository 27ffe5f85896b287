#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zv {

/// A button that shows the chosen one of its options, and opens their list on a layer of its own over everything up
/// to that layer's order. A tap on an option chooses it; a tap anywhere else closes the list.
class Dropdown final : public Button {
 public:
  struct Look {
    Color text = kWhite;
    Color background = kWhite;
    Color selectedBackground = Color{0.5f, 0.5f, 0.5f, 1};
    float itemHeight = 126;
    float textSize = 48;
    int layer = 0;  ///< The list's canvas order.
  };

  Dropdown(Text& caption, std::vector<std::string> options, Look look);

  /// When a tap chooses an option, with its index.
  Event<int> Changed;

  const std::vector<std::string>& Options() const { return _options; }
  int Selected() const { return _selected; }
  /// Shows that option in the caption; an index out of range is ignored.
  Dropdown& Select(int index);
  bool IsOpen() const { return _list.Get() != nullptr; }
  void Close();

 private:
  static constexpr int kMostShown = 6;

  void OnCreate() override;
  void OnDisable() override;
  void Open();
  void Choose(int index);

  Text& _caption;
  std::vector<std::string> _options;
  Look _look;
  int _selected = 0;
  Ref<GameObject> _list;
};

}  // namespace zv
