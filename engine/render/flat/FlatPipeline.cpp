/*
 * Gathers triangles and hands them to the stream together for as long as the texture and shader
 * can stay the same. A caller first chooses what to read through one of the Use methods, then adds
 * triangles, which are stamped with that choice. Flush picks the shader from `_texture` and
 * `_spare` as they stand at that moment, so whatever replaces either must draw the gathered
 * triangles first.
 */
#include "engine/render/flat/FlatPipeline.h"

#include <GLES3/gl3.h>

#include <string>

namespace zv {
namespace {

// The flat outputs are not blended across a triangle but taken from one of its corners, so all its
// corners must agree on core, edge and fromSpare.
constexpr const char* kVertexShader = R"(
uniform mat4 worldToClip;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inPlace;
layout(location = 3) in vec2 inCore;
layout(location = 4) in vec3 inEdge;
layout(location = 5) in float inFromSpare;
out vec4 color;
out vec4 place;
flat out vec2 core;
flat out vec3 edge;
flat out float fromSpare;
void main() {
  color = inColor;
  place = inPlace;
  core = inCore;
  edge = inEdge;
  fromSpare = inFromSpare;
  gl_Position = worldToClip * vec4(inPosition, 1.0);
})";

// Reading a second texture costs every pixel, so only triangles that need the spare get the shader that does. What it
// draws is dithered by up to a level either way, so that a dim glow or gradient fades smoothly instead of in bands.
constexpr const char* kShapedShader = R"(
uniform sampler2D picture;
in vec4 color;
in vec4 place;      // uv, fromCenter
flat in vec2 core;
flat in vec3 edge;  // radius, outline, edgeWidth
#ifdef READS_SPARE
uniform sampler2D spare;
flat in float fromSpare;
#endif
out vec4 result;
void main() {
#ifdef READS_SPARE
  vec4 texel = fromSpare > 0.5 ? texture(spare, place.xy) : texture(picture, place.xy);
#else
  vec4 texel = texture(picture, place.xy);
#endif
  vec2 beyond = abs(place.zw) - core;
  float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - edge.x;
  float width = max(fwidth(outside), edge.z);
  float cover = clamp(0.5 - max(outside, -outside - edge.y) / width, 0.0, 1.0);
  result = texel * color * (cover * cover * (3.0 - 2.0 * cover));
  float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
  result.rgb += (noise - 0.5) / 127.5 * sign(result.a);
})";

const std::string kShapedWithSpareShader = std::string("#define READS_SPARE\n") + kShapedShader;

constexpr const char* kPlainShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

}  // namespace

// The stream's sizes are floats per attribute, in the order of the shader's locations. They add up
// to 17, the whole of a FlatVertex, so the struct, the shader and this list must change together.
FlatPipeline::FlatPipeline()
    : _shaped(kVertexShader, kShapedShader),
      _shapedWithSpare(kVertexShader, kShapedWithSpareShader.c_str()),
      _plain(kVertexShader, kPlainShader),
      _stream({3, 4, 4, 2, 3, 1}) {}

void FlatPipeline::BeginFrame() {
  // Comes before the reset, since without `_texture` the gathered triangles would be drawn as
  // plain colour.
  Flush();
  _texture.reset();
  _atlas.BeginFrame();
}

void FlatPipeline::UseTexture(const std::shared_ptr<Texture>& texture) {
  _readsSpare = texture && _atlas.IsSpare(*texture);
  if (!_readsSpare) {
    if (texture == _texture) return;
    Flush();
    _texture = texture;
    return;
  }
  // A first spare needs no flush: triangles gathered before it carry a fromSpare of 0 and go on
  // reading `_texture`.
  if (_spare && _spare != texture) Flush();
  // Plain colour has no texture to read beside.
  if (!_texture) {
    Flush();
    _texture = _atlas.AnyPage();
  }
  // Set last, because a Flush above lets go of `_spare`.
  _spare = texture;
}

bool FlatPipeline::UseTexture(const std::weak_ptr<Texture>& texture) {
  // The texture in use is never a spare. Comparing owners needs no hold on the texture.
  if (_texture && !_texture.owner_before(texture) && !texture.owner_before(_texture)) {
    _readsSpare = false;
    return true;
  }
  // Held so that the texture cannot go between the test and its use. When it is already gone, the
  // earlier choice stands.
  const std::shared_ptr<Texture> held = texture.lock();
  if (held) UseTexture(held);
  return held != nullptr;
}

bool FlatPipeline::KeepsUsing(const Texture* texture) {
  if (!texture || texture != _texture.get()) return false;
  _readsSpare = false;
  return true;
}

void FlatPipeline::UseWhite() { UseTexture(_atlas.AnyPage()); }

void FlatPipeline::UsePlain() { UseTexture(nullptr); }

void FlatPipeline::AddConvex(std::span<const FlatVertex> polygon) {
  const uint32_t first = _vertices.size();
  _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
  for (uint32_t i = first; i < _vertices.size(); ++i) _vertices[i].fromSpare = _readsSpare ? 1 : 0;
  // A fan from the first corner.
  for (uint32_t i = first + 2; i < _vertices.size(); ++i) {
    // With `first` at 8, four corners give 8, 9, 10 and 8, 10, 11.
    _indices.push_back(first);
    _indices.push_back(i - 1);
    _indices.push_back(i);
  }
}

void FlatPipeline::AddShared(std::span<const FlatVertex> corners, std::span<const uint32_t> triangles) {
  const uint32_t first = _vertices.size();
  _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  for (uint32_t i = first; i < _vertices.size(); ++i) _vertices[i].fromSpare = _readsSpare ? 1 : 0;
  // The indices count from the start of `corners`, so they move up by the vertices already
  // gathered: with 100 of those, corner 2 becomes 102.
  for (const uint32_t corner : triangles) _indices.push_back(first + corner);
}

void FlatPipeline::Prepare() {
  for (Program* program : {&_shaped, &_shapedWithSpare, &_plain}) program->Prepare();
}

void FlatPipeline::Flush() {
  if (_indices.empty()) return;
  Program& program = !_texture ? _plain : _spare ? _shapedWithSpare : _shaped;
  program.Use();
  program.Set("worldToClip", _worldToClip);
  if (_spare) {
    program.Set("spare", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _spare->Handle());
    // Back to unit 0 for `_texture`, which `picture` reads by GL's default for a sampler that is
    // not set.
    glActiveTexture(GL_TEXTURE0);
    _atlas.Drawn(*_spare);
    _spare.reset();
  }
  if (_texture) {
    glBindTexture(GL_TEXTURE_2D, _texture->Handle());
    _atlas.Drawn(*_texture);
  }
  glEnable(GL_BLEND);
  // Colours are premultiplied, so the source is added whole.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Polygons keep the winding of their outline, which may run either way.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  _stream.Drain(_vertices, _indices);
}

}  // namespace zv
