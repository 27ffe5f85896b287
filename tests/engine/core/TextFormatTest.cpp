/*
 * Checks the conversions between values and text in both directions. Numbers and placeholders are
 * compared with their exact text, while the parsers must give an empty result for input that is
 * malformed or does not fit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/DateText.h"
#include "engine/core/TextFormat.h"

namespace zv {
namespace {

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The float 0.005f lies just below
// 0.005 yet must give 0.01, and -0.04f loses its sign once it rounds to zero.
TEST(TextFormat, FormatsNumbers) {
  const struct {
    FormatArgument number;
    const char* format;
    const char* text;
  } cases[] = {
      {94.25f, "0.0", "94.3"},  {0.15f, "0.0", "0.2"},
      {2.5, "0", "3"},          {-2.5, "0", "-3"},
      {99.96f, "0.0", "100.0"}, {0.5f, "0", "1"},
      {0.004f, "0.00", "0.00"}, {0.005f, "0.00", "0.01"},
      {-0.04f, "0.0", "0.0"},   {0.0f, "0.0", "0.0"},
      {7, "00", "07"},          {123, "00", "123"},
      {-7, "00", "-07"},        {3.14159f, "00.00", "03.14"},
      {93.6f, "0.", "94"},      {1.5f, "0.##", "1.5"},
      {0.05, "F3", "0.050"},    {1e-7, "F6", "0.000000"},
      {12, "F1", "12.0"},       {0.1f, "", "0.1"},
      {0.0f, "", "0"},          {100.0f, "", "100"},
      {0.1 + 0.2, "", "0.3"},   {1e20f, "", "1E+20"},
      {1.5e-5, "", "1.5E-05"},  {INT64_MIN, "", "-9223372036854775808"},
      {NAN, "0.0", "NaN"},
  };
  for (const auto& [number, format, text] : cases) EXPECT_EQ(FormatNumber(number, format), text) << format;
}

TEST(TextFormat, FillsPlaceholdersAndLeavesTheBrokenOnes) {
  EXPECT_EQ(FormatText("{1:0.0}% {0} {1:0} {2}", std::string("perfect"), 94.25f, true), "94.3% perfect 94 True");
  // Doubled braces stand for literal ones; the innermost pair is the placeholder.
  EXPECT_EQ(FormatText("{{{0}}}", 5), "{5}");
  // With one argument only index 0 exists, so each of these stays as written.
  EXPECT_EQ(FormatText("{1} {-1} {x} {} {0", 5), "{1} {-1} {x} {} {0");
}

TEST(TextFormat, ParsesOnlyWholeTextsThatFit) {
  EXPECT_EQ(ParseInt(" +42 "), 42);
  EXPECT_EQ(ParseInt64("-9000000000"), -9'000'000'000);
  EXPECT_EQ(ParseFloat("-1.5e2 "), -150.0f);
  // 9000000000 is above 2147483647, the largest 32-bit value.
  for (const char* text : {"", "4x", "1.5", "+-1", "9000000000"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"", "1,5", "1.5.2", "nan", "0x10", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(DateText, ReadsAndWritesDatesThatExist) {
  const auto time = ParseDate("2028-02-29T23:05:09.042Z", kIsoDateTimeMilliseconds);
  ASSERT_TRUE(time);
  // Milliseconds since 1970 in UTC; the last three digits are the .042.
  EXPECT_EQ(time->time_since_epoch().count(), 1'835'478'309'042);
  EXPECT_EQ(FormatDate(*time), "02/29/2028 23:05:09");
  for (const char* text : {"02/29/2027 00:00:00", "01/01/2027 24:00:00", "01-01-2027 00:00:00", "01/01/2027", ""}) {
    EXPECT_FALSE(ParseDate(text)) << text;
  }
}

}  // namespace
}  // namespace zv
