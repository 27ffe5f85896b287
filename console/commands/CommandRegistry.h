#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/commands/CommandValue.h"

namespace zv::console {

/// One parameter of a command, or the value that a property's setter or a field takes.
struct CommandParameter {
  std::string name;  ///< Empty for a field.
  ValueKind kind = ValueKind::Other;
  std::optional<CommandValue> defaultValue;
  std::vector<std::string> enumNames;  ///< In declaration order, for an enumeration.
};

/// A static function, property or field that the console can call, read or write.
struct ConsoleCommand {
  enum class Kind { Method, Property, Field };

  std::string group;
  std::string label;
  Kind kind = Kind::Method;
  /// A method's parameters; the one value of a property's setter or of a field.
  std::vector<CommandParameter> parameters;
  std::function<void(const std::vector<CommandValue>&)> call;  ///< Method.
  std::function<CommandValue()> get;                           ///< Property or field; empty for a write-only one.
  std::function<void(const CommandValue&)> set;                ///< Property or field; empty for a read-only one.
};

/// A parameter's name and its default, typed after the function that takes it.
template <class T>
struct Arg {
  std::string name;
  std::optional<T> defaultValue = std::nullopt;
};

/// The commands of the console, registered by start-up hooks in place of marks on the members. The panel lists
/// them by group, in the order in which the groups first appear among the methods, then the properties, then the
/// fields; within a group, methods come first, then properties, then fields, each in the order registered.
///
///     CommandRegistry::AddMethod("Set Buffered Log Count", "In Game Console", &Config::SetMaxTrackedLogCount,
///                                Arg<int>{"maxTrackedLogCount"});
///     CommandRegistry::AddProperty<bool>("Sound", "Game", [] { return IsOn(); }, [](bool on) { SetOn(on); },
///                                        Arg<bool>{"value"});
class CommandRegistry {
 public:
  using Group = std::pair<std::string, std::vector<const ConsoleCommand*>>;

  template <class Result, class... Params>
  static void AddMethod(std::string label, std::string group, Result (*method)(Params...),
                        Arg<std::decay_t<Params>>... parameters) {
    Add({.group = std::move(group),
         .label = std::move(label),
         .kind = ConsoleCommand::Kind::Method,
         .parameters = {Describe(std::move(parameters))...},
         .call = [method](const std::vector<CommandValue>& values) {
           [&]<size_t... I>(std::index_sequence<I...>) {
             method(ValueTraits<std::decay_t<Params>>::From(values.at(I))...);
           }
           (std::index_sequence_for<Params...>{});
         }});
  }

  /// Either accessor may be empty, but not both.
  template <class T>
  static void AddProperty(std::string label, std::string group, std::function<T()> get, std::function<void(T)> set,
                          Arg<T> setterParameter = {"value"}) {
    ConsoleCommand command{
        .group = std::move(group), .label = std::move(label), .kind = ConsoleCommand::Kind::Property};
    if (get) command.get = [get] { return ValueTraits<T>::To(get()); };
    if (set) {
      command.parameters.push_back(Describe(std::move(setterParameter)));
      command.set = [set](const CommandValue& value) { set(ValueTraits<T>::From(value)); };
    }
    Add(std::move(command));
  }

  template <class T>
  static void AddField(std::string label, std::string group, T& field) {
    Add({.group = std::move(group),
         .label = std::move(label),
         .kind = ConsoleCommand::Kind::Field,
         .parameters = {Describe(Arg<T>{})},
         .get = [&field] { return ValueTraits<T>::To(field); },
         .set = [&field](const CommandValue& value) { field = ValueTraits<T>::From(value); }});
  }

  /// Every command, grouped as the panel shows them.
  static std::vector<Group> Groups();

 private:
  static void Add(ConsoleCommand command);

  template <class T>
  static CommandParameter Describe(Arg<T> parameter) {
    CommandParameter described{.name = std::move(parameter.name), .kind = ValueTraits<T>::kKind};
    if (parameter.defaultValue) described.defaultValue = ValueTraits<T>::To(*parameter.defaultValue);
    if constexpr (NamedEnumeration<T>) described.enumNames = ValueTraits<T>::Names();
    return described;
  }
};

}  // namespace zv::console
