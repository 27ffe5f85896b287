/*
 * Runs a screen's hooks, visibility and events in a fixed order, with flags that make repeated
 * calls harmless.
 */
#include "game/screens/BaseUI.h"

#include <utility>

#include "game/screens/IPlixScripts.h"

namespace zv {

void BaseUI::Initialize() {
  if (!std::exchange(_isInitialized, true)) OnInitialize();
}

void BaseUI::Open(const ScreenParameters& parameters) {
  // The flag changes before the hooks run, so a hook that calls Open again returns here.
  if (std::exchange(_isOpen, true)) return;
  OnBeforeOpen(parameters);
  SetShown(true);
  OnAfterOpen(parameters);
  Opened.Raise();
}

void BaseUI::Close(const std::function<void()>& onComplete) {
  if (!std::exchange(_isOpen, false)) return;
  OnBeforeClose();
  SetShown(false);
  OnAfterClose();
  Closed.Raise();
  if (onComplete) onComplete();
}

void BaseUI::SetShown(bool isShown) {
  // BaseUI does not derive from IPlixScripts, so only a cast at run time can find it.
  auto* wrapped = dynamic_cast<IPlixScripts*>(this);
  if (!wrapped) {
    Object().SetActive(isShown);
  } else if (isShown) {
    wrapped->Enable();
  } else {
    wrapped->Disable();
  }
}

}  // namespace zv
