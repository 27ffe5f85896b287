/*
 * Checks reachability through the SDK's services and lets a routine wait behind the popup until
 * the check succeeds.
 */
#include "game/framework/prompts/ConnectionCheckerManager.h"

#include "game/framework/config/GameConfig.h"
#include "services/Services.h"
#include "services/reachability/Reachability.h"

namespace zv {

bool ConnectionCheckerManager::CheckIsConnectionValid() {
  return services::Services::Get<services::Reachability>().IsReachable();
}

Routine ConnectionCheckerManager::WaitForConnection() {
  // Comes before any use of Instance, which the rest of the routine needs to be set by Initialize.
  if (!GameConfig::IsNoConnectionPopupActive()) co_return;
  if (!CheckIsConnectionValid()) {
    Instance->OpenPopup();
    co_await Wait::Until(CheckIsConnectionValid);
  }
  // Also reached when the device was online from the start, so the popup may be closed without
  // having been opened here.
  Instance->ClosePopup();
}

}  // namespace zv
