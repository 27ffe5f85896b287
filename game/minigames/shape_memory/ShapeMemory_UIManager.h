#pragma once

#include <array>
#include <vector>

#include "engine/ui/Layouts.h"
#include "engine/ui/style/Key.h"
#include "game/framework/minigame/GameAdapter.h"
#include "game/minigames/shape_memory/ShapeMemory_Shape.h"

namespace zv::shape_memory {

/// What the player sees: the sequence, its display time, the four answer keys that turn away while it shows, and
/// the tick of a round done.
class ShapeMemory_UIManager : public Component {
 public:
  struct Parts {
    GameAdapter& game;
    Grid& mainShapeHolder;              ///< Lays the sequence out.
    GameObject& buttonsParent;          ///< Holds the answer keys.
    std::array<Key*, 4> answerButtons;  ///< By kind.
    Image& timerImage;
    GameObject& tick;
  };

  /// Once the answer keys face the player again after a sequence.
  Event<> ButtonsShown;

  explicit ShapeMemory_UIManager(Parts parts) : _parts(parts) {}

  /// Turns the keys away, the last sequence away after a second, and shows `number` for `shapeStayTime` seconds
  /// from 1.4 seconds on; then hides it and turns the keys back.
  void ShowShapeList(const std::vector<int>& number, float shapeStayTime);
  void HideShapeList();
  void ShowUserButtons();
  void HideUserButtons();
  /// Shows the shape at position `ind` again: it was pressed.
  void ShowSingle(int ind);
  void ShowTick();
  /// Shows the last shape for good: the joker keeps it in sight.
  void ShowLastIcon();
  /// Shows the whole sequence and ends the run a moment later.
  void ShowGameOverElements(int score);
  void UpdateScore(int score) { _parts.game.UpdateScore(static_cast<float>(score)); }
  void SetJokerClicked() { _jokerClicked = true; }
  /// Every shape goes, with its place.
  void DestroyShapes();

  const Key& AnswerButton(int kind) const { return *_parts.answerButtons.at(kind); }
  const std::vector<ShapeMemory_Shape*>& Shapes() const { return _questionShapeList; }

 private:
  void PlaceShapes(size_t count);

  Parts _parts;
  std::vector<ShapeMemory_Shape*> _questionShapeList;
  bool _jokerClicked = false;
};

}  // namespace zv::shape_memory
