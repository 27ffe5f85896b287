/*
 * Draws many meshes in few calls, by placing their vertices in world space on the CPU and joining
 * them into shared lists. BeginFrame opens a picture and Begin sets a view; then Add places, culls
 * and queues each renderer, Flush draws the queued meshes and FlushFringes their soft outlines.
 * Placed copies are cached by mesh stamp and get a new version when what they would draw changes.
 * A draw compares stamps and versions with what its slot last drew, so an unchanged list is
 * redrawn without being gathered again.
 */
#include "engine/render/mesh/MeshPipeline.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace zv {
namespace {

/// With the default ambient light, this share of the sun brings a face turned to it to its own colour.
constexpr float kSunShare = 0.48f;
constexpr float kSkyShare = 0.65f;
/// A mesh that has stood as it is over this many pictures counts as still.
constexpr int64_t kPicturesToRest = 30;
constexpr uint32_t kNone = ~0u;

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

// The result is multiplied by its alpha, which the blend function in UseState expects. An alpha of
// 0, as on the outer side of a fringe, leaves the picture as it was.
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

// Fits each mode into the shader's one formula, with terms that come to a factor of 1 where they
// are not used. Linear fog from 10 to 30 gives slope -0.05 and offset 1.5, so clarity is 1 at
// depth 10, 0.5 at 20 and 0 at 30.
Vec4 FogTerms(const Fog& fog) {
  // The shader raises 2, not e, to a power: exp(-x) is exp2(-1.442695 * x).
  constexpr float kToBaseTwo = 1.442695f;
  if (!fog.isOn) return {0, 1, 0, 0};
  if (fog.mode == FogMode::Exponential) return {0, 1, fog.density * kToBaseTwo, 0};
  if (fog.mode == FogMode::ExponentialSquared) return {0, 1, 0, fog.density * fog.density * kToBaseTwo};
  // Keeps the division finite where the end is not beyond the start; such a fog closes within the
  // last thousandth before `end`.
  const float span = std::max(fog.end - fog.start, 1e-3f);
  return {-1 / span, fog.end / span, 0, 0};
}

// Compared exactly, so the slightest move of the camera makes another view.
bool IsSameView(const View& a, const View& b) {
  return a.worldToClip == b.worldToClip && a.pixels == b.pixels && a.eye == b.eye && a.facing == b.facing;
}

}  // namespace

MeshPipeline::MeshPipeline() : _program(kVertexShader, kFragmentShader) {}

// Culling and fringes are worked out for this view during Add, and the uniforms are sent at the
// next draw. Whatever is queued should therefore be flushed before the view changes.
void MeshPipeline::Begin(const View& view, bool isOrthographic, const Lighting& lighting) {
  _view = view;
  _isOrthographic = isOrthographic;
  _lighting = lighting;
  _areUniformsSet = false;
}

void MeshPipeline::BeginFrame() {
  ++_frame;
  // Counting starts over, so that the nth draw of this picture meets the slot of the nth draw of
  // the last one and may find its parts there.
  _slotsUsed = 0;
  // In picture 10, entries last used in picture 9 stay, and those last used in picture 8 go. A
  // mesh that sits out one whole picture is placed anew.
  std::erase_if(_placed, [&](const auto& entry) { return entry.second.usedAt < _frame - 1; });
}

// `_facing` is scratch space for one mesh at a time, so Cull and PlaceFringe have to follow
// FindFacing before the next renderer is added.
void MeshPipeline::Add(const MeshRenderer& renderer, float opacity) {
  const Color tint = renderer.GetColor() * kWhite.WithAlpha(opacity);
  Placed& placed = PlacedOf(renderer, tint);
  // Asked after PlacedOf, which drops the fringe when anything about the mesh has changed.
  const bool needsFringe = tint.a >= 1 && !HasFringeFor(placed);
  if (placed.isCullPending || needsFringe) FindFacing(renderer, placed);
  Cull(placed);
  // Queued after Cull, which may give the mesh a new version.
  Collect(_meshParts, {renderer.MeshStamp(), placed.version}, placed.changedAt);
  if (tint.a < 1) return;
  if (needsFringe) PlaceFringe(renderer, placed);
  Collect(_fringeParts, {renderer.MeshStamp(), placed.fringeVersion}, placed.fringeChangedAt);
}

