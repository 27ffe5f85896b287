#pragma once

#include <nlohmann/json.hpp>

#include <span>

#include "tools/harness/AnalyticsRecorder.h"
#include "tools/harness/Harness.h"

namespace zv::drive {

using Json = nlohmann::ordered_json;
using Arguments = std::vector<std::string>;

/// What the commands share from one line to the next.
struct Session {
  Harness& harness;
  AnalyticsRecorder analytics;
  size_t logLinesRead = 0;
};

struct Command {
  /// The name, then a word for each argument; one in [brackets] may be left out.
  const char* usage;
  /// Gives the answer, or throws.
  Json (*run)(Session&, const Arguments&);
};

std::span<const Command> Commands();

}  // namespace zv::drive
