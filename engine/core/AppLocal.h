#pragma once

namespace zv {

class AppLocalBase {
 public:
  /// Destroys the values of all AppLocals, the last made first. The Application calls this as it dies.
  static void DestroyAll();

 protected:
  using Destroyer = void (*)(void*);
  void Adopt(void* value, Destroyer destroy);

  void* _value = nullptr;

 private:
  Destroyer _destroy = nullptr;
  AppLocalBase* _madeBefore = nullptr;
};

/// A static variable whose value belongs to the running Application: made at first use, gone when the application is.
/// All state behind a static facade lives in one of these, so a process can boot again with nothing to reset.
///
///     static inline AppLocal<Event<MiniGameTypes>> MiniGameStarted;    // MiniGameStarted->Raise(type);
template <class T>
class AppLocal : AppLocalBase {
 public:
  T* operator->() { return &**this; }
  T& operator*() {
    if (!_value) Adopt(new T(), [](void* value) { delete static_cast<T*>(value); });
    return *static_cast<T*>(_value);
  }
  /// The value, or null when nothing has used it yet.
  T* IfMade() const { return static_cast<T*>(_value); }
};

}  // namespace zv
