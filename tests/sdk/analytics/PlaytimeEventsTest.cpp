/*
 * Checks the playtime reports that a new player's game posts once a second until the first touch,
 * or for a minute in each session. The state lives in a small UTF-16 file holding the user id, the
 * session number and a flag that ends the reports, joined by "=". Tests write that file before
 * booting to choose the player's history, then compare the requests and the file afterwards. Tests
 * about delivery use a real local server; those about timing swallow the requests and count them.
 */
#include <gmock/gmock.h>

#include "sdk/core/data/UserData.h"
#include "sdk/core/utilities/Utf16.h"
#include "tests/sdk/SdkTest.h"
#include "tests/sdk/Utf16Bytes.h"
#include "tests/support/HttpsServer.h"

namespace zv::sdk {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

constexpr const char* kFile = "playtime2.dat";

class PlaytimeEventsTest : public SdkTest {
 protected:
  PlaytimeEventsTest() { options.settingsJson = R"({"telemetryHost": ")" + _server.Host() + R"("})"; }

  void TrustServer() { Platform().GetNetwork().Https().TrustCertificates(_server.CertificateFile()); }
  /// For the tests of when to report, which need no server.
  void SwallowRequests() {
    // An empty optional means that no answer comes. The requests are still recorded, so Sent() can
    // count them.
    Platform().GetNetwork().answer = [](const platform::WebRequest&) { return std::nullopt; };
  }
  const std::vector<platform::WebRequest>& Sent() { return Platform().GetNetwork().requests; }
  std::string FileText() { return Utf16::Decode(ReadData(kFile).value()); }

