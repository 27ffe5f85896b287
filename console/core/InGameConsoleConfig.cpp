#include "console/core/InGameConsoleConfig.h"

#include <nlohmann/json.hpp>

#include "console/commands/CommandRegistry.h"
#include "engine/assets/Assets.h"

namespace zv::console {
namespace {

constexpr const char* kGroup = "In Game Console";

}  // namespace

InGameConsoleConfigObject InGameConsoleConfigObject::Deserialize(std::string_view configAsJson) {
  InGameConsoleConfigObject config;
  const nlohmann::json json = nlohmann::json::parse(configAsJson);
  if (json.contains("_hashedIDFAs")) config._hashedIDFAs = json.at("_hashedIDFAs").get<std::vector<std::string>>();
  return config;
}

InGameConsoleConfigObject InGameConsoleConfig::ConfigObject() {
  if (const auto* registered = Assets::Find<std::string>(InGameConsole::kConfigAddress)) {
    return InGameConsoleConfigObject::Deserialize(*registered);
  }
  const std::optional<std::string> file = Assets::ReadFile(std::string(InGameConsole::kConfigAddress) + ".json");
  return file ? InGameConsoleConfigObject::Deserialize(*file) : InGameConsoleConfigObject();
}

void InGameConsoleConfig::SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                              bool trackException) {
  LogTypeSet allowed;
  allowed[static_cast<int>(ConsoleLogType::Error)] = trackError;
  allowed[static_cast<int>(ConsoleLogType::Assert)] = trackAssert;
  allowed[static_cast<int>(ConsoleLogType::Warning)] = trackWarning;
  allowed[static_cast<int>(ConsoleLogType::Log)] = trackLog;
  allowed[static_cast<int>(ConsoleLogType::Exception)] = trackException;
  LogTypeHandlingIsChanged->Raise(allowed);
}

void InGameConsoleConfig::SetMaxTrackedLogCount(int maxTrackedLogCount) {
  MaxTrackedLogCountIsChanged->Raise(maxTrackedLogCount);
}

void InGameConsoleConfig::SetStopAfterAnyException(bool value) {
  if (value != InGameConsole::StopAfterAnyException()) StopAfterAnyExceptionFlagIsChanged->Raise(value);
}

void InGameConsoleConfig::RegisterCommands() {
  CommandRegistry::AddMethod("Set Tracking Log Types", kGroup, &SetTrackingLogTypes, Arg<bool>{"trackError"},
                             Arg<bool>{"trackAssert"}, Arg<bool>{"trackWarning"}, Arg<bool>{"trackLog"},
                             Arg<bool>{"trackException"});
  CommandRegistry::AddMethod("Set Buffered Log Count", kGroup, &SetMaxTrackedLogCount, Arg<int>{"maxTrackedLogCount"});
  CommandRegistry::AddProperty<bool>("Stop Tracking After An Exception", kGroup, &GetStopAfterAnyException,
                                     &SetStopAfterAnyException);
}

}  // namespace zv::console