// Brings the cached copy up to date with the least work that will do: none, positions only,
// positions and normals, or everything. Any change at all takes a new version, drops the fringe
// and asks for a new cull.
MeshPipeline::Placed& MeshPipeline::PlacedOf(const MeshRenderer& renderer, Color tint) {
  const Mat4& toWorld = renderer.Object().LocalToWorld();
  const float lit = renderer.IsLit() ? 1 : 0;
  // The mesh's contents are not compared here, so the entry holds good only as long as an edited
  // mesh comes with another stamp.
  Placed& placed = _placed[renderer.MeshStamp()];
  placed.usedAt = _frame;
  const bool isAsPainted =
      !placed.vertices.empty() && placed.tint == tint && placed.gloss == renderer.Gloss() && placed.lit == lit;
  if (isAsPainted && placed.toWorld == toWorld) return placed;
  // Moved without a turn or a change of scale, as where a parent slides: the normals and colours stay.
  const bool isMovedOnly = isAsPainted && glm::mat3(placed.toWorld) == glm::mat3(toWorld);
  placed.toWorld = toWorld;
  placed.tint = tint;
  placed.gloss = renderer.Gloss();
  placed.lit = lit;
  // Meshes and fringes draw on one counter, so a number never stands for two different states.
  placed.version = ++_versions;
  placed.changedAt = _frame;
  placed.hasFringe = false;
  placed.isCullPending = true;

  const Vec3 origin = toWorld[3];
  if (isMovedOnly) {
    // Added to the turned points rather than to the last positions, so rounding does not build up
    // over many moves.
    for (size_t i = 0; i < placed.vertices.size(); ++i) placed.vertices[i].position = placed.turned[i] + origin;
    return placed;
  }
  const Mesh& mesh = renderer.GetMesh();
  const MeshTransform transform(toWorld);
  // Turned or scaled, but painted alike and mirrored as before, as where a ball rolls: the triangles and colours stay.
  if (isAsPainted && transform.IsMirror() == placed.isMirrored) {
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      placed.turned[i] = transform.Turned(mesh.vertices[i].position);
      placed.vertices[i].position = placed.turned[i] + origin;
      placed.vertices[i].normal = transform.Normal(mesh.vertices[i].normal);
    }
    return placed;
  }
  placed.isMirrored = transform.IsMirror();
  placed.indices.clear();
  // Counted from 0, as Draw shifts the indices to where the vertices land in the shared list.
  transform.AppendIndices(mesh, 0, placed.indices);
  placed.vertices.clear();
  placed.vertices.reserve(mesh.vertices.size());
  placed.turned.clear();
  placed.turned.reserve(mesh.vertices.size());
  for (const MeshVertex& vertex : mesh.vertices) {
    const Color color = vertex.color * tint;
    placed.turned.push_back(transform.Turned(vertex.position));
    placed.vertices.push_back(
        {placed.turned.back() + origin, transform.Normal(vertex.normal), {Rgb(color), color.a}, placed.gloss, lit});
  }
  return placed;
}

