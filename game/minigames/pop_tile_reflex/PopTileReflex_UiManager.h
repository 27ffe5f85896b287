#pragma once

#include "engine/ui/Image.h"
#include "game/kit/Motion.h"
#include "game/kit/TapToStart.h"

namespace zv::pop_tile_reflex {

/// The bar that fills through a level, and the opening prompt.
class PopTileReflex_UiManager {
 public:
  PopTileReflex_UiManager(Image& filler, kit::TapToStart& tapToStartPanel)
      : _filler(filler), _fillerParent(*filler.Object().Parent()), _tapToStartPanel(tapToStartPanel) {}

  void CloseTapToStartPanel() { _tapToStartPanel.Close(); }
  void OpenBar() { _fillerParent.SetActive(true); }
  void CloseBar() { _fillerParent.SetActive(false); }
  /// After a continue the rate can be below 0, which shows as empty.
  void UpdateTimerFillAmount(float fillRate) { _filler.SetFillAmount(Clamp01(fillRate)); }
  void BarScaleEffect() { kit::Pulse(_fillerParent, 1.15f, 0.2f); }

 private:
  Image& _filler;
  GameObject& _fillerParent;
  kit::TapToStart& _tapToStartPanel;
};

}  // namespace zv::pop_tile_reflex
