#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace zv::sdk {

/// The name of a function in the binder, with the signature that its provider and its callers agree on.
template <class Signature>
struct Query {
  std::string_view name;
};

/// The registry through which providers answer the facade. A provider binds a placeholder at start-up and the real
/// function once its service is ready; the last binding wins.
///
///     FunctionBinder::Bind(SDKQuery::Mediation::kIsRewardedAdReady, [this] { return _rewarded.IsLoaded(); });
///
/// One name may be bound once for each shape: the number of arguments, with or without a result. Calling a name that is
/// not bound in that shape throws std::out_of_range, and calling it with other types than it has std::bad_cast.
class FunctionBinder {
 public:
  template <class Result, class... Args>
  static void Bind(Query<Result(Args...)> query, std::type_identity_t<std::function<Result(Args...)>> function) {
    Store(KeyOf(query), std::make_shared<decltype(function)>(std::move(function)));
  }

  template <class... Args>
  static void Run(Query<void(Args...)> query, std::type_identity_t<Args>... arguments) {
    if (!SafeRun(query, arguments...)) ThrowUnbound(query.name);
  }

  /// As Run, but returns false when nothing is bound.
  template <class... Args>
  static bool SafeRun(Query<void(Args...)> query, std::type_identity_t<Args>... arguments) {
    const auto action = Find(query);
    if (action && *action) (*action)(arguments...);
    return action != nullptr;
  }

  template <class Result, class... Args>
  static Result Get(Query<Result(Args...)> query, std::type_identity_t<Args>... arguments) {
    const auto function = Find(query);
    if (!function) ThrowUnbound(query.name);
    return (*function)(arguments...);
  }

 private:
  struct Key {
    std::string_view name;
    size_t arity;
    bool hasResult;
    const std::type_info& signature;
  };

  template <class Result, class... Args>
  static Key KeyOf(Query<Result(Args...)> query) {
    return {query.name, sizeof...(Args), !std::is_void_v<Result>, typeid(query)};
  }
  /// Shared, so that a function may rebind its own name while it runs.
  template <class Signature>
  static std::shared_ptr<std::function<Signature>> Find(Query<Signature> query) {
    return std::static_pointer_cast<std::function<Signature>>(Load(KeyOf(query)));
  }

  static void Store(const Key& key, std::shared_ptr<void> function);
  static std::shared_ptr<void> Load(const Key& key);
  [[noreturn]] static void ThrowUnbound(std::string_view name);
};

}  // namespace zv::sdk
