/*
 * Cuts a textured outline by replacing its object with one sibling for each piece. The cut is
 * worked out in the object's own space, and the triangles are made once, as an outline does not
 * change after construction.
 */
#include "engine/slicing/Sliceable.h"

#include "engine/render/Batch.h"
#include "engine/render/Roster.h"
#include "engine/render/flat/Polygon.h"
#include "engine/scene/GameObject.h"
#include "engine/slicing/PolygonCut.h"

namespace zv {

Sliceable::Sliceable(std::vector<Vec2> outline, SliceableSettings settings)
    : _outline(std::move(outline)), _triangles(Triangulate(_outline)), _settings(std::move(settings)) {
  Roster<Sliceable>::Enrol(*this);
}

// A roster, as a search of the whole scene looks at every component of every object, and a cut asks twice.
std::vector<Sliceable*> Sliceable::All() { return Roster<Sliceable>::Running(); }

std::vector<Sliceable*> Sliceable::CutAll(Vec2 from, Vec2 to) {
  std::vector<Sliceable*> pieces;
  // All returns a list of its own, so pieces made during the loop are not cut again by the same
  // segment.
  for (Sliceable* shape : All()) {
    for (Sliceable* piece : shape->Cut(from, to)) pieces.push_back(piece);
  }
  return pieces;
}

std::vector<Sliceable*> Sliceable::Cut(Vec2 from, Vec2 to) {
  GameObject& whole = Object();
  // The smallest area is therefore in local units too: at scale 2, a limit of 1 means 4 in the
  // world.
  auto outlines = CutPolygon(_outline, whole.InverseTransformPoint({from, 0}), whole.InverseTransformPoint({to, 0}),
                             _settings.minPieceArea);
  if (outlines.size() < 2) return {};

  std::vector<Sliceable*> pieces;
  for (std::vector<Vec2>& outline : outlines) {
    // Outlines keep the whole's coordinates, so pieces copy its local placement and are not
    // recentred.
    GameObject& piece = whole.Parent()->AddChild(whole.Name(), whole.LocalPosition());
    piece.SetLocalRotation(whole.LocalRotation());
    piece.SetLocalScale(whole.LocalScale());
    pieces.push_back(&piece.Add<Sliceable>(std::move(outline), _settings).SetOrder(Order()));
  }
  // Comes last, as the loop still reads the whole's name, placement, order and settings.
  whole.Destroy();
  return pieces;
}

std::vector<Vec2> Sliceable::WorldOutline() const {
  std::vector<Vec2> outline = _outline;
  for (Vec2& corner : outline) corner = Object().TransformPoint({corner, 0});
  return outline;
}

// The sign only tells the winding. A 2 by 2 square at scale 3 gives 36.
double Sliceable::WorldArea() const { return std::abs(SignedArea(WorldOutline())); }

void Sliceable::Draw(Batch& batch) {
  batch.DrawCutout(_settings.picture, _settings.pictureBounds, _outline, _triangles);
}

}  // namespace zv
