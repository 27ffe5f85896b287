#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace zv {
namespace {

/// Index 0 is never handed out, and no generation is 0, so a default Lifetime is dead.
struct LifetimeTable {
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> freeIndices;
};

// Never destroyed: static Refs and listeners may ask it until the process is gone.
LifetimeTable& Table() {
  static auto* const table = new LifetimeTable;
  return *table;
}

}  // namespace

bool Lifetime::IsAlive() const { return Table().generations[index] == generation; }

Trackable::Trackable() {
  LifetimeTable& table = Table();
  if (table.freeIndices.empty()) {
    _lifetime.index = static_cast<uint32_t>(table.generations.size());
    table.generations.push_back(1);
  } else {
    _lifetime.index = table.freeIndices.back();
    table.freeIndices.pop_back();
  }
  _lifetime.generation = table.generations[_lifetime.index];
}

void Trackable::Expire() {
  if (!IsAlive()) return;
  ++Table().generations[_lifetime.index];
  Table().freeIndices.push_back(_lifetime.index);
}

void ThrowNullRef() { throw std::logic_error("A Ref was followed after its target had been destroyed"); }

}  // namespace zv
