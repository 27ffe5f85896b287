/*
 * Arrange collects the children that take part and hands them to PlaceChildren, which works out
 * their total size, asks MakeRoom for the corner to start from and gives each child a slot.
 * Setters and widget callbacks lead back to Arrange, which copes with being called while it is
 * still running.
 */
#include "engine/ui/Layouts.h"

namespace zv {
namespace {

/// A child that is given a width may answer with a new height, as wrapped text does; that settles in a pass or two.
constexpr int kMaxPasses = 3;

float WeightOf(const Rect& child) {
  const Flexible* flexible = child.Object().Get<Flexible>();
  return flexible ? flexible->Weight() : 0;
}

}  // namespace

Layout& Layout::SetPadding(Margins padding) {
  _padding = padding;
  return Arrange();
}

Layout& Layout::SetAlign(Align align) {
  _align = align;
  return Arrange();
}

Layout& Layout::SetFitContent(bool fits) {
  _fitsContent = fits;
  return Arrange();
}

Layout& Layout::SetStretch(bool stretches) {
  _stretches = stretches;
  return Arrange();
}

Layout& Layout::Arrange() {
  // Marked before the check below: a call that comes from a child being placed just leaves this
  // mark, and the outer loop makes another pass instead of recursing.
  _isStale = true;
  if (std::exchange(_isArranging, true)) return *this;
  for (int pass = 0; pass < kMaxPasses && std::exchange(_isStale, false); ++pass) {
    // Collected anew in each pass, since placing may have changed the children.
    _children.clear();
    for (GameObject* child : Object().Children()) {
      Rect* rect = child->IsActive() ? child->Get<Rect>() : nullptr;
      if (rect && !child->Get<IgnoreLayout>()) _children.push_back(rect);
    }
    PlaceChildren(_children);
  }
  _isArranging = false;
  return *this;
}

Vec2 Layout::MakeRoom(Vec2 content, int axis) {
  // Fitting comes first, so that the spare room is taken from the new size. With a width of 500,
  // padding of 20 on both sides, content of 300 and a fraction of 0.5, the content starts at 20 +
  // 160 / 2 = 100.
  if (_fitsContent) GetRect().SetLength(axis, (content + _padding.Total())[axis]);
  const Vec2 spare = GetRect().Size() - _padding.Total() - content;
  return Vec2(_padding.left, _padding.bottom) + spare * AlignFraction(_align);
}

LineLayout::LineLayout(int axis, float spacing, Align align) : Layout(align), _axis(axis), _spacing(spacing) {
  // Arranging must wait for this constructor, as PlaceChildren is still pure virtual in that of
  // Layout.
  Arrange();
}

// Stretching along the line counts for nothing: it would grow without end in a layout that fits its content.
float LineLayout::LengthOf(const Rect& child, float weight) const {
  return weight > 0 && !_fitsContent ? 0 : std::max(0.0f, child.GetPlace().size[_axis]);
}

void LineLayout::PlaceChildren(const std::vector<Rect*>& children) {
  const int across = 1 - _axis;
  // Starts one spacing short, because the loop adds one per child: three children have two gaps.
  float used = children.empty() ? 0 : -_spacing;
  float weights = 0;
  _weights.clear();
  for (const Rect* child : children) {
    const float weight = WeightOf(*child);
    _weights.push_back(weight);
    used += LengthOf(*child, weight) + _spacing;
    weights += weight;
  }

  Vec2 content = GetRect().Size() - _padding.Total();
  const float spare = weights > 0 && !_fitsContent ? std::max(0.0f, content[_axis] - used) : 0;
  // Across the line, the content keeps the full inner size, so MakeRoom shifts nothing there and
  // each child is aligned on its own below.
  content[_axis] = used + spare;
  const Vec2 start = MakeRoom(content, _axis);

  float done = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    Rect* child = children[i];
    Vec2 size = child->WantedSize();
    // In a room of 500 with spacing 10, a fixed child of 100 and weights 1 and 3 use 120. The
    // spare 380 is split into 95 and 285.
    size[_axis] = LengthOf(*child, _weights[i]) + (spare > 0 ? spare * _weights[i] / weights : 0);
    if (_stretches) size[across] = std::max(0.0f, content[across]);
    Vec2 corner = start;
    // y points up, so a column counts down from the top of the content.
    corner[_axis] += _axis == 0 ? done : content.y - done - size.y;
    corner[across] += (content[across] - size[across]) * AlignFraction(_align)[across];
    child->SetSlot(Bounds2D{corner, corner + size});
    done += size[_axis] + _spacing;
  }
}

Grid::Grid(int columns, Vec2 cellSize, Vec2 spacing) : Layout(Align::Top) { SetCells(columns, cellSize, spacing); }

Grid& Grid::SetCells(int columns, Vec2 cellSize, Vec2 spacing) {
  // At least one column, since the count is divided by it.
  _columns = std::max(1, columns);
  _cellSize = cellSize;
  _spacing = spacing;
  Arrange();
  return *this;
}

void Grid::PlaceChildren(const std::vector<Rect*>& children) {
  const int count = static_cast<int>(children.size());
  // Rounds up: 7 children in 3 columns need 3 rows.
  const int rows = (count + _columns - 1) / _columns;
  const Vec2 pitch = _cellSize + _spacing;
  // The last cell has no spacing after it. Without children this would be negative, hence the
  // maximum with 0.
  const Vec2 start = MakeRoom(glm::max(Vec2(_columns, rows) * pitch - _spacing, Vec2(0)), 1);
  for (int i = 0; i < count; ++i) {
    // Row 0 is the top one: of 7 children in 3 columns, the one at index 4 lands in column 1, one
    // row above the bottom.
    const Vec2 corner = start + Vec2(i % _columns, rows - 1 - i / _columns) * pitch;
    children[i]->SetSlot(Bounds2D{corner, corner + _cellSize});
  }
}

}  // namespace zv
