#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/AppLocal.h"

namespace zv::services {

/// The providers of the running application, one for each service interface. A provider is installed by a
/// Registration hook and lives until the application ends.
///
///     Services::Provide<AdMediation>(std::make_unique<ScriptedAds>());
///     Services::Get<AdMediation>().LoadBanner();
class Services {
 public:
  /// Installs `provider` in place of any earlier one, and returns it.
  template <class Service, class Provider>
  static Provider& Provide(std::unique_ptr<Provider> provider) {
    Provider& installed = *provider;
    *_provider<Service> = std::move(provider);
    return installed;
  }

  /// Installs a new `Provider` unless the service has one already.
  template <class Service, class Provider, class... Args>
  static void ProvideDefault(Args&&... arguments) {
    if (!Has<Service>()) Provide<Service>(std::make_unique<Provider>(std::forward<Args>(arguments)...));
  }

  template <class Service>
  static bool Has() {
    return *_provider<Service> != nullptr;
  }

  /// Throws when nothing provides the service.
  template <class Service>
  static Service& Get() {
    if (!Has<Service>()) throw std::logic_error("A service was used before it had a provider");
    return **_provider<Service>;
  }

 private:
  template <class Service>
  static inline AppLocal<std::unique_ptr<Service>> _provider;
};

}  // namespace zv::services