// Gives each triangle the cosine between its outward normal and the way to the viewer: 1 is
// face-on, 0 edge-on, and below 0 turned away. Triangles are numbered as in the mesh, not as
// placed, to agree with the numbers in MeshEdges.
void MeshPipeline::FindFacing(const MeshRenderer& renderer, const Placed& placed) {
  const std::vector<Vertex>& vertices = placed.vertices;
  // The mesh's own indices are read here, and mirroring turns their winding round; the sign makes
  // the normal point outwards again.
  const float winding = placed.isMirrored ? -1 : 1;
  const std::vector<uint32_t>& indices = renderer.GetMesh().indices;
  _facing.resize(indices.size() / 3);
  // The sight line runs to each triangle's first corner, which the two halves of a quad share.
  uint32_t sightCorner = kNone;
  // Serves every triangle of an orthographic view. In a perspective view the first triangle
  // replaces it, since no corner equals kNone.
  Vec3 sight = _view.facing * kForward;
  float sightLength = glm::length(sight);
  for (size_t i = 0; i < _facing.size(); ++i) {
    const Vec3 a = vertices[indices[3 * i]].position;
    const Vec3 normal =
        glm::cross(vertices[indices[3 * i + 1]].position - a, vertices[indices[3 * i + 2]].position - a) * winding;
    if (!_isOrthographic && indices[3 * i] != sightCorner) {
      sightCorner = indices[3 * i];
      sight = a - _view.eye;
      sightLength = glm::length(sight);
    }
    const float lengths = glm::length(normal) * sightLength;
    // A triangle without area, or one whose first corner is at the eye, gets 0: Cull keeps it, and
    // the fringe does not count it as facing.
    _facing[i] = lengths > 0 ? -glm::dot(normal, sight) / lengths : 0;
  }
}

// Culls once after each change of the mesh, not after each change of view. The lists hold only for
// the view they were made in.
void MeshPipeline::Cull(Placed& placed) {
  if (!placed.isCullPending) {
    // A culled mesh that meets another view goes back to all its triangles and leaves the culling
    // to the device until it next changes. It needs a new version, because a slot may still hold
    // the shorter list.
    if (placed.isCulled && (placed.isCullOrthographic != _isOrthographic || !IsSameView(placed.cullView, _view))) {
      placed.isCulled = false;
      placed.version = ++_versions;
      placed.changedAt = _frame;
    }
    return;
  }
  // Kept where it is nearly edge-on, so that the device's own test, made after projection, never finds it facing.
  constexpr float kSurelyAway = -0.01f;
  placed.isCullPending = false;
  placed.isCulled = true;
  placed.cullView = _view;
  placed.isCullOrthographic = _isOrthographic;
  const size_t triangles = placed.indices.size() / 3;
  _kept.resize(triangles);
  // A mirrored mesh's triangles are placed in the reverse order.
  for (size_t i = 0; i < triangles; ++i) _kept[i] = _facing[placed.isMirrored ? triangles - 1 - i : i] >= kSurelyAway;
  // Where the same triangles are kept as last time, the same vertices are.
  if (_kept == placed.culledKept && placed.isCulledMirrored == placed.isMirrored) return;
  // The old list becomes the scratch space of the next cull.
  std::swap(placed.culledKept, _kept);
  placed.isCulledMirrored = placed.isMirrored;
  // Written through pointers into lists as long as they can get, then cut to length.
  placed.culledIndices.resize(placed.indices.size());
  // Vertex numbers rather than copies, so that the list still serves after a move or turn that
  // keeps the same triangles.
  placed.culledSources.resize(placed.vertices.size());
  uint32_t* culledIndex = placed.culledIndices.data();
  uint32_t* culledSource = placed.culledSources.data();
  // Numbers the vertices in the order they are first used. Kept triangles 5 7 9 and 9 7 4 give the
  // sources 5 7 9 4 and the indices 0 1 2 and 2 1 3.
  _culledIndexOf.assign(placed.vertices.size(), kNone);
  for (size_t i = 0; i < triangles; ++i) {
    if (!placed.culledKept[i]) continue;
    for (size_t corner = 3 * i; corner < 3 * i + 3; ++corner) {
      const uint32_t source = placed.indices[corner];
      uint32_t& indexOf = _culledIndexOf[source];
      if (indexOf == kNone) {
        indexOf = culledSource - placed.culledSources.data();
        *culledSource++ = source;
      }
      *culledIndex++ = indexOf;
    }
  }
  placed.culledIndices.resize(culledIndex - placed.culledIndices.data());
  placed.culledSources.resize(culledSource - placed.culledSources.data());
}

