#include "engine/storage/SaveFile.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "platform/Files.h"

namespace zv {

using platform::Folder;

/// What the main thread and the worker share.
struct SaveFile::Outbox {
  const std::string name;
  std::mutex mutex;
  std::mutex diskMutex;  // Held throughout a write, so that older bytes never land after newer ones.
  std::optional<std::string> unwritten;
  std::optional<std::string> failure;

  std::optional<std::string> Swap(std::optional<std::string>& slot, std::optional<std::string> value) {
    const std::lock_guard lock(mutex);
    return std::exchange(slot, std::move(value));
  }

  void Write(platform::Files& files) {
    const std::lock_guard lock(diskMutex);
    try {
      if (const auto bytes = Swap(unwritten, std::nullopt)) files.Replace(Folder::Data, name, *bytes);
    } catch (const std::exception& error) {
      Swap(failure, error.what());
    }
  }

  void ReportFailure() {
    if (const auto reason = Swap(failure, std::nullopt)) Log::Error("Could not save {}: {}", name, *reason);
  }
};

SaveFile::SaveFile(std::string name) : _outbox(new Outbox{std::move(name)}) {}

// The last write of a run gets no completion in which to report.
SaveFile::~SaveFile() { _outbox->ReportFailure(); }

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
  const bool isQueued = _outbox->Swap(_outbox->unwritten, std::move(bytes)).has_value();
  if (isQueued) return;
  platform::Platform& platform = Application::Platform();
  platform.RunInBackground([outbox = _outbox, &files = platform.GetFiles()] { outbox->Write(files); },
                           [outbox = _outbox] { outbox->ReportFailure(); });
}

void SaveFile::SaveNow(std::string bytes) {
  if (_refusesSaves) return;
  _outbox->Swap(_outbox->unwritten, std::move(bytes));
  _outbox->Write(Application::Platform().GetFiles());
  _outbox->ReportFailure();
}

void SaveFile::Delete() {
  _refusesSaves = true;
  const std::lock_guard lock(_outbox->diskMutex);
  _outbox->Swap(_outbox->unwritten, std::nullopt);
  Application::Platform().GetFiles().Remove(Folder::Data, _outbox->name);
}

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
