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

 private:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
    float gloss;
    float lit;
  };

  void SetUniforms();

  Program _program;
  TriangleStream _stream;
  View _view;
  bool _isOrthographic = false;
  Lighting _lighting;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace zv
