#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/Brush.h"
#include "engine/render/Sprite.h"

namespace zv {

class FlatPipeline;
struct FlatVertex;

/// What a pass looks through.
struct View {
  Mat4 worldToClip{1};
  Vec2 pixels{1};  ///< The size of the picture.
  Vec3 eye{0};
  Quat facing = kNoRotation;  ///< The rotation at which a flat thing faces the viewer.
};

/// Draws flat things in the order given, with smooth edges. Shapes, lines, sprites and glyphs share one draw call, and
/// neither a transform nor a clip ends it. Coordinates are in the xy plane of the current transform.
class Batch {
 public:
  Batch();
  ~Batch();

  /// From the coordinates of what follows to the world, which for an Overlay is the screen.
  void SetTransform(const Mat4& localToWorld);
  const Mat4& GetTransform() const { return _transform; }
  /// Multiplies the opacity of what follows.
  void SetOpacity(float opacity) { _opacity = opacity; }
  float Opacity() const { return _opacity; }
  /// Cuts what follows to a rectangle of the world's xy plane; nothing means no cut.
  void SetClip(std::optional<Bounds2D> clip) { _clip = clip; }
  const std::optional<Bounds2D>& Clip() const { return _clip; }
  /// How many pixels of the picture a unit along the transform's x and y axes covers.
  Vec2 PixelsPerUnit() const { return _pixelsPerUnit; }
  const View& GetView() const { return _view; }

  /// A rectangle, rounded rectangle, pill, circle, ring, outline, shadow or glow, as the brush says.
  void DrawShape(const Bounds2D& bounds, const Brush& brush);
  void DrawCircle(Vec2 center, float radius, Brush brush);
  /// A sprite or a glyph stretched over `bounds` and multiplied by the brush. Bounds with min above max mirror it.
  void DrawSprite(const Sprite& sprite, const Bounds2D& bounds, const Brush& brush = {});
  /// The same for a sprite drawn alike frame after frame, which `spot` keeps where it was found: only the first draw,
  /// and one after the atlas has moved or dropped pictures, looks for it.
  void DrawSprite(const Sprite& sprite, const Bounds2D& bounds, const Brush& brush, SpriteSpot& spot);
  /// A simple polygon, concave or not, in either winding. `triangles` is its Triangulate, or empty when it is convex.
  void DrawPolygon(std::span<const Vec2> outline, Color color, std::span<const uint32_t> triangles = {},
                   float softness = 0);
  /// The part inside such a polygon of a sprite that is stretched over `bounds`.
  void DrawCutout(const Sprite& sprite, const Bounds2D& bounds, std::span<const Vec2> outline,
                  std::span<const uint32_t> triangles);
  /// One unbroken line with round joins and ends. A single point is a dot.
  void DrawLine(std::span<const LinePoint> points, bool isClosed = false);
  void DrawSegment(Vec2 from, Vec2 to, float width, Color color);

  /// Starts a pass, with no transform, clip or fading. These three are for the frame's driver.
  void Begin(const View& view);
  void Flush();
  /// Lets the atlas tidy itself between frames.
  void BeginFrame();
  /// Compiles the shaders ahead of their first use.
  void Prepare();

 private:
  struct Box;

  /// Whether the batch can draw sprites over these bounds with this brush.
  bool Shows(const Sprite& sprite, const Bounds2D& bounds, const Brush& brush) const;
  /// Draws the part `uv` of the texture in use.
  void DrawPicture(const Bounds2D& uv, const Bounds2D& bounds, const Brush& brush);
  void DrawBox(const Box& box);
  void DrawWedge(const Box& box, Vec2 reach);
  FlatVertex BoxVertex(const Box& box, Vec2 fromCenter) const;
  /// The picture's part `uv` lies on `bounds`.
  void FillPolygon(std::span<const Vec2> outline, Color color, std::span<const uint32_t> triangles, float softness,
                   const Bounds2D& bounds, const Bounds2D& uv);
  void DrawLink(const LinePoint& from, const LinePoint& to, std::optional<float> fromSlant,
                std::optional<float> toSlant);
  FlatVertex SolidVertex(Vec2 position, Color color) const;
  bool IsInvisible() const { return _opacity <= 0 || _pixelsPerUnit.x < 1e-6f || _pixelsPerUnit.y < 1e-6f; }
  /// The length of a pixel, where it is the same in all directions; a mean otherwise.
  float PixelLength() const { return 1 / std::sqrt(_pixelsPerUnit.x * _pixelsPerUnit.y); }
  /// Whether the corners lie within the clip, or there is none.
  bool IsInsideClip(std::span<const FlatVertex> corners) const;
  /// Adds a convex polygon of three or four corners, cut to the clip.
  void Emit(std::span<const FlatVertex> polygon);

  std::unique_ptr<FlatPipeline> _pipeline;
  View _view;
  Mat4 _transform{1};
  Vec2 _pixelsPerUnit{1};
  float _opacity = 1;
  std::optional<Bounds2D> _clip;
  /// A polygon's working, kept for its storage: most frames fill many.
  std::vector<Vec2> _outward;
  std::vector<FlatVertex> _corners;
  std::vector<uint32_t> _shared;
};

}  // namespace zv
