#include "engine/core/AppLocal.h"

#include <utility>

namespace zv {
namespace {

AppLocalBase* lastMade = nullptr;

}  // namespace

void AppLocalBase::Adopt(void* value, Destroyer destroy) {
  _value = value;
  _destroy = destroy;
  _madeBefore = std::exchange(lastMade, this);
}

void AppLocalBase::DestroyAll() {
  // A destructor may use an AppLocal that is already gone; that one is made again, and destroyed in its turn.
  while (lastMade) {
    AppLocalBase& local = *std::exchange(lastMade, lastMade->_madeBefore);
    local._destroy(std::exchange(local._value, nullptr));
  }
}

}  // namespace zv