  HttpsServer _server;
};

TEST_F(PlaytimeEventsTest, PostsExactlyTheseReports) {
  // A player whose reports have not ended. The session is reported under the 2 read here, while
  // the file already holds 3 for the next start.
  WriteData(kFile, Utf16Bytes(u"ab12=2=0"));
  TrustServer();
  BootSdk();
  AwaitWebRequests();
  // Four quarter seconds make up the one second after which the second report is due.
  for (int frame = 0; frame < 4; ++frame) StepFrame(0.25);
  AwaitWebRequests();
  EXPECT_EQ(ReadData(kFile), Utf16Bytes(u"ab12=3=0"));
  // A touch counts only from here on, so this call has to come before it.
  TembrixSDK::TrackAppBecameAvailableToInteract();
  Down({10, 10});
  StepFrame(0.25);
  AwaitWebRequests();
  EXPECT_EQ(ReadData(kFile), Utf16Bytes(u"ab12=3=1"));

  const auto report = [](const char* time, const char* touched) {
    // Doubled braces are literal ones for fmt, and {0} fills both time fields. The body is
    // compared as text, so the order of fields and the spacing matter too.
    const std::string body = fmt::format(
        R"({{"game_id": "com.tembrix.zelvantra","user_id": "ab12","session_num": "2","clock_time": "{0}",)"
        R"("first_touch": "{1}","version_number": "1.2.3","device_model": "Headless","os": "Linux","game_time": "{0}"}})",
        time, touched);
    return testing::FieldsAre("POST", "/event", testing::StartsWith("application/json"), body);
  };
  EXPECT_THAT(_server.Requests(), ElementsAre(report("0", "False"), report("1", "False"), report("1.25", "True")));
}

TEST_F(PlaytimeEventsTest, ANewPlayerIsReportedForAMinuteOfEachSessionUnderOneId) {
  options.settingsJson = R"({"telemetryHost": "telemetry.example"})";
  SwallowRequests();
  BootSdk();
  StepSeconds(30.5);
  // Reports go out at 0, 1, ... 30 seconds, which makes 31.
  EXPECT_EQ(Sent().size(), 31u);
  StepSeconds(40);
  // 70.5 seconds have passed, but the reports stop after those for 0 to 59.
  ASSERT_EQ(Sent().size(), 60u);
  EXPECT_EQ(Sent().back().url, "https://telemetry.example:54325/event");
  EXPECT_THAT(FileText(), MatchesRegex("[0-9a-f]{32}=1=0"));

  const std::string id = FileText().substr(0, 32);
  // With another seed a newly drawn id would differ from the one in the file.
  ++options.seed;
  Restart();
  EXPECT_THAT(Sent().back().jsonBody, HasSubstr(id + R"(","session_num": "1")"));
}

TEST_F(PlaytimeEventsTest, TheFirstTouchAfterLoadingEndsTheReportsForGood) {
  SwallowRequests();
  BootSdk();
  // This touch begins while the game is still loading. Neither it nor its release after loading
  // may count as the first touch, so the report from the start remains the only one.
  Down({10, 10});
  Step();
  TembrixSDK::TrackAppBecameAvailableToInteract();
  Up();
  Step();
  EXPECT_EQ(Sent().size(), 1u);

  Tap({10, 10});
  Tap({10, 10});
  StepSeconds(3);
  Restart();
  StepSeconds(3);
  // The first tap adds its own report; the second tap, the seconds after it and the whole next run
  // add none.
  EXPECT_EQ(Sent().size(), 2u);
  EXPECT_THAT(FileText(), testing::EndsWith("=1=1"));
}

TEST_F(PlaytimeEventsTest, TheLastSessionNumberIsKeptAndReadAgain) {
  SwallowRequests();
  // The largest 32-bit signed number: adding one would overflow, so it must stay. The second run
  // proves that what the first wrote can still be read.
  WriteData(kFile, Utf16Bytes(u"ab12=2147483647=0"));
  for (int run = 0; run < 2; ++run) {
    BootSdk();
    Step();
    EXPECT_EQ(FileText(), "ab12=2147483647=0");
  }
  EXPECT_EQ(CountLog(LogType::Error, kFile), 0);
}

TEST_F(PlaytimeEventsTest, APlayerWithUserDataIsNotNew) {
  // UserData without a playtime file marks a player from before the reports, who gets a file with
  // the flag already set.
  WriteData(UserData::kFileName, Utf16Bytes(u"{}"));
  BootSdk();
  StepSeconds(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_THAT(FileText(), MatchesRegex("[0-9a-f]{32}=1=1"));
}

TEST_F(PlaytimeEventsTest, ADamagedFileSilencesTheSessionAndAnEmptyOneStartsAfresh) {
  SwallowRequests();
  // One text has a session number that is no number, the other lacks the flag.
  for (const char16_t* text : {u"ab=x=0", u"ab=1"}) {
    WriteData(kFile, Utf16Bytes(text));
    BootSdk();
    StepSeconds(2);
    // The damaged file is removed, so the next start is not silenced by it as well.
    EXPECT_FALSE(ReadData(kFile));
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(CountLog(LogType::Error, kFile), 2);

  // An empty file counts as none at all: a new id is drawn and no error is added.
  WriteData(kFile, "");
  BootSdk();
  Step();
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_THAT(FileText(), MatchesRegex("[0-9a-f]{32}=1=0"));
}

TEST_F(PlaytimeEventsTest, AnUntrustedServerIsToldNothing) {
  BootSdk();
  AwaitWebRequests();
  ASSERT_TRUE(HttpsServer::Await([this] { return _server.RefusalCount() == 1; }));
  // The handshake was refused, so no user id or device data left the game.
  EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(PlaytimeEventsTest, AServerThatHangsHoldsUpNeitherFramesNorTheExit) {
  _server.Hang();
  TrustServer();
  BootSdk();
  StepSeconds(2.5);
  // Reports for 0, 1 and 2 seconds arrived although none was answered, so one does not wait for
  // another.
  ASSERT_TRUE(HttpsServer::Await([this] { return _server.Requests().size() == 3; }));

  // With a time-out of an hour, a frame or an exit that waited for this request would never return.
  bool hasEnded = false;
  Platform().GetNetwork().Send({.url = _server.Url("/"), .timeoutSeconds = 3600},
                               [&](const auto&) { hasEnded = true; });
  ASSERT_TRUE(HttpsServer::Await([this] { return _server.Requests().size() == 4; }));
  Step();
  Quit();
  // Quitting drops the request without calling back, which also keeps the callback from running
  // once this local variable is gone.
  EXPECT_FALSE(hasEnded);
}

TEST_F(PlaytimeEventsTest, WithoutAHostNoRequestIsMade) {
  options.settingsJson = "{}";
  BootSdk();
  TembrixSDK::TrackAppBecameAvailableToInteract();
  StepSeconds(3);
  Tap({10, 10});
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace zv::sdk
