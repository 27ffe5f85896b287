#pragma once

#include "game/framework/minigame/GameAdapter.h"
#include "game/minigames/impossible_curling/ImpossibleCurling_CameraController.h"
#include "game/minigames/impossible_curling/ImpossibleCurling_CurlingStoneController.h"

namespace zv::impossible_curling {

/// The rules: one throw, and the score is how far from the target the stone comes to rest, shown live while it
/// slides. Help in play stretches the target's zone along the sheet.
class ImpossibleCurling_GameplayManager : public Component {
 public:
  struct Parts {
    ImpossibleCurling_CurlingStoneController& curlingStoneController;
    ImpossibleCurling_CameraController& camera;
    GameObject& bumperTransform;  ///< The target.
    float minLocationX;           ///< The range of the target's x.
    float maxLocationX;
    GameObject& worldObjectsParent;  ///< Hidden at the end.
    GameObject& jokerArea;           ///< The target zone, which the help stretches.
    GameObject& flag;                ///< A child of the zone, kept from the stretch.
  };

  ImpossibleCurling_GameplayManager(GameAdapter& game, Parts parts);

  void InitGameplay();
  void JokerClicked(bool isEndOfGame);

  /// From the stone's middle to the target's, along the sheet.
  float Distance() const;

 private:
  void RollingStarted();
  void FinishGameplay();
  void OnPhysicsStep() override;

  GameAdapter& _game;
  Parts _parts;
  bool _checkScore = false;
};

}  // namespace zv::impossible_curling
