#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "sdk/core/bus/BusListener.h"

namespace zv::sdk {

inline constexpr std::string_view kNoFilter = "_NF";

/// An event's name, and a filter that splits its listeners into groups. Any text converts to one.
struct EventKey {
  template <std::convertible_to<std::string_view> Name>
  EventKey(const Name& name) : name(name) {}
  EventKey(std::string_view name, std::string_view filter) : name(name), filter(filter) {}

  std::string_view name;
  std::string_view filter = kNoFilter;
};

struct ListenOptions {
  /// The event is dispatched at most once, to all its listeners. Every addition sets this anew.
  bool triggerOnce = false;
  /// The place among the listeners, 0 being called first; by default after the others.
  std::optional<size_t> order;
};

/// The SDK's named events, used through TembrixSDK. The bus remembers every name that was sent but replays nothing.
///
///     TembrixSDK::AddListener(events::kRewardedResulted, this, &Joker::OnResult);   // OnResult(const RewardedResult&)
///     TembrixSDK::DoIfOrWhenOccured(events::kFetchingCompleted, this, [this] { Begin(); });
///
/// A send with data reaches only the listeners that take data, and a send without only those that take nothing. A
/// listener takes the data's exact type, or `const Payload&` for any. A listener with an owner goes away with it.
class EventBus {
 public:
  /// Dispatches one event without looking its name up, and lets its listeners' exceptions through.
  class Invoker;

  static void Init();

  template <class Callback>
  static ListenerId AddListener(EventKey event, Callback callback, ListenOptions options = {}) {
    return Add(event, BusListener::Of(std::move(callback)), options);
  }
  template <std::derived_from<Trackable> Owner, class Callback>
  static ListenerId AddListener(EventKey event, Owner* owner, Callback callback, ListenOptions options = {}) {
    return Add(event, BusListener::Of(owner, std::move(callback)), options);
  }

  /// Removes the latest addition of a function; a lambda is removed by the id that AddListener returned. An event that
  /// nobody ever listened to is logged and throws std::out_of_range.
  template <class Result, class... Data>
  static void RemoveListener(EventKey event, Result (*function)(Data...)) {
    Remove(event, BusListener::Of(function));
  }
  template <std::derived_from<Trackable> Owner, class Method>
  static void RemoveListener(EventKey event, Owner* owner, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>, "remove a lambda by the id that AddListener returned");
    Remove(event, BusListener::Of(owner, method));
  }
  static void RemoveListener(EventKey event, ListenerId id);

  /// Whether every one of the events has been sent in this run.
  template <class... Names>
  static bool IsEventEmitted(const Names&... names) {
    return (IsEmitted(names) && ...);
  }

  /// Calls back at once if the event has been sent; otherwise at each later send of it without data.
  template <class Callback>
  static void DoIfOrWhenOccured(std::string_view name, Callback callback) {
    CallOrAdd(name, BusListener::Of(std::move(callback)), false);
  }
  template <std::derived_from<Trackable> Owner, class Callback>
  static void DoIfOrWhenOccured(std::string_view name, Owner* owner, Callback callback) {
    CallOrAdd(name, BusListener::Of(owner, std::move(callback)), false);
  }

  // For the SDK's own modules; the game only listens.

  /// A listener's exception is logged and ends the dispatch; the sender goes on.
  static void SendSDKEvent(EventKey event) { Send(event, {}); }
  template <class Data>
  static void SendSDKEvent(EventKey event, const Data& data) {
    static_assert(!std::is_array_v<Data>, "send a text as a std::string");
    Send(event, Payload(data));
  }

  /// If every one of the events has been sent, has the bus forget them at the end of the frame and returns true.
  template <class... Names>
  static bool ConsumeIfEmitted(const Names&... names) {
    if (!IsEventEmitted(names...)) return false;
    (Consume(names), ...);
    return true;
  }

  /// The event counts as sent from now on.
  static Invoker BindSDKEventInvoker(EventKey event);

 protected:
  static void CallOrAdd(std::string_view name, BusListener listener, bool once);

 private:
  struct Slot;
  struct State;

  static State& Bus();
  static ListenerId Add(EventKey event, BusListener listener, ListenOptions options);
  static void Remove(EventKey event, const BusListener& listener);
  static void Send(EventKey event, const Payload& payload);
  static bool IsEmitted(std::string_view name);
  static void Consume(std::string_view name);
  static void RemoveConsumedEvents();
};

class EventBus::Invoker {
 public:
  void operator()(const Payload& payload = {}) const;

 private:
  friend class EventBus;
  explicit Invoker(Slot& slot) : _slot(&slot) {}

  Slot* _slot;
};

}  // namespace zv::sdk
