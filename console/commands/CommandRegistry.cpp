/*
 * Stores the console's commands in registration order and hands out grouped views of them. The
 * groups hold pointers into the store, not copies.
 */
#include "console/commands/CommandRegistry.h"

#include <algorithm>
#include <deque>

#include "engine/core/AppLocal.h"

namespace zv::console {
namespace {

/// A deque, so that the panel's pointers stay good when a late hook adds more.
AppLocal<std::deque<ConsoleCommand>> commands;

}  // namespace

void CommandRegistry::Add(ConsoleCommand command) { commands->push_back(std::move(command)); }

std::vector<CommandRegistry::Group> CommandRegistry::Groups() {
  std::vector<Group> groups;
  // Going kind by kind puts methods first. A field of group A registered before a method of group
  // B still gives B, then A, because groups are created on first sight.
  for (const ConsoleCommand::Kind kind :
       {ConsoleCommand::Kind::Method, ConsoleCommand::Kind::Property, ConsoleCommand::Kind::Field}) {
    for (const ConsoleCommand& command : *commands) {
      if (command.kind != kind) continue;
      auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.first == command.group; });
      if (group == groups.end()) group = groups.insert(groups.end(), {command.group, {}});
      group->second.push_back(&command);
    }
  }
  return groups;
}

}  // namespace zv::console
