#include "engine/render/mesh/MeshPipeline.h"

#include <GLES3/gl3.h>

#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

/// With the default ambient light, this share of the sun brings a face turned to it to its own colour.
constexpr float kSunShare = 0.48f;
constexpr float kSkyShare = 0.65f;

// Soft light changes slowly, so vertices carry it. Only the highlight and the fog need each pixel.
constexpr const char* kVertexShader = R"(
uniform mat4 worldToClip;
uniform vec4 eye;  // A point, or with w = 0 the direction towards the viewer.
uniform vec3 toSun, sunColor, lightAbove, lightBelow, reflection;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec2 inFinish;  // gloss, lit
uniform vec4 depthPlane;
out vec4 color;
out vec4 glint;
out float depth;
void main() {
  vec3 normal = normalize(inNormal);
  vec3 toEye = normalize(eye.xyz - inPosition * eye.w);
  float gloss = inFinish.x * inFinish.y;
  float sunward = clamp(dot(normal, toSun) * 0.75 + 0.25, 0.0, 1.0);
  vec3 light = mix(lightBelow, lightAbove, normal.y * 0.5 + 0.5) + sunColor * sunward;
  // Shade deepens a colour rather than greying it.
  vec3 base = mix(inColor.rgb * inColor.rgb, inColor.rgb, 0.8 + 0.2 * sunward);
  float rim = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
  vec3 shaded = base * light + reflection * (rim * rim * rim * gloss * 0.4);
  color = vec4(mix(inColor.rgb, shaded, inFinish.y), inColor.a);
  glint = vec4(normal - normalize(toSun + toEye), gloss);
  depth = dot(depthPlane, vec4(inPosition, 1.0));
  gl_Position = worldToClip * vec4(inPosition, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform vec3 sunColor, fogColor;
uniform vec4 fog;  // Linear slope and offset; plain and squared exponential density.
in vec4 color;
in vec4 glint;  // How far the normal is from the one that mirrors the sun, and the gloss.
in float depth;
out vec4 result;
void main() {
  float spot = max(1.0 - dot(glint.xyz, glint.xyz) * (4.0 + 10.0 * glint.w), 0.0);
  vec3 lit = color.rgb + sunColor * (spot * spot * glint.w * 1.1);
  float clarity = clamp(depth * fog.x + fog.y, 0.0, 1.0) * exp2(-depth * (fog.z + fog.w * depth));
  result = vec4(mix(fogColor, lit, clarity), 1.0) * color.a;
})";

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

Vec4 FogTerms(const Fog& fog) {
  constexpr float kToBaseTwo = 1.442695f;
  if (!fog.isOn) return {0, 1, 0, 0};
  if (fog.mode == FogMode::Exponential) return {0, 1, fog.density * kToBaseTwo, 0};
  if (fog.mode == FogMode::ExponentialSquared) return {0, 1, 0, fog.density * fog.density * kToBaseTwo};
  const float span = std::max(fog.end - fog.start, 1e-3f);
  return {-1 / span, fog.end / span, 0, 0};
}

}  // namespace

MeshPipeline::MeshPipeline() : _program(kVertexShader, kFragmentShader), _stream({3, 3, 4, 2}) {}

void MeshPipeline::Begin(const View& view, bool isOrthographic, const Lighting& lighting) {
  _view = view;
  _isOrthographic = isOrthographic;
  _lighting = lighting;
}

void MeshPipeline::Add(const MeshRenderer& renderer, float opacity) {
  const Mesh& mesh = renderer.GetMesh();
  const MeshTransform toWorld(renderer.Object().LocalToWorld());
  const Color tint = renderer.GetColor() * kWhite.WithAlpha(opacity);
  const float lit = renderer.IsLit() ? 1 : 0;
  toWorld.AppendIndices(mesh, _vertices.size(), _indices);
  for (const MeshVertex& vertex : mesh.vertices) {
    const Color color = vertex.color * tint;
    _vertices.push_back(
        {toWorld.Point(vertex.position), toWorld.Normal(vertex.normal), {Rgb(color), color.a}, renderer.Gloss(), lit});
  }
  if (tint.a < 1) return;
  AddFringe(renderer, std::span(_vertices.data(), _vertices.size()).last(mesh.vertices.size()), toWorld.IsMirror());
}

