#pragma once

#include <array>

#include "game/modes/menu/reel/QuickPlayGameIcon_Controller.h"

namespace zv::menu {

/// A strip of game icons that runs to the left behind a window. Four icons make it endless: the one that leaves comes
/// back in on the right.
class Reel final : public Component {
 public:
  static constexpr float kIconDistance = 256;
  /// The widest window in which no icon is seen to jump.
  static constexpr float kWindowWidth = 800;

  struct Settings {
    int steps;          ///< The icons that pass before it stops.
    bool changesGames;  ///< An icon that comes back in shows another game.
    float iconScale;
    QuickPlayGameIcon_Controller::Look look;
  };

  Reel(const Settings& settings, const GameEntry& chosen);

  /// From 0 at the start to 1, where the chosen game is in the middle. It only moves forwards.
  void SetProgress(float progress);
  QuickPlayGameIcon_Controller& CenterIcon() const { return IconAt(_counter); }
  /// Dims all icons but the one in the middle.
  void DimNeighbours();

 private:
  /// Slot 0 starts in the middle, and slot n gets there after n steps.
  QuickPlayGameIcon_Controller& IconAt(int slot) const { return *_quickPlayGames[(slot + 1) % _quickPlayGames.size()]; }
  void MoveIconTo(int slot);

  Settings _settings;
  const GameEntry& _chosen;
  std::array<QuickPlayGameIcon_Controller*, 4> _quickPlayGames{};
  int _counter = 0;
};

}  // namespace zv::menu
