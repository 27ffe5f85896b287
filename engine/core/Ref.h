#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace zv {

/// Tells whether one particular Trackable still lives: its index in the table of the living, and the generation that
/// the index had then. Main thread only.
struct Lifetime {
  uint32_t index = 0;
  uint32_t generation = 0;

  bool IsAlive() const;
  bool operator==(const Lifetime&) const = default;
};

/// The base of everything that a Ref can point at or that can own a listener.
class Trackable {
 public:
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  Lifetime GetLifetime() const { return _lifetime; }
  bool IsAlive() const { return _lifetime.IsAlive(); }

 protected:
  Trackable();
  ~Trackable() { Expire(); }

  /// Dies for all observers now, ahead of the destructor.
  void Expire();

 private:
  Lifetime _lifetime;
};

[[noreturn]] void ThrowNullRef();

/// A pointer that reads as null once its target is destroyed. Following a null Ref throws.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _lifetime(target ? target->GetLifetime() : Lifetime{}) {}
  Ref(T& target) : Ref(&target) {}

  T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _lifetime.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_lifetime.IsAlive()) ThrowNullRef();
    return *_target;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  Lifetime _lifetime;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Trackable& owner, Callback callback) {
  return [lifetime = owner.GetLifetime(), callback](auto&&... arguments) mutable {
    if (lifetime.IsAlive()) callback(static_cast<decltype(arguments)>(arguments)...);
  };
}

}  // namespace zv
