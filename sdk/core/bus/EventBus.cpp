/*
 * Holds the listeners in slots by name and filter, and the sent names in a set that ignores
 * filters. A send first records its name and then dispatches to the matching slot, where the
 * presence of data chooses one of two lists. Consumed names stay recorded until the late update
 * event clears them, which needs Init to have been called.
 */
#include "sdk/core/bus/EventBus.h"

#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "sdk/core/Events.h"

namespace zv::sdk {

/// The listeners of one name and filter.
struct EventBus::Slot {
  struct Call : ListenerList::Listener {
    std::function<void(const Payload&)> function;
  };

  ListenerList& ListenersThat(bool takeData) { return takeData ? withData : withoutData; }

  ListenerId Add(BusListener listener, bool once) {
    auto* call = new Call;
    call->function = std::move(listener.call);
    return ListenersThat(listener.takesData).Add(call, listener.owner, listener.key, once);
  }

  void Dispatch(const Payload& payload) {
    if (triggerOnce && triggered) return;
    // Set before the calls, so that a listener sending the same event again cannot start a second
    // dispatch of a slot that triggers once. It is also set when the slot has no listeners.
    triggered = true;
    const ListenerList::Snapshot snapshot = ListenersThat(!payload.IsEmpty()).TakeSnapshot();
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
      if (listener->BeginCall()) static_cast<Call&>(*listener).function(payload);
    }
  }

  bool triggerOnce = false;
  bool triggered = false;
  ListenerList withData;
  ListenerList withoutData;
};

struct EventBus::State {
  using Names = std::set<std::string, std::less<>>;

  Slot& GetOrAdd(EventKey event) { return slots[std::string(event.name)][std::string(event.filter)]; }

  Slot& Get(EventKey event) {
    if (const auto filters = slots.find(event.name); filters != slots.end()) {
      if (const auto slot = filters->second.find(event.filter); slot != filters->second.end()) return slot->second;
    }
    throw std::out_of_range(fmt::format("Nobody has listened to '{}' with the filter '{}'", event.name, event.filter));
  }

  Slot& GetForRemoval(EventKey event) {
    try {
      return Get(event);
    } catch (const std::out_of_range& error) {
      Log::Error("{}", error.what());
      throw;
    }
  }

  void MarkEmitted(std::string_view name) {
    // The check spares building a std::string for a name already recorded.
    if (!emitted.contains(name)) emitted.emplace(name);
  }

  // Slots are never erased, so an Invoker may point at one.
  std::map<std::string, std::map<std::string, Slot, std::less<>>, std::less<>> slots;
  Names emitted;
  Names consumed;
};

EventBus::State& EventBus::Bus() {
  static AppLocal<State> state;
  return *state;
}

void EventBus::Init() { AddListener(events::kOnLateUpdate, RemoveConsumedEvents); }

ListenerId EventBus::Add(EventKey event, BusListener listener, ListenOptions options) {
  Slot& slot = Bus().GetOrAdd(event);
  slot.triggerOnce = options.triggerOnce;
  // Chosen before the listener is moved away, since MoveLastTo must act on the list that receives
  // it.
  ListenerList& listeners = slot.ListenersThat(listener.takesData);
  const ListenerId id = slot.Add(std::move(listener), false);
  if (options.order) listeners.MoveLastTo(*options.order);
  return id;
}

void EventBus::Remove(EventKey event, const BusListener& listener) {
  Bus().GetForRemoval(event).ListenersThat(listener.takesData).Remove(listener.owner, listener.key);
}

void EventBus::RemoveListener(EventKey event, ListenerId id) {
  Slot& slot = Bus().GetForRemoval(event);
  // The id does not tell which list holds the listener, so both are asked.
  slot.withData.Remove(id);
  slot.withoutData.Remove(id);
}

void EventBus::CallOrAdd(std::string_view name, BusListener listener, bool once) {
  if (listener.takesData) throw std::invalid_argument("The data of a past event is not kept, so take none");
  // The callback runs directly, outside Guarded, and is not stored. A send under any filter counts
  // as past, but a stored callback waits in the slot without a filter.
  if (IsEmitted(name)) return listener.call({});
  Slot& slot = Bus().GetOrAdd(name);
  slot.triggerOnce = false;
  slot.Add(std::move(listener), once);
}

void EventBus::Send(EventKey event, const Payload& payload) {
  State& bus = Bus();
  // Recorded even when nobody listens, so that a later DoIfOrWhenOccured calls back at once, and
  // before the dispatch, so that listeners already see the event as sent.
  bus.MarkEmitted(event.name);
  if (bus.slots.contains(event.name)) Guarded([&] { bus.Get(event).Dispatch(payload); });
}

EventBus::Invoker EventBus::BindSDKEventInvoker(EventKey event) {
  // Recorded here once; calling the Invoker does not record the name again after it has been
  // consumed.
  Bus().MarkEmitted(event.name);
  return Invoker(Bus().GetOrAdd(event));
}

void EventBus::Invoker::operator()(const Payload& payload) const { _slot->Dispatch(payload); }

bool EventBus::IsEmitted(std::string_view name) { return Bus().emitted.contains(name); }

void EventBus::Consume(std::string_view name) { Bus().consumed.emplace(name); }

void EventBus::RemoveConsumedEvents() {
  State& bus = Bus();
  // A name sent again after it was consumed, but before this runs, is forgotten as well.
  for (const std::string& name : bus.consumed) bus.emitted.erase(name);
  bus.consumed.clear();
}

}  // namespace zv::sdk
