#pragma once

#include <functional>
#include <optional>

#include "console/commands/CommandRegistry.h"
#include "engine/scene/Component.h"

namespace zv {
class Text;
}

namespace zv::console {

/// An editor's current value as its parameter's type; nothing, with the reason noted, when its text does not parse.
using ValueGetter = std::function<std::optional<CommandValue>()>;

/// The controls of one command in its block: what its buttons read and call, and the line that tells why a press
/// did nothing.
class CommandRow final : public Component {
 public:
  /// Builds the controls of `command` into `block`, below its label.
  static CommandRow& Build(GameObject& block, const ConsoleCommand& command);

  /// A parameter's name, when it has one, and its editor, in `container`.
  static ValueGetter HandleParameterField(const CommandParameter& parameter, GameObject& container, CommandRow& row);

  /// Shows why a press did nothing, and logs it as a warning: a typing slip is no exception, and must not stop the
  /// capture of the log.
  void Reject(const std::string& reason);

  explicit CommandRow(const ConsoleCommand& command) : _command(command) {}
  /// The reason shown for the last press that did nothing, or empty.
  std::string Problem() const;

 private:
  void BuildField(GameObject& block);
  void BuildMethod(GameObject& block);
  void BuildProperty(GameObject& block);
  /// The values of all getters, or nothing after rejecting the first that failed.
  std::optional<std::vector<CommandValue>> Collect(const std::vector<ValueGetter>& getters);
  void ClearProblem();

  const ConsoleCommand& _command;
  Text* _problem = nullptr;
};

}  // namespace zv::console
