/*
 * Records where the object has been in world x and y, drops marks older than `seconds`, and draws
 * the rest as one line.
 */
#include "engine/render/effects/Trail.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/render/Batch.h"
#include "engine/scene/GameObject.h"

namespace zv {

void Trail::OnLateUpdate() {
  std::erase_if(_marks, [this](const Mark& mark) { return Time::Now() - mark.time > seconds; });
  const Vec2 position = Object().Position();
  // An object at rest adds no marks, so its streak runs out.
  if (_marks.empty() || _marks.back().position != position) _marks.push_back({position, Time::Now()});
}

void Trail::Draw(Batch& batch) {
  if (_marks.size() < 2) return;
  std::vector<LinePoint> line;
  for (const Mark& mark : _marks) {
    // With `seconds` at 0.5, a mark 0.1 old has a freshness of 0.8.
    const float freshness = InverseLerp(Time::Now() - seconds, Time::Now(), mark.time);
    line.push_back({mark.position, width * freshness, color.WithAlpha(color.a * freshness)});
  }
  const Mat4 own = batch.GetTransform();
  // The marks are in world space already, so only the object's depth is applied.
  batch.SetTransform(glm::translate(Mat4(1), kForward * Object().Position().z));
  batch.DrawLine(line);
  batch.SetTransform(own);
}

}  // namespace zv
