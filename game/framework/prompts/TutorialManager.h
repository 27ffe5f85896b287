#pragma once

#include <optional>

#include "game/framework/prompts/HandMovementData.h"

namespace zv {

class TutorialHandOverlayUI;

/// Shows the tutorial hand, in the level sessions of the games that the configuration lists for it. Before Initialize
/// every request is dropped.
class TutorialManager : public Component {
 public:
  void Initialize();

  static void ShowHand(const HandMovementData& data);
  static void HideHand();
  /// Shows the last hand again after a pause, unless it was hidden or its camera is gone.
  static void RestartTutorialHand();

 private:
  static inline Ref<TutorialManager> _instance;

  TutorialHandOverlayUI* _tutorialHandOverlayUi = nullptr;
  std::optional<HandMovementData> _lastHand;
};

}  // namespace zv
