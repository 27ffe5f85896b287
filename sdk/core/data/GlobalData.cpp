#include "sdk/core/data/GlobalData.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/AppLocal.h"

namespace zv::sdk {
namespace {

struct Store {
  std::deque<GlobalDataObject> entries;  // Deleted ones too: somebody may still hold them.
  std::map<std::string, GlobalDataObject*, std::less<>> byKey;
};

AppLocal<Store> store;

}  // namespace

void GlobalDataObject::Set(std::any value) {
  if (_state == GlobalDataState::Deleted) return;
  _data = std::move(value);
  Enter(_state == GlobalDataState::Empty ? GlobalDataState::Created : GlobalDataState::Updated);
}

void GlobalDataObject::Enter(GlobalDataState state) {
  _state = state;
  Entered(state).Raise(*this);
}

void GlobalDataObject::Delete() {
  Enter(GlobalDataState::Deleted);
  _data.reset();
  _entered = {};
}

GlobalDataObject& GlobalData::Get(std::string_view key) {
  auto found = store->byKey.find(key);
  if (found == store->byKey.end()) found = store->byKey.emplace(key, &store->entries.emplace_back()).first;
  return *found->second;
}

GlobalDataObject& GlobalData::Set(std::string_view key, std::any data) {
  GlobalDataObject& entry = Get(key);
  entry.Set(std::move(data));
  return entry;
}

bool GlobalData::Contains(std::string_view key) { return store->byKey.contains(key); }

void GlobalData::Delete(std::string_view key) {
  const std::string name(key);
  store->byKey.at(name)->Delete();
  store->byKey.erase(name);
}

}  // namespace zv::sdk
