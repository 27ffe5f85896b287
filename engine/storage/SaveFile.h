#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace zv {

/// One file in the data folder that is read at start-up and replaced whole.
///
///     SaveFile _file{"scores.json"};
///     _file.Load([this](const std::string& bytes) { _scores = ParseScores(bytes); });
///     _file.Save(PrintScores(_scores));
class SaveFile {
 public:
  explicit SaveFile(std::string name);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  /// Hands the file's bytes to `parse` now, and returns whether it took them; false also when there is no file. When
  /// the file cannot be read or `parse` throws, that is logged and the file is moved aside, never overwritten.
  bool Load(const std::function<void(const std::string& bytes)>& parse);
  /// Replaces the file atomically, off the main thread, and before the application ends. Of saves that come faster
  /// than the disk takes them, only the newest is written. A failure is logged, once while its reason stays the same,
  /// and leaves the old file; the bytes stay due until they are written.
  void Save(std::string bytes);
  /// Writes the due bytes again, at most once a second, unless newer ones are on their way. The last try is at the end.
  void RetryIfDue();
  /// As Save, but the file has been replaced when it returns.
  void SaveNow(std::string bytes);
  /// Removes the file for the rest of the run: waiting and later saves are dropped.
  void Delete();

  /// Whether every file has been saved since its last failure.
  static bool CanSave();
  /// Raised with false when a first file cannot be saved, and with true when every file that could not be saved has
  /// been saved again: what the player is told.
  static Event<bool>& SavingChanged();

 private:
  struct Outbox;
  void WriteInBackground();
  void MoveAside(const char* reason);

  std::shared_ptr<Outbox> _outbox;
  bool _refusesSaves = false;
};

}  // namespace zv
