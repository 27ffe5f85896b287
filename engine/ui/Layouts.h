#pragma once

#include <vector>

#include "engine/text/TextStyle.h"
#include "engine/ui/Widget.h"

namespace zv {

/// Places the active children that have a Rect, in their order, by their sizes. A child's
/// LocalPosition is an offset from its slot and may be tweened; give children `Place::Center(size)`.
class Layout : public Widget {
 public:
  Layout& SetPadding(Margins padding);
  /// Where the children lie when there is room to spare.
  Layout& SetAlign(Align align);
  /// Makes the rectangle as long as the children need: a row's width, a column's or a grid's height.
  Layout& SetFitContent(bool fits = true);
  /// Rows and columns: stretches the children across, to a row's height or a column's width.
  Layout& SetStretch(bool stretches = true);

  void OnLayout() override { Arrange(); }
  void OnResized() override { Arrange(); }
  void OnChildChanged() override { Arrange(); }

 protected:
  explicit Layout(Align align) : _align(align) {}

  Layout& Arrange();
  virtual void PlaceChildren(const std::vector<Rect*>& children) = 0;
  /// The bottom-left corner of content of this size, after fitting the rectangle to it along `axis` if asked to.
  Vec2 MakeRoom(Vec2 content, int axis);

  Margins _padding;
  Align _align;
  bool _fitsContent = false;
  bool _stretches = false;

 private:
  std::vector<Rect*> _children;
  bool _isArranging = false;
  bool _isStale = false;
};

/// What Row and Column share.
class LineLayout : public Layout {
 protected:
  LineLayout(int axis, float spacing, Align align);

 private:
  void PlaceChildren(const std::vector<Rect*>& children) override;
  float LengthOf(const Rect& child, float weight) const;

  int _axis;
  float _spacing;
  /// The weights of the children being placed; kept for its storage.
  std::vector<float> _weights;
};

/// From left to right; centred unless told otherwise.
class Row final : public LineLayout {
 public:
  explicit Row(float spacing = 0) : LineLayout(0, spacing, Align::Center) {}
};

/// From the top down.
class Column final : public LineLayout {
 public:
  explicit Column(float spacing = 0) : LineLayout(1, spacing, Align::Top) {}
};

/// Cells of one size, row by row from the top left.
class Grid final : public Layout {
 public:
  Grid(int columns, Vec2 cellSize, Vec2 spacing = Vec2(0));

  Grid& SetCells(int columns, Vec2 cellSize, Vec2 spacing);

 private:
  void PlaceChildren(const std::vector<Rect*>& children) override;

  int _columns = 1;
  Vec2 _cellSize{0};
  Vec2 _spacing{0};
};

/// In a row or a column, makes a child take the length that the others leave over, shared out by weight.
class Flexible final : public Component {
 public:
  explicit Flexible(float weight = 1) : _weight(weight) {}

  float Weight() const { return _weight; }

 private:
  void OnCreate() override { ui::RectOf(Object()).TellParent(); }

  float _weight;
};

/// Makes a layout leave this child where it is.
class IgnoreLayout final : public Component {
 public:
  IgnoreLayout() { ui::RectOf(Object()).SetSlot(std::nullopt); }

 private:
  void OnCreate() override { ui::RectOf(Object()).TellParent(); }
};

}  // namespace zv
