#pragma once

#include "engine/render/flat/Atlas.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TriangleStream.h"

namespace zv {

/// Every flat thing is a texture times a colour, cut out by the distance to a rounded box.
struct FlatVertex {
  /// An outline so wide that it fills any box.
  static constexpr float kFilled = 1e6f;

  Vec3 position;  ///< In the world.
  Vec4 color;     ///< Premultiplied.
  Vec2 uv;
  Vec2 fromCenter;  ///< Where the vertex lies in the box.
  Vec2 core;        ///< Half the box's size without its rounding.
  float radius;
  float outline;
  float edgeWidth;  ///< The narrowest that the fade at the edge may be.
  float fromSpare;  ///< 1 where `uv` is in the atlas's spare texture rather than the other.
};

/// Gathers flat triangles and draws them when the texture or the shader has to change. The atlas's spare texture is
/// read beside any other, so that a picture new in this frame costs no draw call of its own.
class FlatPipeline {
 public:
  FlatPipeline();

  Atlas& GetAtlas() { return _atlas; }
  /// Lets go of the last frame's texture, which would keep a page that the atlas drops alive beside the new one.
  void BeginFrame();
  void SetWorldToClip(const Mat4& worldToClip) { _worldToClip = worldToClip; }

  /// What follows reads this texture, which may be the atlas's spare.
  void UseTexture(const std::shared_ptr<Texture>& texture);
  /// The same for a picture's texture, which costs next to nothing while it is the one in use. False when it is gone.
  bool UseTexture(const std::weak_ptr<Texture>& texture);
  /// Lets what follows read the texture in use when it is this one, and says whether it was.
  bool KeepsUsing(const Texture* texture);
  /// What follows reads only Atlas::WhiteUv.
  void UseWhite();
  /// What follows is only its colour, with hard edges. That costs a draw call, and far less for each pixel.
  void UsePlain();

  void AddConvex(std::span<const FlatVertex> polygon);
  /// Triangles that share their corners: each three indices into `corners` make one.
  void AddShared(std::span<const FlatVertex> corners, std::span<const uint32_t> triangles);
  void Flush();
  /// Compiles every shader, which would otherwise come at the first frame that needs it: often a game's first.
  void Prepare();

 private:
  Atlas _atlas;
  Program _shaped;
  Program _shapedWithSpare;
  Program _plain;
  TriangleStream _stream;
  Mat4 _worldToClip{1};
  std::shared_ptr<Texture> _texture;  ///< Null for plain colour.
  std::shared_ptr<Texture> _spare;    ///< Read beside `_texture` by the triangles gathered so far, if any.
  bool _readsSpare = false;
  std::vector<FlatVertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace zv
