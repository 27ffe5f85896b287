/*
 * Listens to the log and appends each line to a capped file through the platform's background
 * work. Write formats the line on the caller's side, and Append does the file access later.
 */
#include "app/LogFile.h"

#include "engine/core/DateText.h"
#include "platform/Files.h"

namespace zv {
namespace {

constexpr const char* kFileName = "zelvantra.log";
constexpr size_t kMaxBytes = 512 * 1024;

void Append(platform::Files& files, const std::string& text) {
  try {
    files.Append(platform::Folder::State, kFileName, text, kMaxBytes);
  } catch (const std::runtime_error&) {
    // The only place to report it is the log that has just failed.
  }
}

}  // namespace

LogFile::LogFile(platform::Platform& platform, bool echoesToTerminal)
    : _platform(platform),
      _echoesToTerminal(echoesToTerminal),
      _listener(Log::Written().Add([this](const LogLine& line) { Write(line); })) {}

// Stops listening first, so that no new line is queued while the work already queued is finished.
LogFile::~LogFile() {
  Log::Written().Remove(_listener);
  _platform.FinishBackgroundWork();
}

void LogFile::Write(const LogLine& line) {
  std::string text = fmt::format("{} [{}] {}\n", FormatDate(_platform.UtcNow(), kIsoDateTimeMilliseconds),
                                 ToString(line.type), line.message);
  if (_echoesToTerminal) std::fputs(text.c_str(), stderr);
  // The job holds the platform's files by reference and owns its text, so it does not depend on
  // the line.
  _platform.RunInBackground([&files = _platform.GetFiles(), text = std::move(text)] { Append(files, text); }, {});
}

}  // namespace zv
