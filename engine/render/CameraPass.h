#pragma once

#include "engine/render/Batch.h"
#include "engine/render/mesh/MeshPipeline.h"

namespace zv {

class Camera;

/// Draws what a camera sees into the current viewport: background, solid meshes, then all that is see-through.
class CameraPass {
 public:
  explicit CameraPass(Batch& batch) : _batch(batch) {}

  /// Between frames: lets the meshes forget what the last frame did not draw.
  void BeginFrame() { _meshes.BeginFrame(); }
  void Draw(const Camera& camera, Vec2 pixels);
  /// Compiles the shaders of meshes, and has the device ready them for each state that they are drawn in.
  void Prepare();

 private:
  /// A flat Renderer or a see-through mesh, which must be drawn in its turn.
  struct Blended;

  void DrawBackground(const Camera& camera, Vec2 pixels);
  void DrawBlended(std::span<const Blended> items);

  Batch& _batch;
  MeshPipeline _meshes;
};

}  // namespace zv
