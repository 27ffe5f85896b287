/*
 * Checks the core helpers by calling them on literals: conversions out of Value, JSON round trips,
 * character blending, version comparison, and merging of ordered maps and arrays. Nothing here
 * boots the engine and the cases share no state, so each can run alone.
 */
#include <gmock/gmock.h>

#include "sdk/core/utilities/ArrayUtilities.h"
#include "sdk/core/utilities/DictionaryUtilities.h"
#include "sdk/core/utilities/SerializingUtility.h"
#include "sdk/core/utilities/StringUtilities.h"

namespace zv::sdk {
namespace {

TEST(ValueTest, ConvertsOnlyWhatFits) {
  // 2.6 becomes 3, so the conversion rounds and does not cut off.
  EXPECT_EQ(Value(2.6).To<int>(), 3);
  EXPECT_EQ(Value("42").To<int>(), 42);
  EXPECT_TRUE(Value("True").To<bool>());
  // 2^40 and 1e300 exceed an int, NAN has no integer, "4x" has a rest that is no number, and the
  // last Value is empty.
  for (const Value& value : {Value(int64_t{1} << 40), Value(1e300), Value(NAN), Value("4x"), Value()}) {
    EXPECT_THROW(value.To<int>(), std::invalid_argument) << value.ToString();
  }
}

TEST(ValueTest, JsonSurvivesOddNumbersAndRefusesEndlessNesting) {
  using namespace SerializingUtility;
  EXPECT_EQ(FromJson(ToJson(-INFINITY)).To<float>(), -INFINITY);
  EXPECT_THROW(FromJson(std::string(100000, '[') + std::string(100000, ']')), std::invalid_argument);
}

TEST(StringUtilitiesTest, BlendsCharacters) {
  using namespace StringUtilities;
  EXPECT_EQ(ScrambleBy("ABC", "12"), "ACC");
  EXPECT_EQ(ShrinkWithBlending("AB12", 2), "AC");
  EXPECT_EQ(ShrinkWithBlending("AB", 64), "AB");
  // Both bounds are exclusive: Z and a stay, while the two characters between them are replaced.
  EXPECT_EQ(DoForAllCharsInRange("Z[`a", 'Z', 'a', [](char) { return '0'; }), "Z00a");
  EXPECT_THROW(ScrambleBy("A", ""), std::invalid_argument);
  EXPECT_THROW(ShrinkWithBlending("A", 0), std::invalid_argument);
}

TEST(StringUtilitiesTest, ComparesVersionsByNumber) {
  using namespace StringUtilities;
  // As text "1.10" would sort before "1.9"; by number 10 beats 9.
  EXPECT_TRUE(IsVersionGreaterThanOrEqual("1.10", "1.9"));
  // A missing part ranks below a zero.
  EXPECT_FALSE(IsVersionGreaterThanOrEqual("1.2", "1.2.0"));
  EXPECT_TRUE(IsVersionLessThanOrEqual("1.2", "1.2.0"));
  EXPECT_THROW(IsVersionLessThanOrEqual("1.x", "1.2"), std::invalid_argument);
}

TEST(CollectionUtilitiesTest, MergingKeepsTheOrderAndSettlesConflicts) {
  using namespace DictionaryUtilities;
  ValueMap map = {{"b", 1}};
  // SKIP leaves b at 1 and appends a.
  AddRange(map, {{"a", 2}, {"b", 3}}, ConflictMode::SKIP);
  AddRange(map, {{"a", 4}}, ConflictMode::OVERWRITE);
  EXPECT_EQ(ToPairedString(map), "b : 1\na : 4");
  // The result follows the order of the requested keys, not the map's, and drops the unknown x.
  EXPECT_EQ(LogKeys(GetSubDictionary(map, {"a", "x", "b"})), "a,b");

  // For the conflict on a, the incoming 5 arrives before the present 4, which gives "54".
  const auto join = [](const std::string&, const Value& b, const Value& a) { return b.ToString() + a.ToString(); };
  EXPECT_EQ(ToPairedString(MergeDictionariesIntoNewOne(map, {{"a", 5}, {"c", 6}}, join)), "b : 1\na : 54\nc : 6");
  EXPECT_THAT(ArrayUtilities::MergeDistinctAsNew<int>({2, 2, 1}, {3, 1}), testing::ElementsAre(2, 1, 3));
}

}  // namespace
}  // namespace zv::sdk
