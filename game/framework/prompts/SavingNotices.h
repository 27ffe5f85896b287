#pragma once

#include "engine/animation/Routine.h"
#include "engine/scene/GameObject.h"

namespace zv {

/// Tells the player in a toast when progress can no longer be saved (a full disk, a full or locked browser storage, a
/// read-only data folder), and again when it is saved once more. The log says which file and why.
class SavingNotices : public Component {
 public:
  static constexpr const char* kCannotSave = "Your progress can't be saved right now!";
  static constexpr const char* kSavedAgain = "Your progress is saved again";

 private:
  void OnCreate() override;
  Routine ListenOnceTheGameShows();
  void Tell(bool canSave);
};

}  // namespace zv
