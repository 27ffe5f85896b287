#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "game/kit/Notice.h"
#include "game/screens/IPlixScripts.h"
#include "game/screens/OverlayUI.h"

namespace zv {

/// Says how a game is played, from its start until the player first scores. With descriptions switched off in the
/// configuration, every operation does nothing.
class MiniGameDescriptionOverlayUI : public OverlayUI, public IPlixScripts {
 public:
  static void AddTo(GameObject& overlays);

  MiniGameDescriptionOverlayUI(kit::Notice& description, Animator& animator);

  /// An empty text is not shown, nor one that is marked with "$".
  static void ShowDescription(std::string_view text);
  /// Folds the description away. The overlay stays open.
  static void Close();
  /// Shows the session's description again after a pause, unless it was folded away.
  static void RestartDescription();

 private:
  void OnInitialize() override;
  void OnBeforeOpen(const ScreenParameters&) override;
  void OnBeforeClose() override;

  static inline Ref<MiniGameDescriptionOverlayUI> _instance;

  kit::Notice& _description;
  Animator& _animator;
  bool _isAlreadyFinished = true;
};

}  // namespace zv