void MeshPipeline::AddFringe(const MeshRenderer& renderer, std::span<const Vertex> vertices, bool isMirrored) {
  const Vec3 forward = _view.facing * kForward;
  const float winding = isMirrored ? -1 : 1;
  const auto sightTo = [&](Vec3 point) { return _isOrthographic ? forward : point - _view.eye; };
  const std::vector<uint32_t>& indices = renderer.GetMesh().indices;
  std::vector<uint8_t> isFacing(indices.size() / 3);
  for (size_t i = 0; i < isFacing.size(); ++i) {
    const Vec3 a = vertices[indices[3 * i]].position;
    const Vec3 normal =
        glm::cross(vertices[indices[3 * i + 1]].position - a, vertices[indices[3 * i + 2]].position - a);
    isFacing[i] = glm::dot(normal, sightTo(a)) * winding < 0;
  }

  const float pixelAtUnitDepth = 2 / (_view.pixels.y * (_view.worldToClip * Vec4(_view.facing * kUp, 0)).y);
  for (const MeshEdges::Edge& edge : renderer.Edges()) {
    if (!isFacing[edge.triangle] || (edge.neighbour != MeshEdges::kNoTriangle && isFacing[edge.neighbour])) continue;
    const Vertex& from = vertices[edge.from];
    const Vertex& to = vertices[edge.to];
    const Vec3 outward = Normalized(glm::cross(sightTo(from.position), to.position - from.position)) * winding;
    const auto faded = [&](Vertex vertex) {
      vertex.position += outward * (pixelAtUnitDepth * glm::dot(sightTo(vertex.position), forward));
      vertex.color.a = 0;
      return vertex;
    };
    const uint32_t first = _fringeVertices.size();
    _fringeVertices.insert(_fringeVertices.end(), {from, to, faded(to), faded(from)});
    _fringeIndices.insert(_fringeIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
}

void MeshPipeline::Prepare() {
  _program.Prepare();
  Begin({}, true, Lighting());
  // Far less than a pixel in the corner, so that nothing shows even where the frame does not clear it.
  constexpr float kSpeck = 1e-4f;
  for (auto* list : {&_vertices, &_fringeVertices}) {
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, -1 + kSpeck), Vec2(-1 + kSpeck, -1)}) {
      list->push_back({Vec3(corner, 0), Vec3(0, 0, -1), Vec4(0), 0, 0});
    }
  }
  _indices = _fringeIndices = {0, 1, 2};
  Flush();
  FlushFringes();
}

void MeshPipeline::Flush() { Draw(_vertices, _indices, false); }

void MeshPipeline::FlushFringes() { Draw(_fringeVertices, _fringeIndices, true); }

void MeshPipeline::Draw(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, bool isFringe) {
  if (indices.empty()) return;
  _program.Use();
  SetUniforms();
  // Solid and see-through meshes share one state: a software renderer compiles a shader anew for each.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CW);
  (isFringe ? glDisable : glEnable)(GL_CULL_FACE);
  glDepthMask(!isFringe);
  _stream.Drain(vertices, indices);
}

void MeshPipeline::SetUniforms() {
  const Vec3 forward = _view.facing * kForward;
  _program.Set("worldToClip", _view.worldToClip);
  _program.Set("eye", _isOrthographic ? Vec4(-forward, 0) : Vec4(_view.eye, 1));
  _program.Set("depthPlane", Vec4(forward, -glm::dot(forward, _view.eye)));
  _program.Set("toSun", -_lighting.SunDirection(_view.facing));
  _program.Set("sunColor", Rgb(_lighting.SunColor()) * kSunShare);

  // A sky lends its hue, halfway to white so that a night sky leaves things visible.
  const bool isSkyLit = _lighting.ambientMode == AmbientMode::Sky && _lighting.sky;
  const Vec3 ambient = Rgb(_lighting.ambientColor);
  _program.Set("lightAbove", isSkyLit ? Rgb(_lighting.sky->top.Lighter(0.5f)) * kSkyShare : ambient * 1.06f);
  _program.Set("lightBelow", isSkyLit ? Rgb(_lighting.sky->bottom.Lighter(0.5f)) * kSkyShare : ambient * 0.9f);
  _program.Set("reflection", Rgb(_lighting.reflection.value_or(kBlack)));
  _program.Set("fogColor", Rgb(_lighting.fog.color));
  _program.Set("fog", FogTerms(_lighting.fog));
}

}  // namespace zv
