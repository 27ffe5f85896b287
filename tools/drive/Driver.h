#pragma once

#include <memory>
#include <string>

#include "tools/harness/Harness.h"

namespace zv::drive {

struct Session;

/// Plays a harness by text commands.
class Driver {
 public:
  /// Boots the application, which runs for as long as the driver lives.
  Driver(Harness& harness, ApplicationSetup setup);
  ~Driver();

  /// Runs one command and gives its answer as one line of JSON; {"error": "..."} when it could not.
  std::string Answer(const std::string& line);

 private:
  std::unique_ptr<Session> _session;
};

}  // namespace zv::drive
