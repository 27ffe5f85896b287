/*
 * Splits texts, folds characters into a fixed printable range and compares dotted versions.
 * ScrambleBy and ShrinkWithBlending share Blend, and both version checks negate the one strict
 * comparison, which rests on Split.
 */
#include "sdk/core/utilities/StringUtilities.h"

#include <algorithm>
#include <stdexcept>

#include "sdk/core/Value.h"

namespace zv::sdk::StringUtilities {
namespace {

// The range has 57 characters: 'a' and 'b' give 97 + 98 = 195, which leaves 24 and so 'Y'.
// Unsigned parameters keep the sum, and with it the remainder, from going negative for bytes above
// 0x7F.
char Blend(unsigned char a, unsigned char b) { return static_cast<char>((a + b) % ('y' - 'A' + 1) + 'A'); }

// Parts compare as numbers and not as text, so 1.9 is less than 1.10.
bool IsVersionLess(std::string_view version, std::string_view other) {
  const std::vector<std::string> parts = Split(version, ".");
  const std::vector<std::string> otherParts = Split(other, ".");
  return std::lexicographical_compare(
      parts.begin(), parts.end(), otherParts.begin(), otherParts.end(),
      [](const std::string& a, const std::string& b) { return Value(a).To<int>() < Value(b).To<int>(); });
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  // An empty separator would be found at 0 every time and remove nothing, so the loop would never
  // end.
  if (separator.empty()) throw std::invalid_argument("The separator is empty");
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + separator.size())) {
    pieces.emplace_back(text.substr(0, end));
  }
  // The rest after the last separator; even an empty text thus gives one piece.
  pieces.emplace_back(text);
  return pieces;
}

std::string ScrambleBy(std::string_view source, std::string_view scrambler) {
  if (scrambler.empty()) throw std::invalid_argument("The scrambler is empty");
  std::string scrambled(source);
  for (size_t i = 0; i < source.size(); ++i) scrambled[i] = Blend(source[i], scrambler[i % scrambler.size()]);
  return scrambled;
}

std::string ShrinkWithBlending(std::string_view source, int size) {
  // A size of 0 would make the loop divide by zero, and a negative one would become huge and
  // shrink nothing. An empty source needs no folding, so it passes with any size.
  if (size <= 0 && !source.empty()) throw std::invalid_argument("A text cannot shrink to nothing");
  std::string shrunk(source.substr(0, static_cast<size_t>(size)));
  for (size_t i = shrunk.size(); i < source.size(); ++i) {
    // Later characters go round the kept ones: with a size of 3, index 3 folds into 0, 4 into 1
    // and 6 into 0 again.
    char& folded = shrunk[i % shrunk.size()];
    folded = Blend(folded, source[i]);
  }
  return shrunk;
}

std::string DoForAllCharsInRange(std::string_view source, int startIndex, int endIndex,
                                 const std::function<char(char)>& replace) {
  std::string replaced(source);
  for (char& character : replaced) {
    const int code = static_cast<unsigned char>(character);
    if (startIndex < code && code < endIndex) character = replace(character);
  }
  return replaced;
}

bool IsVersionGreaterThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
  return !IsVersionLess(thisVersion, fromVersion);
}

bool IsVersionLessThanOrEqual(std::string_view thisVersion, std::string_view fromVersion) {
  // The arguments swap places: a <= b holds exactly when b < a does not.
  return !IsVersionLess(fromVersion, thisVersion);
}

}  // namespace zv::sdk::StringUtilities
