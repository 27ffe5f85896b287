/*
 * Judges the log when a test ends: each expected line must have appeared, and an exception that
 * was not expected is a failure. A failed test then prints its lines above the plain log level.
 */
#include "tests/support/AppTest.h"

namespace zv {

void AppTest::ExpectLog(LogType type, std::string text) { _expectedLines.push_back({type, std::move(text)}); }

AppTest::~AppTest() {
  // Quitting comes first, so that lines logged during shutdown are judged as well.
  Quit();
  for (const LogLine& expected : _expectedLines) {
    EXPECT_GT(CountLog(expected.type, expected.message), 0)
        << "No " << ToString(expected.type) << " line contains: " << expected.message;
  }
  for (const LogLine& line : LogLines()) {
    if (line.type == LogType::Exception && !IsExpected(line)) ADD_FAILURE() << "Logged exception: " << line.message;
  }
  if (!HasFailure()) return;
  for (const LogLine& line : LogLines()) {
    if (line.type != LogType::Log) fmt::print("  [{}] {}\n", ToString(line.type), line.message);
  }
}

bool AppTest::IsExpected(const LogLine& line) const {
  return std::any_of(_expectedLines.begin(), _expectedLines.end(), [&](const LogLine& expected) {
    return expected.type == line.type && line.message.find(expected.message) != std::string::npos;
  });
}

}  // namespace zv