// Unlike the culled lists, a fringe has no fallback: it follows the outline of one view at that
// view's pixel size, so another view needs a new one.
bool MeshPipeline::HasFringeFor(const Placed& placed) const {
  return placed.hasFringe && placed.isFringeOrthographic == _isOrthographic && IsSameView(placed.fringeView, _view);
}

// Puts a strip one pixel wide along the outside of each outline edge. It reads `_facing`, which
// must hold this mesh in this view.
void MeshPipeline::PlaceFringe(const MeshRenderer& renderer, Placed& placed) {
  placed.hasFringe = true;
  placed.isFringeOrthographic = _isOrthographic;
  placed.fringeView = _view;
  placed.fringeVersion = ++_versions;
  placed.fringeChangedAt = _frame;

  const std::vector<Vertex>& vertices = placed.vertices;
  const Vec3 forward = _view.facing * kForward;
  const float winding = placed.isMirrored ? -1 : 1;
  const auto sightTo = [&](Vec3 point) { return _isOrthographic ? forward : point - _view.eye; };
  // The height of a pixel in world units at depth 1, where the clip range is 2 high. With 1000
  // pixels and a vertical scale of 2 it is 2 / (1000 * 2) = 0.001, and a point at depth 5 in
  // perspective moves by 0.005. With w = 0 the view's position has no part in it.
  const float pixelAtUnitDepth = 2 / (_view.pixels.y * (_view.worldToClip * Vec4(_view.facing * kUp, 0)).y);
  const auto addEdge = [&](const MeshEdges::Edge& edge) {
    const Vec3 from = vertices[edge.from].position;
    const Vec3 to = vertices[edge.to].position;
    // Square to both the edge and the sight line, so the strip is seen at its full width. The edge
    // runs in the mesh's own winding, hence the sign for a mirrored mesh.
    const Vec3 outward = Normalized(glm::cross(sightTo(from), to - from)) * winding;
    const auto faded = [&](Vec3 point) {
      return point + outward * (pixelAtUnitDepth * glm::dot(sightTo(point), forward));
    };
    placed.fringe.push_back({edge.from, edge.to, faded(from), faded(to)});
  };

  const std::vector<MeshEdges::Edge>& edges = renderer.Edges();
  const auto isFacing = [&](uint32_t triangle) { return _facing[triangle] > 0; };
  placed.fringe.clear();
  // Only a side of a facing triangle can be on the outline.
  for (uint32_t triangle = 0; triangle < _facing.size(); ++triangle) {
    if (!isFacing(triangle)) continue;
    for (uint32_t i = 3 * triangle; i < 3 * triangle + 3; ++i) {
      const uint32_t neighbour = edges[i].neighbour;
      // An edge between two facing triangles lies inside the outline. One between a facing
      // triangle and one turned away is added once, from the facing side, and an open border has
      // no neighbour to hide it.
      if (neighbour == MeshEdges::kNoTriangle || !isFacing(neighbour)) addEdge(edges[i]);
    }
  }
}

// Puts one tiny triangle through each of the two states ahead of real drawing. It replaces the
// view and lighting, so Begin has to be called before meshes are added.
void MeshPipeline::Prepare() {
  _program.Prepare();
  Begin({}, true, Lighting());
  // Far less than a pixel in the corner, so that nothing shows even where the frame does not clear it.
  constexpr float kSpeck = 1e-4f;
  for (const bool isFringe : {false, true}) {
    UseState(isFringe);
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, -1 + kSpeck), Vec2(-1 + kSpeck, -1)}) {
      // With an alpha of 0 the blending leaves the colours beneath unchanged.
      _vertices.push_back({Vec3(corner, 0), Vec3(0, 0, -1), Vec4(0), 0, 0});
    }
    _indices = {0, 1, 2};
    Slot& slot = NextSlot();
    // Draw returns early on an empty list, so an empty record matches nothing and the slot is
    // filled afresh.
    slot.drawn.clear();
    slot.stream.Drain(_vertices, _indices);
  }
}

