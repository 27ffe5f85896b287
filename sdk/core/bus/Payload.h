#pragma once

#include <typeinfo>

namespace zv::sdk {

/// The data of one send, of any type. It is only borrowed: copy what must outlast the listener's call.
class Payload {
 public:
  Payload() = default;
  template <class T>
  explicit Payload(const T& data) : _type(&typeid(T)), _data(&data) {}

  bool IsEmpty() const { return _data == nullptr; }
  /// The data if it is exactly a T, or null.
  template <class T>
  const T* TryAs() const {
    return *_type == typeid(T) ? static_cast<const T*>(_data) : nullptr;
  }
  /// The data, which must be exactly a T; any other type throws std::bad_cast.
  template <class T>
  const T& As() const {
    const T* data = TryAs<T>();
    if (!data) throw std::bad_cast();
    return *data;
  }

 private:
  const std::type_info* _type = &typeid(void);
  const void* _data = nullptr;
};

}  // namespace zv::sdk
