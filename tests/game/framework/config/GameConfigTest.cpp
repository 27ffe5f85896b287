/*
 * Checks how the level order, the remote values and the locked games become the configuration that
 * the games read. The fixture answers the SDK's remote getters from the map "remote", and
 * CompleteFetch sends the event that tells listeners the values have arrived. RCClientSetup then
 * applies them, while the tests of the level order call its parser directly.
 */
#include <gmock/gmock.h>

#include "game/framework/catalogue/Catalogue.h"
#include "game/framework/config/GameConfig.h"
#include "game/framework/config/RCClientSetup.h"
#include "game/framework/data/GameDataManager.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/core/binder/SDKQuery.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using enum LevelIDs;
using testing::Each;
using testing::ElementsAre;

class GameConfigTest : public EngineTest {
 protected:
  GameConfigTest() {
    Serve(sdk::SDKQuery::RemoteConfig::kGetString);
    Serve(sdk::SDKQuery::RemoteConfig::kGetInt);
    Serve(sdk::SDKQuery::RemoteConfig::kGetBool);
  }

  template <class T>
  void Serve(sdk::SDKQuery::RemoteConfig::Getter<T> getter) {
    // The map is read at each call, so a test can refill it between fetches. A key that is not in
    // it gives the caller's own fallback, and tests list only what they change.
    sdk::FunctionBinder::Bind(getter, [this](const std::string& key, T fallback) {
      return remote.Contains(key) ? remote.At(key).As<T>() : fallback;
    });
  }
  static void CompleteFetch() { sdk::TembrixSDK::SendSDKEvent(sdk::events::kFetchingCompleted); }

  sdk::ValueMap remote;
};

TEST(LetterCodeTest, CountsLikeSpreadsheetColumnsAndLinksLevelsToGames) {
  EXPECT_EQ(LetterCode(MiniGameTypes::DrawCircle), "A");
  EXPECT_EQ(LetterCode(MiniGameTypes::BalanceIt), "Z");
  EXPECT_EQ(LetterCode(MiniGameTypes::Slice), "AA");
  // The capitals of a level name its game and the small letter one of its levels. AI counts as 26
  // + 9 = 35; AJ, the 36th, belongs to no game.
  EXPECT_EQ(GameOfLevel(AIc), MiniGameTypes::ColorMaster);
  EXPECT_EQ(GameOfLevel(AJa), std::nullopt);
}

TEST_F(GameConfigTest, ALevelOrderCarriesMicroGameCodesAndReplacesTheLast) {
  GameConfig::LevelOrderParser(R"("Aa","Ba")");
  // Digits before the code are the front micro game and digits after it the end one, with -1 where
  // there are none. "12La34" gives 12 and 34, and "Lb3x" gives 3 with the x ignored.
  GameConfig::LevelOrderParser(R"("2Pa","ABa1","12La34","Lb3x")");
  GameConfig::LevelOrderParse();

  EXPECT_THAT(GameConfig::LevelOrder(), ElementsAre(Pa, ABa, La, Lb));
  EXPECT_THAT(GameConfig::FrontMicroGameOrder(), ElementsAre(2, -1, 12, -1));
  EXPECT_THAT(GameConfig::EndMicroGameOrder(), ElementsAre(-1, 1, 34, 3));
}

TEST_F(GameConfigTest, AnOrderThatCannotBeDecodedGivesWayToTheBuiltInOne) {
  // An empty entry, a number without a level, a small letter for the game and a number too big for
  // an int. One bad entry discards the whole order, even where "Aa" before it is good.
  for (const char* text : {R"("Aa","","Ba")", R"("Aa","7")", R"("Aa","pa")", R"("99999999999Aa")"}) {
    GameConfig::LevelOrderParser(text);
    EXPECT_TRUE(GameConfig::LevelOrder().empty()) << text;
  }
  EXPECT_EQ(CountLog(LogType::Error, "cannot be decoded"), 4);

  // Fills in the built-in order because the parsed one is empty; an order that was parsed is kept.
  GameConfig::LevelOrderParse();
  ASSERT_EQ(GameConfig::LevelOrder().size(), 33u);
  EXPECT_EQ(GameConfig::LevelOrder().front(), Pa);
  EXPECT_THAT(GameConfig::EndMicroGameOrder(), Each(-1));
}

