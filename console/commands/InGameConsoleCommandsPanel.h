#pragma once

#include <string>
#include <vector>

#include "console/commands/CommandRegistry.h"
#include "engine/animation/Routine.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace zv {
class ScrollView;
}

namespace zv::console {

/// The registered commands, a title per group and a tinted block per command with the controls that call, read or
/// write it. The rows are built a few a frame once the panel exists.
class InGameConsoleCommandsPanel final : public Component {
 public:
  static constexpr Color _containerOddBGColor{0.4f, 0.2f, 0.7f, 1};
  static constexpr Color _containerEvenBGColor{0.4f, 0.4f, 0.7f, 1};
  static constexpr Color _fetchButtonColor{1, 0.4f, 0.4f, 1};
  static constexpr Color _setButtonColor{0.25f, 0.45f, 1, 1};
  static constexpr Color _callButtonColor{1, 0.5f, 1, 1};
  static constexpr Color _boolToggleTextColor{0, 1, 1, 1};
  static constexpr Color _boolToggleBGColor{0.16f, 0.16f, 0.22f, 1};

  /// Builds "~CommandsPanel" under `parent`, hidden, and queues its rows; later calls return the same panel.
  static InGameConsoleCommandsPanel& InitializePanel(GameObject& parent);

  /// The groups as the panel lists them, copied from the registry when the panel was built.
  const std::vector<CommandRegistry::Group>& Commands() const { return _commandsDictionary; }
  ScrollView& CommandItemsView() const { return *_scrollCommandItemsField; }
  /// Whether every row has been built.
  bool IsBuilt() const { return _isBuilt; }

 private:
  void GatherBindingInfo();
  static Routine InitializeCommandItemsField();

  std::vector<CommandRegistry::Group> _commandsDictionary;
  ScrollView* _scrollCommandItemsField = nullptr;
  bool _isBuilt = false;
};

}  // namespace zv::console
