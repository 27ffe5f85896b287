#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Batch.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/TriangleStream.h"

namespace zv {

class MeshRenderer;

/// Moves meshes into the world and gathers them, so that any number of them is one draw call, or two where some move.
/// What stays as it was is neither moved again nor handed to the device again. A mesh placed anew is handed over
/// without the triangles that its view sees from behind, which the device would cull after working out their corners.
class MeshPipeline {
 public:
  MeshPipeline();

  /// Starts a picture: what the one before did not draw is forgotten.
  void BeginFrame();
  void Begin(const View& view, bool isOrthographic, const Lighting& lighting);
  void Add(const MeshRenderer& renderer, float opacity);
  void Flush();
  /// Compiles the shader, and draws a speck in the corner of the current target under each state that meshes are
  /// drawn in, with the depth test that they need already on. A software rasteriser builds a shader anew for each
  /// state at the first draw under it; this keeps that work from the first frame of a game with meshes.
  void Prepare();
  /// Smooths the silhouettes of the solid meshes added so far, with a fringe that fades out over one pixel. Call it
  /// once what lies behind them has been drawn.
  void FlushFringes();

 private:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec4 color;
    float gloss;
    float lit;
  };

  /// An edge of the outline, by the vertices at its ends, and where those are pushed out to by a pixel: the corners of
  /// a quad of the fringe.
  struct FringeEdge {
    uint32_t from;
    uint32_t to;
    Vec3 fadedFrom;
    Vec3 fadedTo;
  };

  /// Vertices gathered for the device, as they stood at a version.
  struct Copy {
    std::vector<Vertex> vertices;
    uint64_t version = 0;
  };

  /// A renderer's mesh as last carried into the world, and its fringe as last seen. Most meshes stand still, and most
  /// views too, so each is worked out again only when what it comes from has changed.
  struct Placed {
    Mat4 toWorld{0};
    Color tint;
    float gloss = 0;
    float lit = 0;
    std::vector<Vertex> vertices;
    /// The vertices' positions turned and scaled into the world, but not moved there.
    std::vector<Vec3> turned;
    /// Counted from its first vertex.
    std::vector<uint32_t> indices;
    bool isMirrored = false;
    /// Whether what is drawn is only what faces the view that it was culled for: those triangles, and the vertices
    /// that they use. A change of view brings all of them back, until the mesh is placed anew.
    bool isCullPending = false;
    bool isCulled = false;
    View cullView;
    bool isCullOrthographic = false;
    /// The kept triangles, counted from the first of the vertices that they use.
    std::vector<uint32_t> culledIndices;
    /// Of each culled vertex, the vertex that it copies; of each triangle, whether it was kept; and whether the mesh
    /// was mirrored then, which reverses the order of its triangles. A mesh keeps its shape while it keeps its stamp.
    std::vector<uint32_t> culledSources;
    std::vector<uint8_t> culledKept;
    bool isCulledMirrored = false;
    bool hasFringe = false;
    View fringeView;
    bool isFringeOrthographic = false;
    std::vector<FringeEdge> fringe;
    /// The culled vertices and the fringe's, kept gathered for a draw after the picture in which they changed.
    Copy culledCopy;
    Copy fringeCopy;
    /// Another each time the vertices, or the fringe, are worked out again.
    uint64_t version = 0;
    uint64_t fringeVersion = 0;
    /// The pictures in which they were last worked out.
    int64_t changedAt = 0;
    int64_t fringeChangedAt = 0;
    int64_t usedAt = 0;
  };

  /// A renderer's share of a draw: its mesh or its fringe, at a version.
  struct Part {
    uint64_t stamp;
    uint64_t version;
    bool operator==(const Part&) const = default;
  };
  /// Those that have stood as they are for a while, and those that change, which go to the device apart: where
  /// something moves, the still scenery around it stays with the device. A part that changes only now and then, as a
  /// block that steps, stays with those that change, so that the still ones are not handed over each time it does.
  struct Parts {
    std::vector<Part> still;
    std::vector<Part> changed;
  };

  /// The frame's draws in their order, each with what it last drew. A draw made of the same parts as the one in its
  /// place in the frame before draws that again, which the device still holds.
  struct Slot {
    TriangleStream stream{{3, 3, 4, 2}};
    std::vector<Part> drawn;
  };

  Placed& PlacedOf(const MeshRenderer& renderer, Color tint);
  /// How squarely each of the mesh's triangles faces the view, as the cosine of its normal and the sight line back.
  void FindFacing(const MeshRenderer& renderer, const Placed& placed);
  void Cull(Placed& placed);
  void PlaceFringe(const MeshRenderer& renderer, Placed& placed);
  bool HasFringeFor(const Placed& placed) const;
  void Collect(Parts& parts, Part part, int64_t changedAt) const;
  void Draw(Parts& parts, bool isFringe);
  void Draw(std::vector<Part>& parts, bool isFringe);
  /// Adds a part's vertices to the draw's list, by `gather` as they stand at `version`.
  void AddGathered(const Placed& placed, Copy& copy, uint64_t version, int64_t changedAt,
                   void (*gather)(const Placed&, std::vector<Vertex>&));
  static void GatherCulled(const Placed& placed, std::vector<Vertex>& into);
  static void GatherFringe(const Placed& placed, std::vector<Vertex>& into);
  void UseState(bool isFringe);
  Slot& NextSlot();
  void SetUniforms();

  Program _program;
  View _view;
  bool _isOrthographic = false;
  Lighting _lighting;
  /// Whether the program holds the view's and the light's uniforms since Begin.
  bool _areUniformsSet = false;
  Parts _meshParts;
  Parts _fringeParts;
  /// By mesh stamp, which names one renderer's mesh as it stands. Those not drawn in a picture are dropped after it.
  std::unordered_map<uint64_t, Placed> _placed;
  uint64_t _versions = 0;
  std::vector<std::unique_ptr<Slot>> _slots;
  size_t _slotsUsed = 0;
  int64_t _frame = 0;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<float> _facing;
  std::vector<uint8_t> _kept;
  std::vector<uint32_t> _culledIndexOf;
};

}  // namespace zv
