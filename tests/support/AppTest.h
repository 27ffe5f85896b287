#pragma once

#include <gtest/gtest.h>

#include "tools/harness/Harness.h"

namespace zv {

/// A test with a Harness of its own. Set `options`, write any files, then call Boot. An exception that the engine
/// logs fails the test unless it was expected.
class AppTest : public testing::Test, public Harness {
 public:
  /// Requires a line of this type that contains `text` by the end of the test, and excuses any such exception.
  void ExpectLog(LogType type, std::string text);

 protected:
  ~AppTest() override;
  /// Quits while the members of a derived fixture still exist.
  void TearDown() override { Quit(); }

 private:
  bool IsExpected(const LogLine& line) const;

  std::vector<LogLine> _expectedLines;
};

/// An AppTest that starts with an empty application running.
class EngineTest : public AppTest {
 protected:
  EngineTest() { Boot(); }
};

}  // namespace zv
