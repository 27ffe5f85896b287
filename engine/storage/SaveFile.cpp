#include "engine/storage/SaveFile.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "platform/Files.h"

namespace zv {

using platform::Folder;

namespace {

// A disk that is full or read-only is tried again this often, in seconds, while nothing newer comes to be saved.
constexpr double kRetryInterval = 1;

struct Saving {
  int failingFiles = 0;
  Event<bool> changed;
};

AppLocal<Saving> saving;

void NoteFailing(bool isFailing) {
  saving->failingFiles += isFailing ? 1 : -1;
  if (saving->failingFiles == (isFailing ? 1 : 0)) saving->changed.Raise(!isFailing);
}

}  // namespace

/// What the main thread and the worker share.
struct SaveFile::Outbox {
  const std::string name;
  std::mutex mutex;
  std::mutex diskMutex;                  // Held throughout a write, so that older bytes never land after newer ones.
  std::optional<std::string> unwritten;  // The newest bytes while they are not on the disk, after a failure too.
  bool isQueued = false;                 // A write is waiting for the worker.
  std::optional<std::string> outcome;    // Of the last write, until the main thread takes it: empty for success.

  // The main thread's own.
  std::string reportedFailure;
  double failedAt = 0;

  void Write(platform::Files& files) {
    const std::lock_guard disk(diskMutex);
    std::optional<std::string> bytes;
    {
      const std::lock_guard lock(mutex);
      bytes = std::exchange(unwritten, std::nullopt);
      isQueued = false;
    }
    if (!bytes) return;
    std::string failure;
    try {
      files.Replace(Folder::Data, name, *bytes);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    const std::lock_guard lock(mutex);
    if (!failure.empty() && !unwritten) unwritten = std::move(bytes);
    outcome = std::move(failure);
  }

  /// Says why a save failed, once for as long as the reason stays the same.
  void ReportOutcome() {
    std::optional<std::string> taken;
    {
      const std::lock_guard lock(mutex);
      taken = std::exchange(outcome, std::nullopt);
    }
    if (!taken) return;
    if (!taken->empty()) failedAt = Application::Platform().Uptime();
    if (*taken == reportedFailure) return;
    if (taken->empty()) {
      Log::Info("{} is saved again", name);
    } else {
      Log::Error("Could not save {}: {}; the game tries again while it runs", name, *taken);
    }
    const bool wasFailing = !reportedFailure.empty();
    reportedFailure = std::move(*taken);
    if (wasFailing == reportedFailure.empty()) NoteFailing(!wasFailing);
  }

  /// For a file that is gone: it no longer keeps the player from being told that saving works.
  void ForgetFailure() {
    if (!std::exchange(reportedFailure, "").empty()) NoteFailing(false);
  }

  /// Whether the newest bytes failed to reach the disk, and no write of them is waiting.
  bool IsDue() {
    const std::lock_guard lock(mutex);
    return unwritten && !isQueued;
  }
};

SaveFile::SaveFile(std::string name) : _outbox(new Outbox{std::move(name)}) {}

// The last chance for bytes that a full disk refused, and for a report of the last write, which gets no completion.
SaveFile::~SaveFile() {
  if (_outbox->IsDue()) _outbox->Write(Application::Platform().GetFiles());
  _outbox->ReportOutcome();
}

bool SaveFile::Load(const std::function<void(const std::string&)>& parse) {
  try {
    const std::optional<std::string> bytes = Application::Platform().GetFiles().Read(Folder::Data, _outbox->name);
    if (bytes) parse(*bytes);
    return bytes.has_value();
  } catch (const std::exception& error) {
    MoveAside(error.what());
    return false;
  }
}

void SaveFile::Save(std::string bytes) {
  if (_refusesSaves) return;
  {
    const std::lock_guard lock(_outbox->mutex);
    _outbox->unwritten = std::move(bytes);
    if (std::exchange(_outbox->isQueued, true)) return;
  }
  WriteInBackground();
}

void SaveFile::RetryIfDue() {
  if (!_outbox->IsDue() || Application::Platform().Uptime() < _outbox->failedAt + kRetryInterval) return;
  {
    const std::lock_guard lock(_outbox->mutex);
    _outbox->isQueued = true;
  }
  WriteInBackground();
}

void SaveFile::WriteInBackground() {
  platform::Platform& platform = Application::Platform();
  platform.RunInBackground([outbox = _outbox, &files = platform.GetFiles()] { outbox->Write(files); },
                           [outbox = _outbox] { outbox->ReportOutcome(); });
}

void SaveFile::SaveNow(std::string bytes) {
  if (_refusesSaves) return;
  {
    const std::lock_guard lock(_outbox->mutex);
    _outbox->unwritten = std::move(bytes);
  }
  _outbox->Write(Application::Platform().GetFiles());
  _outbox->ReportOutcome();
}

void SaveFile::Delete() {
  _refusesSaves = true;
  const std::lock_guard disk(_outbox->diskMutex);
  {
    const std::lock_guard lock(_outbox->mutex);
    _outbox->unwritten.reset();
  }
  Application::Platform().GetFiles().Remove(Folder::Data, _outbox->name);
  _outbox->ForgetFailure();
}

bool SaveFile::CanSave() { return saving->failingFiles == 0; }

Event<bool>& SaveFile::SavingChanged() { return saving->changed; }

void SaveFile::MoveAside(const char* reason) {
  const std::string& name = _outbox->name;
  try {
    const std::string keptAs = Application::Platform().GetFiles().MoveAside(Folder::Data, name);
    Log::Error("Could not read {} ({}); it is kept as {}, and the game starts without it", name, reason, keptAs);
  } catch (const std::exception& error) {
    _refusesSaves = true;
    Log::Error("Could not read {} ({}) or move it aside ({}); it will not be saved", name, reason, error.what());
  }
}

}  // namespace zv
