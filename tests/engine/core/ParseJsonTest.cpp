/*
 * Checks ParseJson from both sides: text it takes is dumped back and compared, and text it refuses
 * must throw a std::runtime_error with the exact reason.
 */
#include <gtest/gtest.h>

#include "engine/core/ParseJson.h"

namespace zv {
namespace {

using nlohmann::ordered_json;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(ParseJson, KeepsAKeyGivenTwiceAtItsFirstPlaceWithItsLastValue) {
  const ordered_json parsed = ParseJson<ordered_json>(R"({"b": 1, "a": {"x": 1, "x": [2]}, "b": 3})");
  EXPECT_EQ(parsed.dump(), R"({"b":3,"a":{"x":[2]}})");
  // nlohmann::json sorts its keys, so here only the last value can show, not the first place.
  EXPECT_EQ(ParseJson<nlohmann::json>(R"({"b": 1, "a": 2, "b": 3})").dump(), R"({"a":2,"b":3})");
}

TEST(ParseJson, SaysWhyTextCannotBeUsed) {
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "not JSON at line 1"},
      {"{\n\"a\": 1,\n}", "not JSON at line 3"},
      {"{} {}", "not JSON at line 1"},
      {"{\"a\":\n1e999}", "a number is too large at line 2"},
      {Nested(65), "nested more than 64 deep"},
      {Nested(60'000), "nested more than 64 deep"},
      {"{\"a\": " + Nested(64) + "}", "nested more than 64 deep"},
  };
  // A text that parses reaches ADD_FAILURE, as only a throw leads to the comparison.
  for (const auto& [text, reason] : cases) {
    try {
      ParseJson<ordered_json>(text);
      ADD_FAILURE() << text.substr(0, 20) << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), std::string(reason)) << text.substr(0, 20);
    }
  }
  // Exactly 64 levels pass; the object around Nested(64) in the table makes 65.
  EXPECT_EQ(ParseJson<ordered_json>(Nested(64)).dump(), Nested(64));
}

}  // namespace
}  // namespace zv
