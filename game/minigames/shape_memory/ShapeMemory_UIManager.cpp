/*
 * Plays each round's display as one chain of tweens: keys and old cards turn away, new cards show
 * while the timer drains, then the cards hide and the keys return. `ShowShapeList` starts the
 * chain and `ButtonsShown` marks its end. The cards persist between rounds in
 * `_questionShapeList`, which `PlaceShapes` extends but never shortens, so a shorter sequence
 * needs `DestroyShapes` first. The joker flag stays set once raised and affects each later hide.
 */
#include "game/minigames/shape_memory/ShapeMemory_UIManager.h"

#include "game/kit/Motion.h"
#include "game/kit/Widgets.h"

namespace zv::shape_memory {
namespace {

constexpr float kButtonsTurnTime = 0.2f;
constexpr float kHideLastDelay = 1;
constexpr float kShowDelay = 1.4f;
constexpr float kTickGrowTime = 0.5f;
constexpr float kTickShrinkTime = 0.75f;
constexpr float kGameOverDelay = 0.2f;
constexpr int kShapesPerRow = 5;
constexpr float kLargestShape = 170;
constexpr float kShapeGap = 22;
constexpr Color kCard = Color::Hex(0xF6F3EA);
constexpr Color kSlot = Color::Hex(0x2C3563);

}  // namespace

void ShapeMemory_UIManager::ShowShapeList(const std::vector<int>& number, float shapeStayTime) {
  HideUserButtons();
  GameObject& self = Object();
  Tween::DelayedCall(self, kHideLastDelay, [this] { HideShapeList(); });
  // By 1.4 seconds the cards sent away at 1 second have finished their 0.2-second turn, so they
  // change kind unseen. `number` is captured by value because this runs long after the call has
  // returned.
  Tween::DelayedCall(self, kShowDelay, [this, number, shapeStayTime] {
    PlaceShapes(number.size());
    for (size_t i = 0; i < number.size(); ++i) _questionShapeList[i]->Initialize(number[i]);
    Image& timer = _parts.timerImage;
    Tween::Value(Object(), 1, 0, shapeStayTime, [&timer](float fill) {
      timer.SetFillAmount(fill);
    }).OnComplete([this, &timer] {
      timer.SetFillAmount(0);
      HideShapeList();
      ShowUserButtons();
    });
  });
}

void ShapeMemory_UIManager::PlaceShapes(size_t count) {
  GameObject& holder = _parts.mainShapeHolder.Object();
  const int columns = static_cast<int>(std::min<size_t>(count, kShapesPerRow));
  const int rows = static_cast<int>((count + kShapesPerRow - 1) / kShapesPerRow);
  const Vec2 room = ui::RectOf(holder).Size();
  // The side is the largest that fits both ways. Seven shapes make 5 columns and, from (7 + 4) /
  // 5, 2 rows, so four gaps (88) come off the width and one (22) off the height before dividing.
  const float side = std::min(
      {kLargestShape, (room.x - kShapeGap * (columns - 1)) / columns, (room.y - kShapeGap * (rows - 1)) / rows});
  _parts.mainShapeHolder.SetCells(columns, Vec2(side), Vec2(kShapeGap));
  // Each place keeps a faint slot, so that the player can count the places while the shapes are away.
  while (_questionShapeList.size() < count) {
    GameObject& place = kit::Card(holder, "Place", Place::Center(Vec2(side)), kSlot).Object();
    Image& card = kit::Card(place, "Shape", Place::Fill(), kCard);
    Image& image = ui::Node(card.Object(), "Art", Place::Fill(side * 0.14f)).Add<Image>();
    card.Object().SetLocalScale(0);
    _questionShapeList.push_back(&card.Object().Add<ShapeMemory_Shape>(image));
  }
  // Older places are resized too, since the side can shrink as the sequence grows.
  for (ShapeMemory_Shape* shape : _questionShapeList) {
    GameObject& place = *shape->Object().Parent();
    ui::RectOf(place).SetSize(Vec2(side));
    place.Get<Image>()->SetRadius(side * 0.2f);
    shape->Object().Get<Image>()->SetRadius(side * 0.2f);
  }
}

void ShapeMemory_UIManager::HideShapeList() {
  const bool keepsLast = _jokerClicked && _questionShapeList.size() > 1;
  // With the joker and 4 shapes, `i + 1 < 4` stops after position 2 and leaves position 3 showing;
  // a lone shape is hidden even then.
  for (size_t i = 0; i + (keepsLast ? 1 : 0) < _questionShapeList.size(); ++i) _questionShapeList[i]->HideShape();
}

void ShapeMemory_UIManager::ShowUserButtons() {
  Tween::RotateLocal(_parts.buttonsParent, {0, 0, 0}, kButtonsTurnTime).SetEase(Ease::OutQuad).OnComplete([this] {
    ButtonsShown.Raise();
  });
}

void ShapeMemory_UIManager::HideUserButtons() {
  Tween::RotateLocal(_parts.buttonsParent, {-90, 0, 0}, kButtonsTurnTime).SetEase(Ease::InQuad);
}

void ShapeMemory_UIManager::ShowSingle(int ind) { _questionShapeList.at(ind)->ShowShape(); }

void ShapeMemory_UIManager::ShowTick() {
  GameObject& tick = _parts.tick;
  Tween::Cancel(tick);
  tick.SetActive(true);
  tick.SetLocalScale(0);
  Tween::Scale(tick, 3, kTickGrowTime).SetEase(Ease::OutBack).OnComplete([&tick] {
    Tween::Scale(tick, 0, kTickShrinkTime).SetEase(Ease::InQuad);
  });
}

void ShapeMemory_UIManager::ShowLastIcon() {
  if (_questionShapeList.size() > 1) _questionShapeList.back()->ShowShape();
}

void ShapeMemory_UIManager::ShowGameOverElements(int score) {
  for (ShapeMemory_Shape* shape : _questionShapeList) {
    if (shape->Object().LocalScale().x == 0) shape->ShowShape();
  }
  kit::Shake(_parts.buttonsParent, 30);
  Tween::DelayedCall(Object(), kGameOverDelay, [this, score] { _parts.game.Finish(static_cast<float>(score)); });
}

void ShapeMemory_UIManager::DestroyShapes() {
  // Destroying the place takes its card along, so the list must be emptied too, or it would point
  // at destroyed cards.
  for (ShapeMemory_Shape* shape : _questionShapeList) shape->Object().Parent()->Destroy();
  _questionShapeList.clear();
}

}  // namespace zv::shape_memory
