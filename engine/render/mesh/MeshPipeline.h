#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TriangleStream.h"

namespace zv {

class MeshRenderer;

/// Moves meshes into the world and gathers them, so that any number of them is one draw call.
class MeshPipeline {
 public:
  MeshPipeline();

  void Begin(const View& view, bool isOrthographic, const Lighting& lighting);
  void Add(const MeshRenderer& renderer, float opacity);
  void Flush();
  /// Compiles the shader, and draws a speck in the corner of the current target under each state that meshes are
  /// drawn in, with the depth test that they need already on. A software rasteriser builds a shader anew for each
  /// state at the first draw under it; this keeps that work from the first frame of a game with meshes.
  void Prepare();
  /// Smooths the silhouettes of the solid meshes added so far, with a fringe that fades out over one pixel. Call it
  /// once what lies behind them has been drawn.
  void FlushFringes();

 private:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
    float gloss;
    float lit;
  };

  void AddFringe(const MeshRenderer& renderer, std::span<const Vertex> vertices, bool isMirrored);
  void Draw(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, bool isFringe);
  void SetUniforms();

  Program _program;
  TriangleStream _stream;
  View _view;
  bool _isOrthographic = false;
  Lighting _lighting;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Vertex> _fringeVertices;
  std::vector<uint32_t> _fringeIndices;
};

}  // namespace zv
