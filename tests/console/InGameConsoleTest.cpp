/*
 * Tests what the console stores and when: who is admitted, how many lines are kept, which types
 * count and what an exception does. BootConsole sets the device id and the allow-list and then
 * runs a few frames, in which the gate decides. After that lines go in through Log or Guarded and
 * are read back by index. Settings are changed through InGameConsoleConfig while the console runs,
 * so the order of a setting and the next line matters.
 */
#include "console/core/InGameConsoleConfig.h"
#include "console/core/Versions.h"
#include "tests/console/ConsoleTest.h"

namespace zv::console {
namespace {

// Reads from index 0 upwards, which is oldest first, so back() is the newest line.
std::vector<std::string> StoredMessages() {
  std::vector<std::string> messages;
  for (int i = 0; i < InGameConsole::LogCount(); ++i) {
    SharedLogEntry log;
    EXPECT_TRUE(InGameConsole::TryGetLogItem(i, log));
    messages.push_back(log->message);
  }
  return messages;
}

// The digest comes out as lower-case hex. The allow-list is matched against that form, as the
// UpperCaseDigest case below shows.
TEST(Sha256Test, MatchesTheStandardsVectors) {
  EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// Parts compare as numbers from the left: 10 beats 9 although the text "1.10" sorts before "1.9",
// and 1 against 2 settles "1.9.9" without a look at the rest. A missing part ranks below a zero,
// so "1.2" is less than "1.2.0". A part that is no number throws.
TEST(VersionsTest, ComparesPartByPart) {
  EXPECT_TRUE(IsVersionGreaterThanOrEqual("1.10", "1.9"));
  EXPECT_FALSE(IsVersionGreaterThanOrEqual("1.2", "1.2.0"));
  EXPECT_TRUE(IsVersionGreaterThanOrEqual("1.2.0", "1.2"));
  EXPECT_FALSE(IsVersionGreaterThanOrEqual("1.9.9", "2"));
  EXPECT_THROW(IsVersionGreaterThanOrEqual("1.x", "1.2"), std::invalid_argument);
}

TEST_F(ConsoleTest, AnAdmittedDeviceKeepsEveryLineInOrderWithinTheBound) {
  BootConsole(kAllowedId);
  ASSERT_EQ(InGameConsole::Gate(), InGameConsole::GateState::Admitted);
  // Booting may log lines of its own, so counts are taken relative to this one.
  const int before = InGameConsole::LogCount();
  for (int i = 0; i < 150; ++i) Log::Info("line {}", i);
  EXPECT_EQ(InGameConsole::LogCount(), before + 150);
  for (int i = 150; i < 450; ++i) Log::Info("line {}", i);
  std::vector<std::string> expected;
  // 450 lines against a bound of 200 leave the last 200, which are 250 to 449.
  for (int i = 250; i < 450; ++i) expected.push_back(fmt::format("line {}", i));
  EXPECT_EQ(StoredMessages(), expected);
  SharedLogEntry log;
  // Valid indices run from 0 to 199, so 200 is the first one past the end.
  EXPECT_FALSE(InGameConsole::TryGetLogItem(200, log));
  EXPECT_FALSE(InGameConsole::TryGetLogItem(-1, log));
}

TEST_F(ConsoleTest, NotificationsWaitWhileUndecidedOneAtATime) {
  // The gate decides in the first frames; before any, lines are kept and their notices wait in one action.
  Platform().GetDevice().advertisingId = kAllowedId;
  // BootConsole is not used here because it steps three frames, and the gate would have decided by
  // then.
  ApplicationSetup setup;
  AddConsoleHooks(setup.hooks);
  Boot(setup);
  for (int i = 0; i < 500; ++i) Log::Info("early {}", i);
  EXPECT_EQ(InGameConsole::Gate(), InGameConsole::GateState::Undecided);
  EXPECT_EQ(InGameConsole::LogCount(), 200);
  int actions = 0;
  while (InGameConsole::HasMainThreadActions()) {
    ++actions;
    Guarded([] { Routine::Start(*InGameConsoleViewManager::View(), InGameConsole::ExecuteOnMainThread()); });
  }
  // 500 lines share one waiting action; one per line would let the queue grow without limit while
  // the gate is undecided.
  EXPECT_EQ(actions, 1);
}

// One refused device. Without a config BootConsole registers no list, so whatever is already at
// the address applies. The name becomes part of the test's name, so it must be unique and hold
// only letters and digits.
struct RefusalCase {
  const char* name;
  std::string deviceId;
  std::optional<std::string> config;
};

class ConsoleRefusalTest : public ConsoleTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ConsoleRefusalTest, BuildsNothingAndKeepsNothing) {
  BootConsole(GetParam().deviceId, {}, GetParam().config);
  Log::Info("after the gate");
  EXPECT_EQ(InGameConsole::Gate(), InGameConsole::GateState::Refused);
  EXPECT_EQ(InGameConsole::LogCount(), 0);
  EXPECT_FALSE(InGameConsole::IsCapturing());
  EXPECT_EQ(Find("~LogsPanel"), nullptr);
  // The view object exists even on a refused device; what it lacks is the canvas and all that
  // would hang below it.
  EXPECT_EQ(View().GetCanvas(), nullptr);
  SharedLogEntry log;
  EXPECT_FALSE(InGameConsole::TryGetLogItem(0, log));
  // Holding the corner must not bring the console up later either.
  HoldSwitch();
  EXPECT_EQ(Find("~_switchingButton"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ConsoleRefusalTest,
    testing::Values(RefusalCase{"Stranger", "some-other-device", ConsoleTest::AllowList({ConsoleTest::kAllowedId})},
                    RefusalCase{"EmptyId", "", ConsoleTest::AllowList({""})},
                    RefusalCase{"UpperCaseDigest", "dev",
                                "{\"_hashedIDFAs\": [\"" +
                                    [] {
                                      // The right digest for this id, but in capitals: the
                                      // comparison is exact, so the device is refused.
                                      std::string digest = Sha256("dev");
                                      for (char& c : digest) c = static_cast<char>(std::toupper(c));
                                      return digest;
                                    }() +
                                    "\"]}"},
                    RefusalCase{"ShippedEmptyList", ConsoleTest::kAllowedId, std::nullopt},
                    RefusalCase{"BrokenList", ConsoleTest::kAllowedId, "{\"_hashedIDFAs\": [1, 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleTest, BoundChangesTakeEffectAtTheNextLine) {
  BootConsole(kAllowedId);
  for (int i = 0; i < 200; ++i) Log::Info("fill {}", i);
  InGameConsoleConfig::SetMaxTrackedLogCount(10);
  // Lowering the bound drops nothing yet. The next line trims 200 entries to 10, itself included.
  EXPECT_EQ(InGameConsole::LogCount(), 200);
  Log::Info("next");
  EXPECT_EQ(InGameConsole::LogCount(), 10);
  EXPECT_EQ(StoredMessages().back(), "next");
  // A negative bound still keeps the newest line, so the store holds one entry and not none.
  InGameConsoleConfig::SetMaxTrackedLogCount(-5);
  Log::Info("only");
  EXPECT_EQ(StoredMessages(), std::vector<std::string>{"only"});
}

TEST_F(ConsoleTest, TypesOutsideTheSetAreDroppedButTheFirstExceptionStillStops) {
  BootConsole(kAllowedId);
  // With every type switched off only the stop rule can let an entry in: the exception that ends
  // capturing is stored so that its cause can be read.
  InGameConsoleConfig::SetTrackingLogTypes(false, false, false, false, false);
  const int before = InGameConsole::LogCount();
  Log::Info("dropped");
  Log::Warning("dropped too");
  EXPECT_EQ(InGameConsole::LogCount(), before);
  ExpectLog(LogType::Exception, "the first");
  Guarded([] { throw std::runtime_error("the first"); });
  EXPECT_EQ(InGameConsole::LogCount(), before + 1);
  EXPECT_FALSE(InGameConsole::IsCapturing());
  Log::Info("after the stop");
  EXPECT_EQ(InGameConsole::LogCount(), before + 1);
  SharedLogEntry log;
  // The count before the exception is also the index of the entry it added.
  ASSERT_TRUE(InGameConsole::TryGetLogItem(before, log));
  EXPECT_EQ(log->type, ConsoleLogType::Exception);
  EXPECT_EQ(log->stackTrace, "Thrown as std::runtime_error");
}

TEST_F(ConsoleTest, WithoutStoppingAnExceptionOfAnUntrackedTypeIsOnlyAnnounced) {
  BootConsole(kAllowedId);
  int announced = 0;
  InGameConsole::ExceptionOccured->Add([&announced] { ++announced; });
  InGameConsoleConfig::SetStopAfterAnyException(false);
  // The last flag stands for exceptions. As stopping is off too, the exception raises the event
  // but is neither stored nor ends capturing.
  InGameConsoleConfig::SetTrackingLogTypes(true, true, true, true, false);
  const int before = InGameConsole::LogCount();
  ExpectLog(LogType::Exception, "not kept");
  Guarded([] { throw std::runtime_error("not kept"); });
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(InGameConsole::LogCount(), before);
  EXPECT_TRUE(InGameConsole::IsCapturing());
}

TEST_F(ConsoleTest, SettingTheStopFlagToItsValueRaisesNothing) {
  BootConsole(kAllowedId);
  int raised = 0;
  InGameConsoleConfig::StopAfterAnyExceptionFlagIsChanged->Add([&raised] { ++raised; });
  // The flag is already on after booting, so this call changes nothing and the event stays quiet.
  InGameConsoleConfig::SetStopAfterAnyException(true);
  EXPECT_EQ(raised, 0);
  InGameConsoleConfig::SetStopAfterAnyException(false);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(InGameConsole::StopAfterAnyException());
}

}  // namespace
}  // namespace zv::console