void MeshPipeline::Flush() { Draw(_meshParts, false); }

// Fringes blend over what is there and write no depth, so they belong after Flush.
void MeshPipeline::FlushFringes() { Draw(_fringeParts, true); }

// A mesh changed in picture 100 joins the still ones in picture 130. Kept apart, a moving mesh
// does not force the still ones to be gathered again.
void MeshPipeline::Collect(Parts& parts, Part part, int64_t changedAt) const {
  (_frame - changedAt >= kPicturesToRest ? parts.still : parts.changed).push_back(part);
}

void MeshPipeline::Draw(Parts& parts, bool isFringe) {
  Draw(parts.still, isFringe);
  Draw(parts.changed, isFringe);
}

void MeshPipeline::Draw(std::vector<Part>& parts, bool isFringe) {
  if (parts.empty()) return;
  UseState(isFringe);
  Slot& slot = NextSlot();
  // Equal only with the same stamps and versions in the same order.
  if (slot.drawn == parts) {
    slot.stream.Redraw();
    parts.clear();
    return;
  }
  for (const Part& part : parts) {
    // Add made the entry, and BeginFrame keeps those of the current picture and the one before.
    Placed& placed = _placed.at(part.stamp);
    const uint32_t first = _vertices.size();
    if (isFringe) {
      AddGathered(placed, placed.fringeCopy, placed.fringeVersion, placed.fringeChangedAt, GatherFringe);
      // Each edge's quad is two triangles, which fade from the edge out.
      for (uint32_t quad = first; quad < _vertices.size(); quad += 4) {
        // With 8 vertices already listed, the quad becomes 8 9 10 and 8 10 11. Its winding does
        // not matter, as UseState turns face culling off for fringes.
        for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) _indices.push_back(quad + corner);
      }
      continue;
    }
    if (placed.isCulled) {
      AddGathered(placed, placed.culledCopy, placed.version, placed.changedAt, GatherCulled);
    } else {
      _vertices.insert(_vertices.end(), placed.vertices.begin(), placed.vertices.end());
    }
    const std::vector<uint32_t>& indices = placed.isCulled ? placed.culledIndices : placed.indices;
    // A part's indices count from its own first vertex: after 100 others, 0 1 2 become 100 101
    // 102.
    const size_t start = _indices.size();
    _indices.resize(start + indices.size());
    std::transform(indices.begin(), indices.end(), _indices.begin() + start,
                   [first](uint32_t index) { return first + index; });
  }
  // The next draw appends to these same lists and takes their size as its first vertex, so it
  // counts on finding them empty.
  slot.stream.Drain(_vertices, _indices);
  // The slot remembers what it now holds, and the queue takes over the old record's storage.
  std::swap(slot.drawn, parts);
  parts.clear();
}

void MeshPipeline::AddGathered(const Placed& placed, Copy& copy, uint64_t version, int64_t changedAt,
                               void (*gather)(const Placed&, std::vector<Vertex>&)) {
  // What changed in this picture is likely to change in the next, and is gathered straight into the list. Anything
  // else is kept gathered: the still parts are put together again whenever one of them joins or leaves.
  if (changedAt == _frame) return gather(placed, _vertices);
  if (copy.version != version) {
    copy.vertices.clear();
    gather(placed, copy.vertices);
    copy.version = version;
  }
  _vertices.insert(_vertices.end(), copy.vertices.begin(), copy.vertices.end());
}

