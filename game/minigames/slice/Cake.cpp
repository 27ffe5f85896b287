#include "game/minigames/slice/Cake.h"

#include "engine/core/TextFormat.h"
#include "engine/render/flat/Polygon.h"
#include "engine/render/flat/ShapeRenderer.h"
#include "engine/text/WorldText.h"
#include "game/kit/Effects.h"
#include "game/kit/Motion.h"

namespace zv::slice {
namespace {

// The art is drawn to these measures.
constexpr float kLobeRadius = 2.1f;
constexpr float kTipRadius = 0.5f;
constexpr float kTilt = -12;
constexpr Bounds2D kPictureBounds{{-4, -4}, {4, 4}};

constexpr float kSmallestPiece = 0.05f;
constexpr float kDrift = 0.26f;
constexpr float kDriftTime = 0.35f;
constexpr float kLabelSizeUnit = 0.17f;

constexpr Color kSponge = Color::Hex(0xE9A85B);
constexpr Color kCream = Color::Hex(0xFFF4E2);
constexpr Color kJam = Color::Hex(0xD92E4F);

/// A band of the cake's side, which reaches this far down the screen. Each is drawn over the one before.
struct Layer {
  float depth;
  Color color;
};
constexpr Layer kLayers[] = {
    {0.52f, kInk.WithAlpha(0.12f)}, {0.42f, kSponge.Darker(0.08f)}, {0.29f, kJam}, {0.22f, kCream}, {0.14f, kSponge}};

/// Anticlockwise: a square on its rounded tip, with a half disc on each upper side.
std::vector<Vec2> HeartOutline() {
  std::vector<Vec2> outline;
  // An arc's centre is given by its steps along the square's two upper directions.
  const auto addArc = [&](Vec2 steps, float radius, float startAngle, float sweep) {
    const Vec2 centre = steps.x * UnitVector(45 + kTilt) + steps.y * UnitVector(135 + kTilt);
    for (const Vec2 point : ArcPoints(radius, startAngle + kTilt, sweep)) outline.push_back(centre + point);
  };
  addArc(Vec2(kTipRadius - kLobeRadius), kTipRadius, 225, 90);
  addArc({kLobeRadius, 0}, kLobeRadius, -45, 180);
  outline.pop_back();  // The lobes share the notch.
  addArc({0, kLobeRadius}, kLobeRadius, 45, 180);
  return outline;
}

/// The stretches of an anticlockwise outline that face down the screen, under which the side shows.
std::vector<std::vector<Vec2>> LowerEdges(const std::vector<Vec2>& outline) {
  const auto leftmost = std::min_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  std::vector<std::vector<Vec2>> edges;
  for (size_t i = 0; i < outline.size(); ++i) {
    const size_t at = static_cast<size_t>(leftmost - outline.begin()) + i;
    const Vec2 from = outline[at % outline.size()];
    const Vec2 to = outline[(at + 1) % outline.size()];
    if (to.x - from.x < 0.01f) continue;
    if (edges.empty() || edges.back().back() != from) edges.push_back({from});
    edges.back().push_back(to);
  }
  return edges;
}

void AddSides(Sliceable& piece) {
  constexpr float kOverlap = 0.02f;  // Under the top, so that no seam shows.
  GameObject& sides = piece.Object().AddChild("Sides");
  for (const std::vector<Vec2>& edge : LowerEdges(piece.Outline())) {
    int order = -static_cast<int>(std::size(kLayers));
    for (const Layer& layer : kLayers) {
      std::vector<Vec2> band;
      for (const Vec2 point : edge) band.push_back(point - Vec2(0, layer.depth));
      for (auto point = edge.rbegin(); point != edge.rend(); ++point) band.push_back(*point + Vec2(0, kOverlap));
      sides.Add<ShapeRenderer>(Shape::Polygon(std::move(band)), layer.color).SetOrder(order++);
    }
  }
}

}  // namespace

Vec2 CakeAxis() { return UnitVector(90 + kTilt); }

void BuildCake(GameObject& plate) {
  const SliceableSettings settings{Sprite::Named("slice/cake"), kPictureBounds, kSmallestPiece};
  AddSides(plate.AddChild("Piece").Add<Sliceable>(HeartOutline(), settings));
}

void ServePiece(Sliceable& piece, Vec2 from, Vec2 to) {
  AddSides(piece);
  GameObject& object = piece.Object();
  const Vec2 along = Normalized(to - from);
  const Vec2 left{-along.y, along.x};
  float bulk = 0;
  for (const Vec2 corner : piece.WorldOutline()) {
    const float side = glm::dot(corner - from, left);
    bulk += side;
    if (std::abs(side) < 0.001f)
      kit::Burst(*object.Parent(), object.Parent()->InverseTransformPoint({corner, 0}), kSponge, 0.9f, 6);
  }
  const Vec3 drift{left * std::copysign(kDrift, bulk), 0};
  Tween::MoveLocal(object, object.LocalPosition() + drift, kDriftTime).SetEase(Ease::OutCubic);
}

void LabelPiece(Sliceable& piece, double share) {
  const float size = std::clamp(static_cast<float>(share) / 10, 2.0f, 5.0f) * kLabelSizeUnit;
  GameObject& label = piece.Object().AddChild("Share", {BoundsOf(piece.Outline()).Center(), 0});
  label.Add<ShapeRenderer>(Shape::Rectangle(size * Vec2(3.4f, 1.3f), size), kInk).SetOrder(1);
  label.Add<WorldText>(FormatText("{0:0.0}%", share), size, kChalk).SetOrder(2);
  kit::PopIn(label);
}

void ClearLabels(GameObject& cake) {
  for (WorldText* text : cake.GetAllInChildren<WorldText>()) kit::FadeOut(text->Object(), theme::kQuick);
}

}  // namespace zv::slice
