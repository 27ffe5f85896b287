#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"

namespace zv {

/// Names one addition to an Event, so that a lambda can be removed again.
enum class ListenerId : uint64_t { None };

/// The part of Event that does not depend on its arguments. The list is copied when it changes and shared when it is
/// raised, so a raise allocates nothing and survives whatever its listeners do.
class ListenerList {
 public:
  using Key = std::array<uintptr_t, 2>;

  class Listener {
   public:
    Listener();
    virtual ~Listener();

    /// Whether the listener is to be called now; uses up a one-shot listener.
    bool BeginCall();

   private:
    friend class ListenerList;
    bool IsSubscribed() const { return !_spent && (!_owner || _owner->IsAlive()); }

    ListenerId _id = ListenerId::None;
    std::optional<Lifetime> _owner;
    Key _key{};
    bool _once = false;
    bool _spent = false;
    Listener* _previous = nullptr;  // All listeners of the process are chained, for SubscriptionCount.
    Listener* _next = nullptr;
  };

  using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Listener>>>;

  static Key KeyFromBytes(const void* bytes, size_t size);
  /// How many listeners of all events would be called now.
  static int SubscriptionCount();

  ListenerList();
  ListenerList(ListenerList&&) noexcept;
  ListenerList& operator=(ListenerList&&) noexcept;
  ~ListenerList();

  /// Takes ownership of `listener`.
  ListenerId Add(Listener* listener, std::optional<Lifetime> owner, Key key, bool once);
  /// Moves the listener added last to `position`, 0 being called first; a position past the end leaves it last.
  void MoveLastTo(size_t position);
  void Remove(std::optional<Lifetime> owner, Key key);
  void Remove(ListenerId id);
  void RemoveAll(Lifetime owner);
  bool HasListeners() const;
  Snapshot TakeSnapshot() const { return _listeners; }

 private:
  template <class Predicate>
  std::vector<std::shared_ptr<Listener>>& CopyWithout(Predicate unwanted);

  Snapshot _listeners;
};

}  // namespace zv
