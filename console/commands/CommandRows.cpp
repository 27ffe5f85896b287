/*
 * Builds the controls with which a user runs one console command, and connects them to its
 * functions. Each parameter gets an editor suited to its kind, reduced to a getter that yields a
 * typed value or nothing. A press goes through Collect, which runs the getters and lets the
 * command proceed only if all of them succeed. A text that does not parse reaches Reject, which
 * shows the reason under the controls. The closures hold references to the widgets, the row and
 * the command, so these must outlive any press.
 */
#include "console/commands/CommandRows.h"

#include <algorithm>
#include <memory>

#include "console/commands/ConsoleWidgets.h"
#include "console/commands/InGameConsoleCommandsPanel.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/style/Key.h"

namespace zv::console {
namespace {

using Panel = InGameConsoleCommandsPanel;

constexpr Color kProblemColor = kCoral;
constexpr float kProblemSize = 40;

/// An editor: what it holds now, and a way to show a value read from the member.
struct Editor {
  // Yields nothing when the input cannot be turned into a value; the getter has then already
  // reported why.
  ValueGetter get;
  std::function<void(const CommandValue&)> show;
};

// The click handler, the getter and the show function share one flag on the heap, since all of
// them outlive this call. Updating flag and label together in one place keeps the button's text
// true to the value.
Editor BoolEditor(GameObject& container, bool initial) {
  auto flag = std::make_shared<bool>(initial);
  Key& key = ConsoleWidgets::CreateButton(container, initial ? "True" : "False", Panel::_boolToggleBGColor);
  key.Label()->SetColor(Panel::_boolToggleTextColor);
  key.Object().Add<Flexible>(1);
  const auto show = [flag, &key](bool value) {
    *flag = value;
    key.Label()->SetText(value ? "True" : "False");
  };
  key.Clicked.Add(&key, [show, flag] { show(!*flag); });
  // A value that is not a bool is shown as False instead of throwing.
  return {[flag] { return CommandValue(*flag); },
          [show](const CommandValue& value) { show(std::holds_alternative<bool>(value) && std::get<bool>(value)); }};
}

Editor TextEditor(GameObject& container, const CommandParameter& parameter, const std::string& initial,
                  bool replacesComma, CommandRow& row) {
  // The filter only limits what can be typed; text such as a lone minus sign or an empty field
  // still has to get past ParseValue.
  const CharacterFilter filter = IsInteger(parameter.kind)   ? CharacterFilter::Integer
                                 : IsDecimal(parameter.kind) ? CharacterFilter::Decimal
                                                             : CharacterFilter::None;
  InputField& field = ConsoleWidgets::CreateInputField(container, std::nullopt, std::nullopt, filter);
  field.SetText(initial);
  const ValueKind kind = parameter.kind;
  const std::string name = parameter.name;
  // Parsing waits until a press, so half-typed text raises no complaint. With replacesComma, "1,5"
  // is read as "1.5". The error is prefixed with the parameter's name when it has one, which tells
  // the user which of several editors to correct.
  return {[&field, &row, kind, replacesComma, name]() -> std::optional<CommandValue> {
            std::string text = field.GetText();
            if (replacesComma) std::replace(text.begin(), text.end(), ',', '.');
            std::string error;
            std::optional<CommandValue> value = ParseValue(kind, text, error);
            if (!value) row.Reject(name.empty() ? error : name + ": " + error);
            return value;
          },
          [&field](const CommandValue& value) { field.SetText(ToText(value)); }};
}

Editor EnumEditor(GameObject& container, const CommandParameter& parameter, const std::string& initial) {
  Dropdown& dropdown = ConsoleWidgets::CreateDropdown(container, parameter.enumNames);
  const auto show = [&dropdown](const std::string& name) {
    const auto& options = dropdown.Options();
    const auto found = std::find(options.begin(), options.end(), name);
    // A name that is not among the options leaves the selection as it was.
    if (found != options.end()) dropdown.Select(static_cast<int>(found - options.begin()));
  };
  show(initial);
  return {[&dropdown]() -> std::optional<CommandValue> {
            // With no options there is no name to index, so a default value is returned. It still
            // counts as a value, and Collect does not stop on it.
            if (dropdown.Options().empty()) return CommandValue();
            return CommandValue(dropdown.Options()[dropdown.Selected()]);
          },
          [show](const CommandValue& value) { show(ToText(value)); }};
}

/// An editor for the parameter's type, starting at `initial`; none for a type without one.
Editor CreateEditor(GameObject& container, const CommandParameter& parameter,
                    const std::optional<CommandValue>& initial, bool replacesComma, CommandRow& row) {
  switch (parameter.kind) {
    case ValueKind::Bool:
      // A missing initial value, or one of another type, starts the button at False.
      return BoolEditor(container, initial && std::holds_alternative<bool>(*initial) && std::get<bool>(*initial));
    case ValueKind::Enum:
      // Without an initial value the first name is chosen, and with no names at all an empty text,
      // which selects nothing.
      return EnumEditor(container, parameter,
                        initial                       ? ToText(*initial)
                        : parameter.enumNames.empty() ? ""
                                                      : parameter.enumNames.front());
    case ValueKind::Other:
      // No widget is made, but the getter still returns a default value, so one such parameter
      // does not keep a method's other parameters from being collected.
      return {[] { return CommandValue(); }, [](const CommandValue&) {}};
    default:
      return TextEditor(container, parameter, initial ? ToText(*initial) : "", replacesComma, row);
  }
}

GameObject& ButtonRow(GameObject& block, Align alignment) {
  return ConsoleWidgets::CreateHorizontalContainerLayoutGroup(block, ConsoleWidgets::kRowHeight, alignment);
}

}  // namespace

// The row keeps a reference to the command, so the command must stay where it is for as long as
// the row lives. The problem line is created last to sit below the controls, yet before any press
// can happen, because Reject and ClearProblem use it without a check.
CommandRow& CommandRow::Build(GameObject& block, const ConsoleCommand& command) {
  CommandRow& row = block.Add<CommandRow>(command);
  switch (command.kind) {
    case ConsoleCommand::Kind::Field:
      row.BuildField(block);
      break;
    case ConsoleCommand::Kind::Method:
      row.BuildMethod(block);
      break;
    case ConsoleCommand::Kind::Property:
      row.BuildProperty(block);
      break;
  }
  // Under the controls.
  row._problem = &ConsoleWidgets::CreateText(block, kProblemColor, false, Align::Left, false);
  // The text wraps within the width and the line grows in height, so a long reason stays readable.
  // It starts hidden.
  row._problem->SetSize(kProblemSize).SetWrap(true).SetFitContent(false, true);
  row._problem->Object().SetActive(false);
  return row;
}

void CommandRow::Reject(const std::string& reason) {
  _problem->SetText(reason);
  _problem->Object().SetActive(true);
  Log::Warning("{}: {}", _command.label, reason);
}

// Clearing only hides the line and leaves its old text in place, so visibility decides whether
// there is a problem.
std::string CommandRow::Problem() const { return _problem->Object().IsActive() ? _problem->GetText() : ""; }

void CommandRow::ClearProblem() { _problem->Object().SetActive(false); }

// Stops at the first getter that fails. If the second of three parameters holds "abc" where a
// number is expected, its reason is shown, the third is not read, and the caller gets nothing. An
// old problem is cleared only once every value is good. An empty list succeeds with an empty
// result.
std::optional<std::vector<CommandValue>> CommandRow::Collect(const std::vector<ValueGetter>& getters) {
  std::vector<CommandValue> values;
  for (const ValueGetter& getter : getters) {
    std::optional<CommandValue> value = getter();
    if (!value) return std::nullopt;
    values.push_back(std::move(*value));
  }
  ClearProblem();
  return values;
}

// Returns just the editor's getter, since parameters are never refreshed from the command as a
// field's editor is. Commas are not replaced here, unlike in BuildField.
ValueGetter CommandRow::HandleParameterField(const CommandParameter& parameter, GameObject& container,
                                             CommandRow& row) {
  if (!parameter.name.empty()) {
    Text& name = ConsoleWidgets::CreateStretchText(container, kWhite, false, Align::Center, false);
    name.SetText(parameter.name + ":").SetShrinkToFit(true);
    // The presence of a Row component tells the two kinds of container apart.
    if (container.Get<Row>()) {
      // In a row the name takes the width of its words; in a table, its cell.
      ui::RectOf(name.Object()).SetPlace(Place::Center({0, ConsoleWidgets::kRowHeight - 2 * ConsoleWidgets::kPadding}));
      name.SetShrinkToFit(false).SetFitContent(true, false);
    }
  }
  return CreateEditor(container, parameter, parameter.defaultValue, false, row).get;
}

// Fetch copies the field into the editor and Set copies the editor into the field; neither happens
// without a press, apart from the first read that fills the editor. Registration gives every field
// exactly one parameter, so front() is valid.
void CommandRow::BuildField(GameObject& block) {
  // A field of a kind without an editor gets no buttons, only the problem line that Build adds.
  if (_command.parameters.front().kind == ValueKind::Other) return;
  GameObject& controls = ButtonRow(block, Align::Left);
  Key& fetch = ConsoleWidgets::CreateButton(controls, "Fetch", Panel::_fetchButtonColor);
  const Editor editor = CreateEditor(controls, _command.parameters.front(), _command.get(), true, *this);
  Key& set = ConsoleWidgets::CreateButton(controls, "Set", Panel::_setButtonColor);
  fetch.Clicked.Add(this, [this, show = editor.show] {
    ClearProblem();
    Guarded([&] { show(_command.get()); });
  });
  set.Clicked.Add(this, [this, get = editor.get] {
    // Nothing is written to the field when the text was rejected.
    if (const auto values = Collect({get})) Guarded([&] { _command.set(values->front()); });
  });
}

void CommandRow::BuildMethod(GameObject& block) {
  GameObject& table = ConsoleWidgets::CreateTableContainerLayoutGroup(block, ConsoleWidgets::kRowHeight, Align::Center,
                                                                      std::nullopt, {0, 5});
  // The getters keep the order of the parameters, because the command matches values to parameters
  // by position. A method without parameters leaves this empty, and Call then runs it with no
  // values.
  std::vector<ValueGetter> getters;
  for (const CommandParameter& parameter : _command.parameters) {
    getters.push_back(HandleParameterField(parameter, table, *this));
  }
  Key& call = ConsoleWidgets::CreateButton(ButtonRow(block, Align::Center), "Call", Panel::_callButtonColor);
  call.Clicked.Add(this, [this, getters] {
    if (const auto values = Collect(getters)) Guarded([&] { _command.call(*values); });
  });
}

// The getter and the setter each get their own row, and only if the property has that accessor.
// The result of the getter is shown as text and does not change what the setter's editor holds.
void CommandRow::BuildProperty(GameObject& block) {
  if (_command.get) {
    GameObject& controls = ButtonRow(block, Align::Left);
    Key& call = ConsoleWidgets::CreateButton(controls, "Call Getter", Panel::_callButtonColor);
    // The rest of the row, so that a long result shrinks rather than runs past the block.
    Text& result = ConsoleWidgets::CreateText(controls, std::nullopt, false, Align::Left, true);
    result.SetText("get result: *Not Called Yet*").SetFitContent(false, false);
    result.Object().Add<Flexible>(1);
    call.Clicked.Add(this, [this, &result] {
      // Clears any reason left by a rejected setter press, as both rows share one problem line.
      ClearProblem();
      Guarded([&] { result.SetText("get result: " + ToText(_command.get())); });
    });
  }
  if (_command.set) {
    GameObject& controls = ButtonRow(block, Align::Left);
    Key& call = ConsoleWidgets::CreateButton(controls, "Call Setter", Panel::_callButtonColor);
    // A property with a setter is registered with one parameter for it, so front() is valid here,
    // while a read-only property has none and never gets this far.
    ValueGetter getter = HandleParameterField(_command.parameters.front(), controls, *this);
    call.Clicked.Add(this, [this, getter] {
      if (const auto values = Collect({getter})) Guarded([&] { _command.set(values->front()); });
    });
  }
}

}  // namespace zv::console
