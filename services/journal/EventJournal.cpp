/*
 * Turns events into single JSON lines and appends them to a capped file in background jobs. Add
 * builds the line and either hands it to Write or, until Open has run, collects it in one string
 * that Open later writes in a single go.
 */
#include "services/journal/EventJournal.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/Log.h"
#include "platform/Files.h"
#include "services/Background.h"

namespace zv::services {

EventJournal::EventJournal(platform::Platform& platform, std::string fileName)
    : _platform(platform), _fileName(std::move(fileName)) {}

void EventJournal::Open() {
  _isOpen = true;
  // The exchange empties the buffer, so a second Open writes nothing twice.
  if (!_waiting.empty()) Write(std::exchange(_waiting, {}));
}

void EventJournal::Add(const char* kind, const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json record{{"time", _platform.UtcNow().time_since_epoch().count()}, {"kind", kind}};
  record.update(fields);
  // Invalid UTF-8 is replaced because dump would otherwise throw on it.
  std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';

  if (_isOpen) {
    Write(std::move(line));
  } else if (_waiting.size() + line.size() <= kMaxWaitingBytes) {
    _waiting += line;
  }
}

void EventJournal::Write(std::string lines) {
  RunJob(
      _platform,
      [&files = _platform.GetFiles(), name = _fileName, lines = std::move(lines)] {
        files.Append(platform::Folder::Data, name, lines, kMaxFileBytes);
        return true;
      },
      [this](const auto& write) {
        // The exchange sets the flag at the first failure, so later ones are not logged again.
        if (write.value || std::exchange(_hasReportedFailure, true)) return;
        Log::Warning("Events are not being written to {}: {}", _fileName, write.error);
      });
}

}  // namespace zv::services
