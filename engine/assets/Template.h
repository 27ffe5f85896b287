#pragma once

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace zv {

/// A recipe for an object tree: `build` fills a new, empty root and wires the references in it.
struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;

  GameObject& Instantiate(GameObject& parent) const { return parent.Build(name, build); }
};

}  // namespace zv
