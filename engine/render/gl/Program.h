#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Color.h"

namespace zv {

/// A vertex and a fragment shader, compiled at first use.
class Program {
 public:
  /// The sources come without a version line and must outlive the program.
  Program(const char* vertexSource, const char* fragmentSource)
      : _vertexSource(vertexSource), _fragmentSource(fragmentSource) {}
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Makes it current. Throws std::runtime_error when the device rejects it.
  void Use();
  /// Compiles it now, so that its first use costs no more than any other. Throws as Use does.
  void Prepare();
  /// Sets a uniform of the current program. `name` must be a literal.
  void Set(const char* name, int value);
  void Set(const char* name, Vec3 value);
  void Set(const char* name, Vec4 value);
  void Set(const char* name, const Mat4& value);

 private:
  void Link();
  int Location(const char* name);

  const char* _vertexSource;
  const char* _fragmentSource;
  unsigned _handle = 0;
  std::unordered_map<std::string_view, int> _locations;
};

}  // namespace zv
