#include "game/framework/prompts/SavingNotices.h"

#include "engine/storage/SaveFile.h"
#include "game/screens/Toast.h"
#include "sdk/core/TembrixSDK.h"

namespace zv {

void SavingNotices::OnCreate() { Routine::Start(*this, ListenOnceTheGameShows()); }

// The loading screen covers the toast, so a save that failed while the game loaded is told once it has gone.
Routine SavingNotices::ListenOnceTheGameShows() {
  co_await Wait::Until([] { return sdk::TembrixSDK::IsEventEmitted(sdk::events::kAppReadyToInteract); });
  SaveFile::SavingChanged().Add(this, &SavingNotices::Tell);
  if (!SaveFile::CanSave()) Tell(false);
}

void SavingNotices::Tell(bool canSave) { ShowToast(canSave ? kSavedAgain : kCannotSave); }

}  // namespace zv
