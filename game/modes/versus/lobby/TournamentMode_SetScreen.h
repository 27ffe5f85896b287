#pragma once

#include "engine/animation/Animator.h"
#include "game/framework/catalogue/GameEntry.h"

namespace zv {
class Button;
class Image;
class MiniGameManager;
class Text;
}  // namespace zv

namespace zv::versus {

/// The versus screen: it picks the game, finds a rival, and replaces the menu or the game beneath it by the match. It
/// is built when it opens, and destroys its object when it has closed.
class TournamentMode_SetScreen : public Component {
 public:
  struct Parts {
    Animator& screenAnimator;  ///< "Play", "Start", "Ready" and "Out"; its events name the steps of the search.
    Button& startButton;
    Button& closeButton;
    Text& opponentNameField;
    Text& gameNameField;
    Image& gameIcon;
  };

  /// The screen that is open, if one is.
  static inline Ref<TournamentMode_SetScreen> Instance;

  /// Opens the screen over `current`, unless it is open. After an accepted challenge the rival is the challenger.
  static void Open(MiniGameManager& current, bool comingFromRequest);

  TournamentMode_SetScreen(MiniGameManager& current, bool comingFromRequest, const Parts& parts);

 private:
  void OnCreate() override;
  void OnSearchStep(const std::string& step);
  void SetGame();
  void SetopponentName();
  void EnableClick(bool isEnabled);
  void StartTournamentClicked();
  void LoadMatch();
  void CloseTournamentWithoutPlay();

  MiniGameManager& _current;
  bool _comingFromRequest;
  Parts _parts;
  const GameEntry* _tournamentGame = nullptr;
};

}  // namespace zv::versus