TEST_F(GameConfigTest, TheNextChallengePassesOverLockedAndMissingGamesAndEndsAtTheMenu) {
  using enum MiniGameTypes;
  for (const MiniGameTypes game : {DrawCircle, FindCenter, TapTap, Slice}) {
    Catalogue::Add({.type = game}, {});
  }
  GameDataClass& data = GameDataManager::GameData();
  data.SetRewardedGames("Fa");
  GameConfig::LevelOrderParser(R"("Ea","La","Lb","Ba","AJa","Aa","Fa","AAa")");

  // From FindCenter at La and Lb, Ba is not in the catalogue and AJa names no game, so DrawCircle
  // at Aa is next. After it Fa is locked, which leads to Slice. After Slice the search goes round
  // to the start, passes Ea and reaches La.
  const std::pair<MiniGameTypes, MiniGameTypes> cases[] = {
      {FindCenter, DrawCircle}, {DrawCircle, Slice}, {Slice, FindCenter}, {Dodge, FindCenter}};
  for (const auto& [current, next] : cases) EXPECT_EQ(GameConfig::GetNextChallenge(current), next) << ToString(current);

  // From the menu the search begins behind the saved level. Entry 2 is Lb, yet the answer is
  // DrawCircle and not FindCenter; entry 7 is the last, so the search goes round.
  data.SetCurrentLevel(2);
  EXPECT_EQ(GameConfig::GetNextChallenge(MainMenu), DrawCircle);
  data.SetCurrentLevel(7);
  EXPECT_EQ(GameConfig::GetNextChallenge(MainMenu), FindCenter);

  // Each game in the catalogue is locked now, so the search ends at the menu and logs one error.
  data.SetRewardedGames("Aa-La-Fa-AAa");
  EXPECT_EQ(GameConfig::GetNextChallenge(Slice), MainMenu);
  EXPECT_EQ(CountLog(LogType::Error, "no next challenge"), 1);
}

TEST_F(GameConfigTest, RemoteKeysApplyBeforeOtherListenersAndOnlyOnce) {
  bool soundSeenByStartUp = true;
  // Added before RCClientSetup, yet it must already see the remote value. The flag starts as true
  // so that a listener called too early is noticed.
  sdk::TembrixSDK::AddListener(sdk::events::kFetchingCompleted, [&] { soundSeenByStartUp = GameConfig::UseSound(); });
  RCClientSetup::OnInit();
  remote = {{"UseGameSound", false}, {"LevelOrder", R"("Aa")"}};
  CompleteFetch();
  EXPECT_FALSE(soundSeenByStartUp);

  remote = {{"UseGameSound", true}, {"LevelOrder", R"("Ba")"}};
  CompleteFetch();
  EXPECT_FALSE(GameConfig::UseSound());
  EXPECT_THAT(GameConfig::LevelOrder(), ElementsAre(Aa));
}

TEST_F(GameConfigTest, UnusableRemoteValuesLeaveTheDefaults) {
  remote = {{"RateUsShowInEachXCall", -5},
            {"ShowRateUsAfterLevel", 0},
            {"MenuOrder", ""},
            {"IncomingChallengeFirstTimeCount", 0},
            {"IncomingChallengeAfterFirstTimeCount", -3},
            {"KeyUsingGames", R"("F","AB")"},
            {"MGConfigs", R"("Nothing|a_1","Dodge|speed_3:broken:lives_2","Slice|cuts_4")"}};
  // The fetch completes before the setup exists, the other way round from the test above, so
  // OnInit has to pick up values that are already there.
  CompleteFetch();
  RCClientSetup::OnInit();

  EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 9999);
  EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 0);
  EXPECT_EQ(GameConfig::ButtonOrder(), GameOptions().buttonOrder);
  EXPECT_EQ(GameConfig::IncomingChallengePanelShowRateFirstTime(), 0) << "a rival from the first start is a choice";
  EXPECT_EQ(GameConfig::IncomingChallengePanelShowRateAfterFirstTime(), 1);
  EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys("AB"));
  EXPECT_FALSE(GameConfig::CanGameShowCollectableKeys("A"));
  // One error is for "Nothing", which is no game, and one for "broken", which has no value. Dodge
  // keeps the speed read before the broken part and loses the lives after it; Slice, in the next
  // entry, is still read.
  EXPECT_EQ(CountLog(LogType::Error, "Remote Config Parse Error in \""), 2);
  EXPECT_THAT(GameConfig::GetMiniGameConfig(MiniGameTypes::Dodge), testing::Pointee(MiniGameConfig{{"speed", "3"}}));
  EXPECT_THAT(GameConfig::GetMiniGameConfig(MiniGameTypes::Slice), testing::Pointee(MiniGameConfig{{"cuts", "4"}}));
}

TEST_F(GameConfigTest, RemoteLockedGamesStayLockedOnAStartWithoutThem) {
  remote = {{"REWARDED_GAMES", "Fa-"}};
  RCClientSetup::ApplySettingsOnApplicationStart();
  GameConfig::LevelOrderParse();

  // The remote values are not applied again after this, so the lock can only come from what the
  // first start saved.
  Restart();
  EXPECT_FALSE(GameDataManager::ReturnIfLevelPossible(MiniGameTypes::TapTap));
}

}  // namespace
}  // namespace zv
