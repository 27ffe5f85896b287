/*
 * Compiles and links a pair of shaders the first time they are needed, then makes the program
 * current and sets its uniforms by name. Use comes before Set, as uniforms go to whichever program
 * is current. A failure is thrown with the driver's report.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace zv {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kLongestReport = 1024;

void Attach(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // The version line must come before everything else in a shader, so the preamble is the first
  // piece.
  const char* pieces[] = {kPreamble, source};
  glShaderSource(shader, 2, pieces, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);

  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  char report[kLongestReport] = {};
  // The log is read before the shader's name is given up, and the throw waits until after that, so
  // that a failed shader is not left behind.
  if (!isCompiled) glGetShaderInfoLog(shader, kLongestReport, nullptr, report);
  glDeleteShader(shader);  // It lives on while attached, though in a browser its name does not.
  if (!isCompiled) throw std::runtime_error(std::string("A shader does not compile: ") + report);
}

}  // namespace

Program::~Program() {
  if (_handle) glDeleteProgram(_handle);
}

void Program::Use() {
  Prepare();
  glUseProgram(_handle);
}

void Program::Prepare() {
  if (!_handle) Link();
}

void Program::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Program::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
// Both glm and OpenGL store matrices column by column, so nothing is transposed.
void Program::Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

void Program::Link() {
  _handle = glCreateProgram();
  Attach(_handle, GL_VERTEX_SHADER, _vertexSource);
  Attach(_handle, GL_FRAGMENT_SHADER, _fragmentSource);
  glLinkProgram(_handle);

  GLint isLinked = 0;
  glGetProgramiv(_handle, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  char report[kLongestReport] = {};
  glGetProgramInfoLog(_handle, kLongestReport, nullptr, report);
  throw std::runtime_error(std::string("A shader does not link: ") + report);
}

// Asks the device once for each name. The map's keys only point at the characters of the name,
// which must outlive it. A name that the program does not use is kept as -1, which OpenGL silently
// ignores when it is set.
int Program::Location(const char* name) {
  const auto [entry, isNew] = _locations.try_emplace(name);
  if (isNew) entry->second = glGetUniformLocation(_handle, name);
  return entry->second;
}

}  // namespace zv
