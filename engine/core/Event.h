#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/ListenerList.h"

namespace zv {

/// Something that others can listen to. Listeners are called in the order added, as the list stood when the raise
/// began. A listener may be added twice, and goes away with its owner.
///
///     hub.JokerUsed.Add(this, &Gameplay::JokerClicked);
///     button.Clicked.Add(this, [this] { Close(); });
///
/// A listener takes either all of the event's arguments or none.
template <class... Args>
class Event {
 public:
  /// Adds a member function of `owner`, or any callable, for as long as `owner` lives.
  template <class Owner, class Listener>
  ListenerId Add(Owner* owner, Listener listener) {
    return _listeners.Add(Bind(owner, std::move(listener)), owner->GetLifetime(), KeyOf(listener), false);
  }
  /// As Add, but the listener is removed just before its first call.
  template <class Owner, class Listener>
  ListenerId AddOnce(Owner* owner, Listener listener) {
    return _listeners.Add(Bind(owner, std::move(listener)), owner->GetLifetime(), KeyOf(listener), true);
  }
  /// Adds a listener that has no owner, such as a static function. It stays until it is removed or the event dies.
  template <class Listener>
  ListenerId Add(Listener listener) {
    return _listeners.Add(Adapt(std::move(listener)), std::nullopt, KeyOf(listener), false);
  }

  /// Removes the latest addition of this member function of this object, if there is one.
  template <class Method>
  void Remove(const Trackable* owner, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>, "remove a lambda by the id that Add returned");
    _listeners.Remove(owner->GetLifetime(), KeyOf(method));
  }
  template <class... Params>
  void Remove(void (*function)(Params...)) {
    _listeners.Remove(std::nullopt, KeyOf(function));
  }
  void Remove(ListenerId id) { _listeners.Remove(id); }
  void RemoveAll(const Trackable* owner) { _listeners.RemoveAll(owner->GetLifetime()); }

  bool HasListeners() const { return _listeners.HasListeners(); }

  /// Calls the listeners. Any of them may destroy the event itself.
  void Raise(Args... arguments) {
    const ListenerList::Snapshot snapshot = _listeners.TakeSnapshot();
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
      if (listener->BeginCall()) static_cast<Call&>(*listener).function(arguments...);
    }
  }

 private:
  struct Call : ListenerList::Listener {
    std::function<void(Args...)> function;
  };

  template <class Callable>
  static Call* Adapt(Callable callable) {
    auto* call = new Call;
    if constexpr (std::is_invocable_v<Callable&, Args...>) {
      call->function = std::move(callable);
    } else {
      call->function = [callable = std::move(callable)](Args...) mutable { callable(); };
    }
    return call;
  }

  template <class Owner, class Listener>
  static Call* Bind([[maybe_unused]] Owner* owner, Listener listener) {
    if constexpr (!std::is_member_function_pointer_v<Listener>) {
      return Adapt(std::move(listener));
    } else if constexpr (std::is_invocable_v<Listener, Owner*, Args...>) {
      return Adapt([owner, listener](Args... arguments) { (owner->*listener)(arguments...); });
    } else {
      return Adapt([owner, listener](Args...) { (owner->*listener)(); });
    }
  }

  /// Function pointers are told apart by their bytes; a lambda has no identity.
  template <class Listener>
  static ListenerList::Key KeyOf([[maybe_unused]] const Listener& listener) {
    if constexpr (std::is_member_function_pointer_v<Listener> || std::is_pointer_v<Listener>) {
      return ListenerList::KeyFromBytes(&listener, sizeof listener);
    } else {
      return {};
    }
  }

  ListenerList _listeners;
};

}  // namespace zv