void MeshPipeline::GatherCulled(const Placed& placed, std::vector<Vertex>& into) {
  const size_t first = into.size();
  into.resize(first + placed.culledSources.size());
  // Taken after the resize, which may move the list.
  Vertex* vertex = into.data() + first;
  for (const uint32_t source : placed.culledSources) *vertex++ = placed.vertices[source];
}

// The corners go round the quad, from, to, faded to, faded from, which is the order Draw's two
// triangles rely on. Only position and alpha differ on the outer side, so the edge's own shading
// fades out across the pixel.
void MeshPipeline::GatherFringe(const Placed& placed, std::vector<Vertex>& into) {
  const auto faded = [](Vertex vertex, Vec3 position) {
    vertex.position = position;
    vertex.color.a = 0;
    return vertex;
  };
  for (const FringeEdge& edge : placed.fringe) {
    const Vertex& from = placed.vertices[edge.from];
    const Vertex& to = placed.vertices[edge.to];
    into.push_back(from);
    into.push_back(to);
    into.push_back(faded(to, edge.fadedTo));
    into.push_back(faded(from, edge.fadedFrom));
  }
}

void MeshPipeline::UseState(bool isFringe) {
  _program.Use();
  // The program keeps them while other programs draw between its draws.
  if (!_areUniformsSet) SetUniforms();
  _areUniformsSet = true;
  // Solid and see-through meshes share one state: a software renderer compiles a shader anew for each.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The mesh's triangles are clockwise from outside, and AppendIndices keeps mirrored ones so.
  glFrontFace(GL_CW);
  (isFringe ? glDisable : glEnable)(GL_CULL_FACE);
  // A fringe that wrote depth would hide things drawn behind its see-through part later on.
  glDepthMask(!isFringe);
}

MeshPipeline::Slot& MeshPipeline::NextSlot() {
  // Slots are held by pointer, so a reference to one outlasts the growth of the list.
  if (_slotsUsed == _slots.size()) _slots.push_back(std::make_unique<Slot>());
  return *_slots[_slotsUsed++];
}

void MeshPipeline::SetUniforms() {
  const Vec3 forward = _view.facing * kForward;
  _program.Set("worldToClip", _view.worldToClip);
  // With w = 0 the shader's position term drops out, and each vertex gets the same direction to
  // the viewer.
  _program.Set("eye", _isOrthographic ? Vec4(-forward, 0) : Vec4(_view.eye, 1));
  // Its product with a point is the depth along the view. Looking along +z from z = -10, the plane
  // is (0, 0, 1, 10), and a point at z = 5 has depth 15.
  _program.Set("depthPlane", Vec4(forward, -glm::dot(forward, _view.eye)));
  _program.Set("toSun", -_lighting.SunDirection(_view.facing));
  _program.Set("sunColor", Rgb(_lighting.SunColor()) * kSunShare);

  // A sky lends its hue, halfway to white so that a night sky leaves things visible.
  const bool isSkyLit = _lighting.ambientMode == AmbientMode::Sky && _lighting.sky;
  const Vec3 ambient = Rgb(_lighting.ambientColor);
  // Plain ambient light, also used when the sky mode has no sky, is a little stronger from above
  // than from below, so that shapes read even without sun.
  _program.Set("lightAbove", isSkyLit ? Rgb(_lighting.sky->top.Lighter(0.5f)) * kSkyShare : ambient * 1.06f);
  _program.Set("lightBelow", isSkyLit ? Rgb(_lighting.sky->bottom.Lighter(0.5f)) * kSkyShare : ambient * 0.9f);
  // Without a reflection, black adds nothing at the rims.
  _program.Set("reflection", Rgb(_lighting.reflection.value_or(kBlack)));
  _program.Set("fogColor", Rgb(_lighting.fog.color));
  _program.Set("fog", FogTerms(_lighting.fog));
}

}  // namespace zv
