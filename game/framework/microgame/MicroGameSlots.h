#pragma once

#include <functional>

namespace zv {

class MiniGameManager;
class TransitionBackdrop;

/// The places in a level's life where rewards come in, as the level order and the configuration ask for them. Where a
/// slot is empty, `next` is called at once; otherwise when its micro game is over, if the game still lives.
class MicroGameSlots {
 public:
  using Next = std::function<void()>;

  explicit MicroGameSlots(TransitionBackdrop& backdrop) : _backdrop(backdrop) {}

  /// A scene before the game activates. The game is switched off meanwhile.
  void PlayFront3D(MiniGameManager& game, bool restarted, const Next& next) const;
  /// An offer over the game before it starts; then what accompanies play: staying micro games and money bubbles.
  void PlayFront2D(MiniGameManager& game, bool restarted, const Next& next) const;
  /// At the game's delayed finish, closes what is still open and waits for it.
  void CloseStaying(MiniGameManager& game, const Next& next) const;
  /// Takes the money bubbles away; then an offer over the finished game.
  void PlayEnd2D(MiniGameManager& game, bool restarted, const Next& next) const;
  /// A scene after the game has deactivated.
  void PlayEnd3D(MiniGameManager& game, const Next& next) const;

 private:
  TransitionBackdrop& _backdrop;
};

}  // namespace zv
