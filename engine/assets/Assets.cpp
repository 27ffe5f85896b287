/*
 * Keeps assets in a map by address and hands them out at once or through a queue. Defer queues a
 * load directly, or when the preparation calls `ready`, and CompleteLoads empties the queue. The
 * asset is looked up only then, so a load gets what is registered at that time.
 */
#include "engine/assets/Assets.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "platform/Files.h"

namespace zv {
namespace {

struct AssetState {
  std::map<std::string, std::any, std::less<>> byAddress;
  std::map<std::string, Assets::Preparation, std::less<>> preparations;
  std::vector<std::function<void()>> pendingLoads;
};

AppLocal<AssetState> assets;

}  // namespace

void Assets::Register(std::string address, std::any asset, Preparation prepare) {
  if (prepare) {
    assets->preparations[address] = std::move(prepare);
  } else {
    // Otherwise loads of the new asset would wait for the old one's preparation.
    assets->preparations.erase(address);
  }
  assets->byAddress[std::move(address)] = std::move(asset);
}

// The address then holds an empty std::any, which FindAny finds but which casts to null for every
// T.
void Assets::Withdraw(std::string_view address) { Register(std::string(address), {}); }

bool Assets::IsValid(std::string_view address) { return FindAny(address) != nullptr; }

std::optional<std::string> Assets::ReadFile(std::string_view path) {
  return Application::Platform().GetFiles().Read(platform::Folder::Assets, path);
}

const std::any* Assets::FindAny(std::string_view address) {
  const auto found = assets->byAddress.find(address);
  return found == assets->byAddress.end() ? nullptr : &found->second;
}

void Assets::Defer(const Trackable& owner, std::string_view address, std::function<void()> completion) {
  auto pending = WhileAlive(owner, std::move(completion));
  const auto preparation = assets->preparations.find(address);
  if (preparation == assets->preparations.end()) return assets->pendingLoads.push_back(std::move(pending));
  // A copy, as the preparation may register assets; the state is looked up again, as `ready` may come much later.
  const Preparation prepare = preparation->second;
  prepare([pending = std::move(pending)] { assets->pendingLoads.push_back(pending); });
}

void Assets::CompleteLoads() {
  // The list is taken out first, so that a completion that loads again adds to a new list and
  // waits for the next call.
  for (const auto& completion : std::exchange(assets->pendingLoads, {})) Guarded(completion);
}

}  // namespace zv
