/*
 * Checks the platform's background jobs, whose work and completion are separate callbacks, and its
 * size-limited appending to files.
 */
#include "tests/support/AppTest.h"

namespace zv {
namespace {

class BackgroundTest : public EngineTest {};

TEST_F(BackgroundTest, JobsRunInOrderAndOneThatThrowsLosesNoOther) {
  std::string worked;
  std::string completed;
  const auto queue = [&](char name) {
    Platform().RunInBackground([&worked, name] { worked += name; }, [&completed, name] { completed += name; });
  };
  queue('a');
  Platform().RunInBackground([] { throw std::runtime_error("broken job"); }, [&] { completed += '!'; });
  queue('b');
  ExpectLog(LogType::Exception, "broken job");
  Step(2);
  queue('c');
  // The restart lets the queued work of "c" finish but drops its completion, hence "abc" against
  // "ab".
  Restart();
  Step();

  EXPECT_EQ(worked, "abc");
  EXPECT_EQ(completed, "ab");
}

TEST_F(BackgroundTest, AnAppendedFileKeepsOneEarlierGeneration) {
  for (const char* line : {"111\n", "222\n", "333\n", "444\n", "555\n"}) {
    // Each line has 4 bytes and the limit is 8, so two fit. "333" moves the first pair to
    // `lines.1`, and "555" replaces that with the second pair.
    Platform().GetFiles().Append(platform::Folder::Data, "lines", line, 8);
  }
  EXPECT_EQ(ReadData("lines"), "555\n");
  EXPECT_EQ(ReadData("lines.1"), "333\n444\n");
}

}  // namespace
}  // namespace zv
