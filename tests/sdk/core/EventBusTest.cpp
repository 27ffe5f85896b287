/*
 * Checks how named events travel from a sender to listeners, with and without a payload, and what
 * happens when listeners come, go or fail. Each Note callback appends its mark to _calls, so the
 * finished string shows both who was called and in what order. Listener does the same for member
 * functions. Sends are heard at once, without a frame, whereas consuming an event takes effect
 * only after a step.
 */
#include <gmock/gmock.h>

#include "tests/sdk/SdkTest.h"

namespace zv::sdk {
namespace {

// Being Trackable lets the bus drop the listeners registered for an object when that object is
// destroyed.
struct Listener : Trackable {
  void OnPlain() { heard += "plain "; }
  void OnResult(const RewardedResult& result) { heard += result.placement + " "; }

  std::string heard;
};

class EventBusTest : public SdkCoreTest {
 protected:
  auto Note(char mark) {
    return [this, mark] { _calls += mark; };
  }

  std::string _calls;
  Listener _listener;
};

TEST_F(EventBusTest, ASendReachesOnlyTheListenersOfItsKind) {
  TembrixSDK::AddListener("E", &_listener, &Listener::OnPlain);
  TembrixSDK::AddListener("E", &_listener, &Listener::OnResult);
  // A send with a payload passes over the plain listener although it was added first, and the send
  // without one passes over the other.
  TembrixSDK::SendSDKEvent("E", RewardedResult{"Joker", true});
  TembrixSDK::SendSDKEvent("E");
  EXPECT_EQ(_listener.heard, "Joker plain ");
}

TEST_F(EventBusTest, RemembersNamesButReplaysNothing) {
  TembrixSDK::SendSDKEvent("Past");
  TembrixSDK::AddListener("Past", Note('x'));
  // The name was already sent, so this runs immediately, while the ordinary listener above hears
  // nothing of the past. For "Future" the callback stays registered and runs on both sends, hence
  // "pff".
  TembrixSDK::DoIfOrWhenOccured("Past", Note('p'));
  TembrixSDK::DoIfOrWhenOccured("Future", Note('f'));
  EXPECT_FALSE(TembrixSDK::IsEventEmitted("Past", "Future"));
  TembrixSDK::SendSDKEvent("Future");
  TembrixSDK::SendSDKEvent("Future");
  EXPECT_EQ(_calls, "pff");

  // All the names must have been sent. As "Never" was not, the call fails and leaves "Future"
  // unconsumed.
  EXPECT_FALSE(TembrixSDK::ConsumeIfEmitted("Future", "Never"));
  EXPECT_TRUE(TembrixSDK::ConsumeIfEmitted("Past"));
  // A consumed event still counts as emitted for the rest of the frame and is forgotten by the
  // next.
  EXPECT_TRUE(TembrixSDK::IsEventEmitted("Past"));
  Step();
  EXPECT_FALSE(TembrixSDK::IsEventEmitted("Past"));
  EXPECT_TRUE(TembrixSDK::IsEventEmitted("Future"));
}

TEST_F(EventBusTest, AnOrderPlacesTheListener) {
  TembrixSDK::AddListener("E", Note('c'));
  // An order is a position in the list: 0 puts a before c, 1 puts b between them, and 9 lies past
  // the end, so d goes last.
  TembrixSDK::AddListener("E", Note('a'), {.order = 0});
  TembrixSDK::AddListener("E", Note('b'), {.order = 1});
  TembrixSDK::AddListener("E", Note('d'), {.order = 9});
  TembrixSDK::SendSDKEvent("E");
  EXPECT_EQ(_calls, "abcd");
}

TEST_F(EventBusTest, ListenersLeaveOneAtATimeOrWithTheirOwner) {
  auto owner = std::make_unique<Listener>();
  TembrixSDK::AddListener("E", owner.get(), Note('x'));
  TembrixSDK::AddListener("E", &_listener, &Listener::OnPlain);
  TembrixSDK::AddListener("E", &_listener, &Listener::OnPlain);
  // Removes one of the two equal registrations, so a single "plain " remains.
  TembrixSDK::RemoveListener("E", &_listener, &Listener::OnPlain);
  owner.reset();
  TembrixSDK::SendSDKEvent("E");
  EXPECT_EQ(_listener.heard + _calls, "plain ");

  ExpectLog(LogType::Error, "Unknown");
  EXPECT_THROW(TembrixSDK::RemoveListener("Unknown", &_listener, &Listener::OnPlain), std::out_of_range);
}

TEST_F(EventBusTest, ChangesDuringADispatchCountFromTheNext) {
  ListenerId removed{};
  // The first send still calls r, which has just been removed, and not yet n, which has just been
  // added. The second send reverses that. It also removes the same id again, which must do no
  // harm.
  TembrixSDK::AddListener("E", [&] {
    TembrixSDK::RemoveListener("E", removed);
    TembrixSDK::AddListener("E", Note('n'));
  });
  removed = TembrixSDK::AddListener("E", Note('r'));
  TembrixSDK::SendSDKEvent("E");
  TembrixSDK::SendSDKEvent("E");
  EXPECT_EQ(_calls, "rn");
}

TEST_F(EventBusTest, AFailingListenerEndsTheDispatchButNotTheSender) {
  ExpectLog(LogType::Exception, "bad_cast");
  TembrixSDK::AddListener("E", &_listener, &Listener::OnResult);
  // This listener could take the bool, but the failed cast in the one before it ends the dispatch.
  // The exception is logged and does not reach the sender.
  TembrixSDK::AddListener("E", [this](bool) { _calls += 'x'; });
  TembrixSDK::SendSDKEvent("E", true);
  EXPECT_EQ(_listener.heard + _calls, "");
}

TEST_F(EventBusTest, TheLastAdditionDecidesWhetherAnEventTriggersOnce) {
  TembrixSDK::AddListener("E", Note('a'), {.triggerOnce = true});
  TembrixSDK::SendSDKEvent("E");
  TembrixSDK::SendSDKEvent("E");
  // Adding b without triggerOnce lifts the restriction from the whole event, so a, silent on the
  // second send, is heard again on the third.
  TembrixSDK::AddListener("E", Note('b'));
  TembrixSDK::SendSDKEvent("E");
  EXPECT_EQ(_calls, "aab");
}

}  // namespace
}  // namespace zv::sdk
