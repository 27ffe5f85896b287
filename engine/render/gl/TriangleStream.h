#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/AppLocal.h"

namespace zv {

/// Sends triangles that are built afresh each frame to the device, or draws again the last that it sent. Every draw
/// call is made here.
class TriangleStream {
 public:
  /// What was drawn since it was last emptied.
  struct Tally {
    int drawCalls = 0;
    int vertices = 0;
  };
  static inline AppLocal<Tally> Drawn;

  /// A vertex is these many floats for each attribute, in the order of their locations, with no gaps.
  explicit TriangleStream(std::vector<int> attributeSizes) : _attributeSizes(std::move(attributeSizes)) {}
  ~TriangleStream();
  TriangleStream(const TriangleStream&) = delete;
  TriangleStream& operator=(const TriangleStream&) = delete;

  /// Draws with the current program, and empties both lists.
  template <class Vertex>
  void Drain(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
    Draw(vertices.data(), vertices.size(), sizeof(Vertex), indices);
    vertices.clear();
    indices.clear();
  }
  /// Draws what it was last given, which stays with the device, with the current program.
  void Redraw();

 private:
  void Create(size_t stride);
  void Draw(const void* vertices, size_t count, size_t stride, std::span<const uint32_t> indices);
  static void Fill(unsigned target, const void* data, size_t bytes, size_t& capacity);

  std::vector<int> _attributeSizes;
  unsigned _layout = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
  size_t _vertexBytes = 0;  ///< What the device holds for each buffer.
  size_t _indexBytes = 0;
  size_t _vertexCount = 0;
  size_t _indexCount = 0;
};

}  // namespace zv
