#pragma once

#include "sdk/core/Value.h"

namespace zv::sdk {

/// Which sources the program was built from.
class ProjectGitStatus {
 public:
  /// Revision texts by name, from a file that the build writes; {"ERROR": "ERROR"} without it.
  static const ValueMap& GitRevisions();
  /// Logs them at error level, so that they stand in every log, however it is filtered.
  static void LogRevisions();
};

}  // namespace zv::sdk
