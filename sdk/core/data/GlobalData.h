#pragma once

#include <any>
#include <array>
#include <string_view>

#include "engine/core/Event.h"

namespace zv::sdk {

enum class GlobalDataState { Empty, Created, Updated, Deleted };

/// One entry of GlobalData: a value of any type, and listeners for each state that it enters.
class GlobalDataObject {
 public:
  /// The first value makes it Created and later ones Updated; a deleted entry ignores them.
  void Set(std::any value);
  /// The value, which must be exactly a T; anything else throws std::bad_any_cast.
  template <class T>
  T GetData() const {
    return std::any_cast<T>(_data);
  }
  GlobalDataState CurrentState() const { return _state; }

  /// Each takes what Event::Add or Event::Remove takes, for one state or for all. A listener gets the entry.
  template <class... Listener>
  void SetListener(GlobalDataState state, Listener... listener) {
    Entered(state).Add(listener...);
  }
  template <class... Listener>
  void SetListener(Listener... listener) {
    for (auto& entered : _entered) entered.Add(listener...);
  }
  template <class... Listener>
  void RemoveListener(GlobalDataState state, Listener... listener) {
    Entered(state).Remove(listener...);
  }
  template <class... Listener>
  void RemoveListener(Listener... listener) {
    for (auto& entered : _entered) entered.Remove(listener...);
  }

 private:
  friend class GlobalData;

  Event<const GlobalDataObject&>& Entered(GlobalDataState state) { return _entered[static_cast<size_t>(state)]; }
  void Enter(GlobalDataState state);
  void Delete();

  std::any _data;
  GlobalDataState _state = GlobalDataState::Empty;
  std::array<Event<const GlobalDataObject&>, 4> _entered;
};

/// Values that modules share for one run without knowing each other. A reference to an entry holds for the whole run.
class GlobalData {
 public:
  /// The key's entry, made Empty when there is none.
  static GlobalDataObject& Get(std::string_view key);
  /// Give a text as a std::string.
  static GlobalDataObject& Set(std::string_view key, std::any data);
  static bool Contains(std::string_view key);
  /// The entry stays Deleted for those who hold it, and the key is free again. A missing key throws std::out_of_range.
  static void Delete(std::string_view key);
};

}  // namespace zv::sdk
