/*
 * Registers micro games one at a time: the template goes into the assets under an address made
 * from the kind's name, then the shared list asset is copied, changed and stored again with that
 * address and the kind's rule.
 */
#include "game/framework/microgame/MicroGameCatalogue.h"

#include "engine/assets/Assets.h"

namespace zv {

const MicroGameOpenCondition* MicroGamesPrefabList::ConditionOf(MicroGameTypes kind) const {
  for (const MicroGameConditionWrapper& entry : Conditions) {
    if (entry.Kind == kind) return &entry.CanBeOpenedCondition;
  }
  return nullptr;
}

void RegisterMicroGame(MicroGameTypes kind, MicroGameTemplate microGame,
                       std::optional<MicroGameOpenCondition> condition) {
  const std::string address = "microgames/" + std::string(ToString(kind));
  Assets::Register(address, std::move(microGame));

  const auto* registered = Assets::Find<MicroGamesPrefabList>(MicroGamesPrefabList::kAddress);
  MicroGamesPrefabList list = registered ? *registered : MicroGamesPrefabList();
  list.MicroGamePrefabs.at(static_cast<size_t>(kind)) = address;
  // A kind registered again loses its old rule and moves to the end, so it also opens last among
  // those that stay open during play.
  std::erase_if(list.Conditions, [kind](const auto& entry) { return entry.Kind == kind; });
  list.Conditions.push_back({kind, condition.value_or(MicroGameOpenCondition::Of(kind))});
  Assets::Register(MicroGamesPrefabList::kAddress, std::move(list));
}

}  // namespace zv
