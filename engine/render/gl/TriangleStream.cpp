#include "engine/render/gl/TriangleStream.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/DeviceWork.h"

namespace zv {

TriangleStream::~TriangleStream() {
  if (!_layout) return;
  glDeleteVertexArrays(1, &_layout);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

void TriangleStream::Create(size_t stride) {
  glGenVertexArrays(1, &_layout);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  size_t offset = 0;
  for (GLuint location = 0; location < _attributeSizes.size(); ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, _attributeSizes[location], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    offset += _attributeSizes[location] * sizeof(float);
  }
}

void TriangleStream::Draw(const void* vertices, size_t count, size_t stride, std::span<const uint32_t> indices) {
  if (!_layout) Create(stride);
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  // Handing over the triangles is work on any device, so only the drawing counts as the device's.
  glBufferData(GL_ARRAY_BUFFER, count * stride, vertices, GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  _vertexCount = count;
  _indexCount = indices.size();
  Redraw();
}

void TriangleStream::Redraw() {
  if (!_layout) return;
  glBindVertexArray(_layout);
  {
    const DeviceWork work;
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
  }
  Drawn->vertices += static_cast<int>(_vertexCount);
  ++Drawn->drawCalls;
}

}  // namespace zv
