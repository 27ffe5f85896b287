#include "engine/render/gl/TriangleStream.h"

#include <GLES3/gl3.h>

#include <algorithm>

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
  Fill(GL_ARRAY_BUFFER, vertices, count * stride, _vertexBytes);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size_bytes(), _indexBytes);
  _vertexCount = count;
  _indexCount = indices.size();
  Redraw();
}

void TriangleStream::Fill(unsigned target, const void* data, size_t bytes, size_t& capacity) {
  // A buffer given new storage each frame costs the device fresh memory each time, and the system a page fault
  // for each page of it: the storage grows by half again when it must and is written over in place.
  if (bytes > capacity) {
    capacity = std::max(bytes, capacity + capacity / 2);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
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
