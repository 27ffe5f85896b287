#pragma once

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"

namespace zv {

/// A recipe for an object tree: `build` fills a new, empty root, wires the references in it and returns the component
/// through which the tree is used.
template <class Main>
struct Template {
  Main& Instantiate(GameObject& parent) const {
    Main* main = nullptr;
    parent.Build(name, [&](GameObject& root) { main = &build(root); });
    return *main;
  }

  std::string name;
  std::function<Main&(GameObject& root)> build;
};

}  // namespace zv
