#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace zv {

class Batch;

/// How a widget takes part in finding what a finger touches.
enum class TouchRole {
  None,    ///< Touches pass through.
  Shape,   ///< It takes touches for a pointer handler above it, and lets them through where there is none.
  Blocks,  ///< It takes touches, whether or not anything handles them.
};

/// The base of the components that live on a Rect. A disabled widget is not laid out, drawn or touched.
class Widget : public Component {
 public:
  Rect& GetRect() const { return _rect; }

  /// Once a frame, before the object's children are laid out.
  virtual void OnLayout() {}
  virtual void OnResized() {}
  /// When a child's Rect is added, resized, shown or hidden.
  virtual void OnChildChanged() {}
  /// Draws in the object's own coordinates, before its children.
  virtual void Draw(Batch& /*batch*/) {}
  /// A widget whose role changes calls CountTreeChange: hit tests keep what may take touches while the tree holds.
  virtual TouchRole GetTouchRole() const { return TouchRole::None; }
  /// Whether the children are drawn and touched only inside the rectangle.
  virtual bool ClipsChildren() const { return false; }

 protected:
  /// Gives the object a Rect that fills its parent if it has none.
  Widget() : _rect(ui::RectOf(Object())) { _rect._widgets.push_back(this); }

 private:
  Rect& _rect;
};

/// A widget with a colour: what images, texts and icons share, for code that tints or fades any of them.
class Graphic : public Widget {
 public:
  Color GetColor() const { return _color; }
  Graphic& SetColor(Color color) {
    _color = color;
    return *this;
  }
  void SetAlpha(float alpha) { _color.a = alpha; }
  TouchRole GetTouchRole() const override { return TouchRole::Shape; }

 protected:
  explicit Graphic(Color color) : _color(color) {}

 private:
  Color _color;
};

}  // namespace zv
