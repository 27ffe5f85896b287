#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>

#include "platform/Platform.h"

namespace zv::services {

/// A size-capped file in the data folder with one JSON line a record, written off the main thread. Until it is opened,
/// which takes the user's consent, records wait in memory, and those that do not fit there are dropped.
class EventJournal {
 public:
  static constexpr size_t kMaxFileBytes = 1024 * 1024;
  static constexpr size_t kMaxWaitingBytes = 64 * 1024;

  EventJournal(platform::Platform& platform, std::string fileName);

  void Open();
  /// Adds {"time": milliseconds since 1970, "kind": kind, and the fields}.
  void Add(const char* kind, const nlohmann::ordered_json& fields);

 private:
  void Write(std::string lines);

  platform::Platform& _platform;
  std::string _fileName;
  std::string _waiting;
  bool _isOpen = false;
  bool _hasReportedFailure = false;
};

}  // namespace zv::services
