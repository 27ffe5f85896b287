/*
 * Keeps an event's listeners in a shared vector that is replaced, not edited, when the list
 * changes, so a raise can go on walking its snapshot while listeners come and go. Separately, all
 * living listeners form one linked chain across lists, which serves SubscriptionCount. The chain
 * and the id counter are plain globals without a lock, so lists must not be changed from several
 * threads at once.
 */
#include "engine/core/ListenerList.h"

#include <algorithm>
#include <cstring>

namespace zv {
namespace {

ListenerList::Listener* newestListener = nullptr;
uint64_t lastId = 0;

}  // namespace

ListenerList::Listener::Listener() : _next(newestListener) {
  if (_next) _next->_previous = this;
  newestListener = this;
}

ListenerList::Listener::~Listener() {
  (_previous ? _previous->_next : newestListener) = _next;
  if (_next) _next->_previous = _previous;
}

bool ListenerList::Listener::BeginCall() {
  if (!IsSubscribed()) return false;
  // Spent before the call rather than after it, so a raise from within the listener does not run a
  // one-time listener again.
  _spent = _once;
  return true;
}

ListenerList::Key ListenerList::KeyFromBytes(const void* bytes, size_t size) {
  // Zeroed first, so the bytes that a short pointer leaves unused compare equal.
  Key key{};
  std::memcpy(key.data(), bytes, std::min(size, sizeof key));
  return key;
}

int ListenerList::SubscriptionCount() {
  int count = 0;
  for (const Listener* listener = newestListener; listener; listener = listener->_next) {
    count += listener->IsSubscribed();
  }
  return count;
}

ListenerList::ListenerList() = default;
ListenerList::ListenerList(ListenerList&&) noexcept = default;
ListenerList& ListenerList::operator=(ListenerList&&) noexcept = default;
ListenerList::~ListenerList() = default;

// Every change also sweeps out the dead, so a long-lived event does not collect them.
template <class Predicate>
std::vector<std::shared_ptr<ListenerList::Listener>>& ListenerList::CopyWithout(Predicate unwanted) {
  // A null list counts as empty. The caller may still edit the returned vector, as no snapshot of
  // it has been taken yet.
  auto copy = std::make_shared<std::vector<std::shared_ptr<Listener>>>();
  if (_listeners) {
    for (const auto& listener : *_listeners) {
      if (listener->IsSubscribed() && !unwanted(*listener)) copy->push_back(listener);
    }
  }
  _listeners = copy;
  return *copy;
}

// Takes ownership of `listener`. Ids start at 1 and are shared by all lists, so none comes up
// twice.
ListenerId ListenerList::Add(Listener* listener, std::optional<Lifetime> owner, Key key, bool once) {
  listener->_id = ListenerId{++lastId};
  listener->_owner = owner;
  listener->_key = key;
  listener->_once = once;
  CopyWithout([](const Listener&) { return false; }).emplace_back(listener);
  return listener->_id;
}

void ListenerList::MoveLastTo(size_t position) {
  auto& listeners = CopyWithout([](const Listener&) { return false; });
  // With A B C D and position 1 the result is A D B C. Positions count after the sweep, and one
  // past the end changes nothing.
  if (position < listeners.size()) std::rotate(listeners.begin() + position, listeners.end() - 1, listeners.end());
}

void ListenerList::Remove(std::optional<Lifetime> owner, Key key) {
  if (!_listeners) return;
  // Searches from the back, as the same listener may have been added twice. The removal then goes
  // by id, which leaves the earlier addition in place.
  const auto latest = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const auto& listener) {
    return listener->IsSubscribed() && listener->_owner == owner && listener->_key == key;
  });
  if (latest != _listeners->rend()) Remove((*latest)->_id);
}

void ListenerList::Remove(ListenerId id) {
  CopyWithout([id](const Listener& listener) { return listener._id == id; });
}

void ListenerList::RemoveAll(Lifetime owner) {
  CopyWithout([owner](const Listener& listener) { return listener._owner == owner; });
}

bool ListenerList::HasListeners() const {
  // Listeners whose subscription has ended stay in the vector until the next change, so its size
  // alone would not tell.
  return _listeners && std::any_of(_listeners->begin(), _listeners->end(),
                                   [](const auto& listener) { return listener->IsSubscribed(); });
}

}  // namespace zv
