#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace zv {

/// Assets by address: templates, lists of them and other values that start-up registers, and the files under assets/.
class Assets {
 public:
  /// Readies what an asset needs before its first use, such as art decoded on the worker, and then calls `ready` on
  /// the main thread.
  using Preparation = std::function<void(std::function<void()> ready)>;

  /// Files `asset` under `address`, in place of what was there. Each load of it waits for `prepare`, if given.
  static void Register(std::string address, std::any asset, Preparation prepare = {});
  /// Makes every load of `address` fail from now on, though the address stays valid.
  static void Withdraw(std::string_view address);
  /// Whether anything is filed under `address`.
  static bool IsValid(std::string_view address);

  /// The asset at once, or null when `address` holds no T.
  template <class T>
  static const T* Find(std::string_view address) {
    return std::any_cast<T>(FindAny(address));
  }
  /// Hands the asset to `done` at the start of the next frame, or of the first frame after its preparation, or null
  /// when the load failed. Nothing is called if `owner` is gone by then.
  template <class T>
  static void Load(const Trackable& owner, std::string address, std::function<void(const T*)> done) {
    Defer(owner, address, [address, done = std::move(done)] { done(Find<T>(address)); });
  }

  /// The bytes of a file under assets/, such as "tables/scores.json", or nothing when it is missing.
  static std::optional<std::string> ReadFile(std::string_view path);

 private:
  friend class Application;
  static const std::any* FindAny(std::string_view address);
  static void Defer(const Trackable& owner, std::string_view address, std::function<void()> completion);
  static void CompleteLoads();
};

}  // namespace zv
