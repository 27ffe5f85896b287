#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Each of these throws std::invalid_argument for input that it cannot work on.
namespace zv::sdk::StringUtilities {

/// The pieces between the separators, empty ones too.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// Blends each character with the next of `scrambler`, going round, into one from 'A' to 'y'.
std::string ScrambleBy(std::string_view source, std::string_view scrambler);
/// The first `size` characters, with all later ones blended into them in the same way.
std::string ShrinkWithBlending(std::string_view source, int size);
/// Replaces each character whose code lies strictly between the two bounds.
std::string DoForAllCharsInRange(std::string_view source, int startIndex, int endIndex,
                                 const std::function<char(char)>& replace);

/// Compare dotted integers part by part; where one version continues the other, the longer is the greater.
bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);
bool IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion);

}  // namespace zv::sdk::StringUtilities
