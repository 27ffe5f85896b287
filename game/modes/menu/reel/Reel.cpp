#include "game/modes/menu/reel/Reel.h"

namespace zv::menu {
namespace {

/// How many slots ahead of the middle an icon comes back in.
constexpr int kLead = 2;

}  // namespace

Reel::Reel(const Settings& settings, const GameEntry& chosen) : _settings(settings), _chosen(chosen) {
  for (auto*& icon : _quickPlayGames) {
    icon = &ui::Node(Object(), "Icon", Place::Center({0, 0})).Add<QuickPlayGameIcon_Controller>(settings.look);
    icon->Object().SetLocalScale(settings.iconScale);
    icon->ShowRandomGame();
  }
  for (int slot = -1; slot <= kLead; ++slot) MoveIconTo(slot);
  if (!settings.changesGames) IconAt(settings.steps).UpdateInformation(chosen);
}

void Reel::SetProgress(float progress) {
  const float steps = progress * _settings.steps;
  Object().SetLocalX(-steps * kIconDistance);
  // However long the frame was, the window is full again before it is drawn.
  while (_counter + 1 <= steps) {
    const int slot = ++_counter + kLead;
    MoveIconTo(slot);
    if (!_settings.changesGames) continue;
    slot == _settings.steps ? IconAt(slot).UpdateInformation(_chosen) : IconAt(slot).ShowRandomGame();
  }
}

void Reel::DimNeighbours() {
  for (QuickPlayGameIcon_Controller* icon : _quickPlayGames) {
    if (icon != &CenterIcon()) icon->Dim();
  }
}

void Reel::MoveIconTo(int slot) { IconAt(slot).Object().SetLocalX(slot * kIconDistance); }

}  // namespace zv::menu
