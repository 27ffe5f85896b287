/*
 * Stores the bound functions with their types erased, by shape and then by name. Store overwrites
 * an earlier binding of the same shape and name, and Load returns a shared pointer that the
 * header's templates cast back.
 */
#include "sdk/core/binder/FunctionBinder.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/AppLocal.h"

namespace zv::sdk {
namespace {

struct Binding {
  const std::type_info* signature = nullptr;
  std::shared_ptr<void> function;
};

using Shape = std::pair<size_t, bool>;

AppLocal<std::map<Shape, std::map<std::string, Binding, std::less<>>>> bindings;

}  // namespace

void FunctionBinder::Store(const Key& key, std::shared_ptr<void> function) {
  (*bindings)[{key.arity, key.hasResult}][std::string(key.name)] = {&key.signature, std::move(function)};
}

std::shared_ptr<void> FunctionBinder::Load(const Key& key) {
  const auto& ofShape = (*bindings)[{key.arity, key.hasResult}];
  const auto found = ofShape.find(key.name);
  if (found == ofShape.end()) return nullptr;
  // That cast is unchecked, so a different signature has to be stopped here.
  if (*found->second.signature != key.signature) throw std::bad_cast();
  return found->second.function;
}

void FunctionBinder::ThrowUnbound(std::string_view name) {
  throw std::out_of_range("No provider has bound '" + std::string(name) + "'");
}

}  // namespace zv::sdk
