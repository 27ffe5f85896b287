/*
 * Numerals are counted on letter by letter with a carry, lists of texts go through one shared
 * parser, and the rest are single-step helpers.
 */
#include "game/input/Extensions.h"

#include <stdexcept>

#include "engine/core/TextFormat.h"

namespace zv::Extensions {
namespace {

std::string AddToNumeral(std::string numeral, int amount, char firstLetter) {
  constexpr int kLetters = 26;
  for (auto letter = numeral.rbegin(); amount > 0 && letter != numeral.rend(); ++letter) {
    // From the last letter leftwards, each place keeps the remainder and carries the rest. "AZ"
    // and 1: 1 + 25 is 26, which leaves A and carries 1, and A becomes B, giving "BA".
    amount += *letter - firstLetter;
    *letter = static_cast<char>(firstLetter + amount % kLetters);
    amount /= kLetters;
  }
  // There is no letter for zero, so a new place starts at one.
  for (; amount > 0; amount = (amount - 1) / kLetters) {
    // "Z" and 27 leave A and carry 2, and the new place for 2 is B, so the result is "BA".
    numeral.insert(numeral.begin(), static_cast<char>(firstLetter + (amount - 1) % kLetters));
  }
  return numeral;
}

template <class Number, class Parse>
std::vector<Number> ParseAll(const std::vector<std::string>& texts, Parse parse) {
  std::vector<Number> numbers;
  for (const std::string& text : texts) {
    // Skipped texts leave no gap, so the result can be shorter than the input and its indices can
    // differ.
    if (text.empty()) continue;
    const auto number = parse(text);
    if (!number) throw std::invalid_argument("Not a number: " + text);
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

// For 507, index 1 gives 0; an index outside the text throws std::out_of_range.
int ReturnNumberAtIndex(int number, int index) { return std::to_string(number).at(static_cast<size_t>(index)) - '0'; }

std::string UpperCaseAlphabeticAddition(std::string numeral, int amount) {
  return AddToNumeral(std::move(numeral), amount, 'A');
}

std::string LowerCaseAlphabeticAddition(std::string numeral, int amount) {
  return AddToNumeral(std::move(numeral), amount, 'a');
}

std::vector<int> ParseStringListValuesToInts(const std::vector<std::string>& texts) {
  return ParseAll<int>(texts, ParseInt);
}

std::vector<float> ParseStringListValuesToFloats(const std::vector<std::string>& texts) {
  return ParseAll<float>(texts, ParseFloat);
}

void ResetLocalTransform(Transform& transform) {
  transform.SetLocalPosition(Vec3(0));
  transform.SetLocalRotation(kNoRotation);
  transform.SetLocalScale(1);
}

}  // namespace zv::Extensions
