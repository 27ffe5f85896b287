#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/core/InGameConsole.h"

namespace zv::console {

/// The shape of the resource "InGameConsole/Config": {"_hashedIDFAs": ["<64 lower-case hex digits>", ...]}.
class InGameConsoleConfigObject {
 public:
  /// Throws for text that is not JSON or not of this shape.
  static InGameConsoleConfigObject Deserialize(std::string_view configAsJson);

  const std::vector<std::string>& AllowedUserAdIds() const { return _hashedIDFAs; }

 private:
  std::vector<std::string> _hashedIDFAs;
};

/// The console's own settings, which the commands panel offers in the group "In Game Console".
class InGameConsoleConfig {
 public:
  static inline AppLocal<Event<LogTypeSet>> LogTypeHandlingIsChanged;
  static inline AppLocal<Event<int>> MaxTrackedLogCountIsChanged;
  static inline AppLocal<Event<bool>> StopAfterAnyExceptionFlagIsChanged;

  /// Read anew at each call; empty when the resource is missing.
  static InGameConsoleConfigObject ConfigObject();
  static std::vector<std::string> AllowedUsers() { return ConfigObject().AllowedUserAdIds(); }

  static void SetTrackingLogTypes(bool trackError, bool trackAssert, bool trackWarning, bool trackLog,
                                  bool trackException);
  static void SetMaxTrackedLogCount(int maxTrackedLogCount);
  static bool GetStopAfterAnyException() { return InGameConsole::StopAfterAnyException(); }
  static void SetStopAfterAnyException(bool value);

  /// The start-up hook that puts the three settings in the command registry.
  static void RegisterCommands();
};

}  // namespace zv::console
