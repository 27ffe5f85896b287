#pragma once

// Log lines that several loaders share.
namespace zv {

inline constexpr const char* kLoadFailedText = "Loading asset from reference was not succeded!";
inline constexpr const char* kInvalidMiniGamesListText = "Address of mini games list is not valid";

}  // namespace zv
