#pragma once

#include <algorithm>
#include <vector>

namespace zv::sdk::ArrayUtilities {

/// The elements of both lists, each once, in the order in which they first occur.
template <class T>
std::vector<T> MergeDistinctAsNew(const std::vector<T>& first, const std::vector<T>& second) {
  std::vector<T> merged;
  for (const auto* list : {&first, &second}) {
    for (const T& element : *list) {
      if (std::find(merged.begin(), merged.end(), element) == merged.end()) merged.push_back(element);
    }
  }
  return merged;
}

template <class T>
void MergeDistinct(std::vector<T>& list, const std::vector<T>& additions) {
  list = MergeDistinctAsNew(list, additions);
}

}  // namespace zv::sdk::ArrayUtilities
