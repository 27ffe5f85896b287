#pragma once

#include "engine/animation/Routine.h"
#include "game/screens/PopupUI.h"

namespace zv {

/// Holds the game behind the no-connection popup while the device is offline.
class ConnectionCheckerManager : public Component {
 public:
  static inline Ref<ConnectionCheckerManager> Instance;

  explicit ConnectionCheckerManager(PopupUI& noConnectionPopupUI) : _noConnectionPopupUI(noConnectionPopupUI) {}

  void Initialize() { Instance = this; }
  static bool CheckIsConnectionValid();
  void OpenPopup() { _noConnectionPopupUI.Open(); }
  void ClosePopup() { _noConnectionPopupUI.Close(); }

  /// Shows the popup until there is a connection. Ends at once if there is one, or if the configuration asks for none.
  static Routine WaitForConnection();

 private:
  PopupUI& _noConnectionPopupUI;
};

}  // namespace zv
