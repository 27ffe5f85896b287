#pragma once

#include <string>
#include <vector>

namespace zv::sdk::ConfigPages {

inline constexpr const char* kMask = "********";

/// The SDK's configuration as pages of four keys, each key's name over its value, with secrets masked.
std::vector<std::string> Texts();

/// Shows that page of the configuration in a popup whose "Next" and "Prev" open its neighbours.
void Show(size_t page = 0);

}  // namespace zv::sdk::ConfigPages
