/*
 * Wraps functions, lambdas and member functions into one callable that takes a Payload. Of finds
 * out the callback's signature, Adapt builds the wrapper from it, and Unpack turns the payload
 * into the argument. The key and the owner are what a later removal is matched by.
 */
#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/core/ListenerList.h"
#include "sdk/core/bus/Payload.h"

namespace zv::sdk {

/// A callback in the one form that the bus stores, whatever its own signature was.
struct BusListener {
  std::function<void(const Payload&)> call;
  bool takesData = false;
  std::optional<Lifetime> owner;
  ListenerList::Key key{};

  /// From a static function or a lambda.
  template <class Callback>
  static BusListener Of(Callback callback) {
    // The null pointer carries only a type: std::function's deduction reads the signature from the
    // callback, so a generic lambda cannot be passed here.
    BusListener listener = Adapt(callback, static_cast<decltype(std::function{callback})*>(nullptr));
    // A lambda keeps the default key, as its bytes do not identify it.
    if constexpr (std::is_pointer_v<Callback>) listener.key = ListenerList::KeyFromBytes(&callback, sizeof callback);
    return listener;
  }

  /// From a member function of `owner`, or from any callback that is to end with `owner`.
  template <class Owner, class Callback>
  static BusListener Of(Owner* owner, Callback callback) {
    BusListener listener;
    if constexpr (std::is_member_function_pointer_v<Callback>) {
      listener = Adapt([owner, callback](const auto&... data) { (owner->*callback)(data...); },
                       decltype(SignatureOf(callback)){});
      listener.key = ListenerList::KeyFromBytes(&callback, sizeof callback);
    } else {
      listener = Of(std::move(callback));
    }
    listener.owner = owner->GetLifetime();
    return listener;
  }

 private:
  // Used only inside decltype, so these need no body.
  template <class Result, class Class, class... Data>
  static std::function<Result(Data...)>* SignatureOf(Result (Class::*)(Data...));
  template <class Result, class Class, class... Data>
  static std::function<Result(Data...)>* SignatureOf(Result (Class::*)(Data...) const);

  template <class Callback, class Result, class... Data>
  static BusListener Adapt(Callback callback, std::function<Result(Data...)>* /*signature*/) {
    static_assert(sizeof...(Data) <= 1, "a listener takes the event's data or nothing");
    return {[callback = std::move(callback)]([[maybe_unused]] const Payload& payload) mutable {
              // Decaying turns a `const std::string&` parameter into std::string, the type looked
              // up in the payload. With no parameter the pack is empty and the payload is ignored.
              callback(Unpack<std::decay_t<Data>>(payload)...);
            },
            sizeof...(Data) == 1};
  }

  template <class T>
  static const T& Unpack(const Payload& payload) {
    if constexpr (std::is_same_v<T, Payload>) {
      return payload;
    } else {
      return payload.As<T>();
    }
  }
};

}  // namespace zv::sdk
