#pragma once

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"

/// Small helpers that the standard library lacks.
namespace zv::Extensions {

/// Calls `action` with each element that the list had when the walk began; `action` may append more.
template <class List, class Action>
void DoForAll(List& list, Action action) {
  for (size_t i = 0, count = std::size(list); i < std::min(count, std::size(list)); ++i) action(list[i]);
}

/// A random element. An empty list logs an error and gives a default value.
template <class List>
std::iter_value_t<decltype(std::begin(std::declval<const List&>()))> PickRandom(const List& list) {
  if (std::size(list) > 0) return list[static_cast<size_t>(Random::Int(0, static_cast<int>(std::size(list))))];
  Log::Error("PickRandom() --> There is no item in the list!");
  return {};
}

/// As PickRandom, but the element can be taken out of the list.
template <class T>
T PickRandom(std::vector<T>& list, bool shouldItemBeRemoved) {
  if (!shouldItemBeRemoved || list.empty()) return PickRandom(list);
  const auto picked = list.begin() + Random::Int(0, static_cast<int>(list.size()));
  T item = std::move(*picked);
  list.erase(picked);
  return item;
}

/// A random index of a list that is not empty, each as likely as its element's weight; all alike if no element has any.
template <class List, class Weight>
int PickRandomIndexWithProbability(const List& list, Weight weight) {
  const int count = static_cast<int>(std::size(list));
  float total = 0;
  for (const auto& item : list) total += weight(item);
  if (total == 0) return Random::Int(0, count);

  const double threshold = static_cast<double>(total) * Random::Value();
  double sum = 0;
  for (int i = 0; i < count; ++i) {
    sum += weight(list[static_cast<size_t>(i)]);
    if (sum >= threshold) return i;
  }
  return count - 1;
}

/// Draws from `tempList` without putting back. When that is empty, it is first refilled from `originalList`, less one
/// of each of `excludedItemsForRefill`.
template <class T>
T PickRandomNoRepeat(const std::vector<T>& originalList, std::vector<T>& tempList,
                     const std::vector<T>& excludedItemsForRefill = {}) {
  if (tempList.empty()) {
    tempList = originalList;
    for (const T& excluded : excludedItemsForRefill) {
      const auto found = std::find(tempList.begin(), tempList.end(), excluded);
      if (found != tempList.end()) tempList.erase(found);
    }
  }
  return PickRandom(tempList, true);
}

/// Up to `elementsCount` of the elements, in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int elementsCount) {
  Random::Shuffle(list);
  list.erase(list.begin() + std::clamp(elementsCount, 0, static_cast<int>(list.size())), list.end());
  return list;
}

/// The first element for which `measure` is smallest, or null. An empty list logs an error.
template <class List, class Measure>
auto Min(List& list, Measure measure) -> decltype(&*std::begin(list)) {
  if (std::size(list) == 0) Log::Error("Min --> There is no item in the list!");
  decltype(&*std::begin(list)) best = nullptr;
  float bound = std::numeric_limits<float>::max();
  for (auto& item : list) {
    if (const float value = measure(item); value < bound) {
      bound = value;
      best = &item;
    }
  }
  return best;
}

/// Rolls a whole number from 0 to 99, and tells whether it is at most `probability`.
inline bool ReturnProbabilityResult(float probability) {
  return static_cast<float>(Random::Int(0, 100)) <= probability;
}

/// The digit of the number at `index`, 0 being the leftmost.
int ReturnNumberAtIndex(int number, int index);

/// Counts on from a numeral of letters, as spreadsheets name columns: "Z" and 1 give "AA". Never counts back.
std::string UpperCaseAlphabeticAddition(std::string numeral, int amount);
std::string LowerCaseAlphabeticAddition(std::string numeral, int amount);

/// The numbers in the texts that are not empty. Throws std::invalid_argument for one that holds none.
std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& texts);
std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& texts);

/// Puts it where its parent is, unturned and unscaled.
void ResetLocalTransform(Transform& transform);

/// Lays a point of the screen's plane flat on the ground.
inline Vec3 XY_TO_XZ(Vec2 point) { return {point.x, 0, point.y}; }

}  // namespace zv::Extensions
