/*
 * Follows keys from the balloon to their slots and on to the chest room, over several levels. A
 * tapped balloon gives its key after a short flight, an untapped one as the level closes. With
 * three keys the room opens and the count falls to zero, be it during a level, at its end or as a
 * later one starts. Tests boot with a chosen count, start a level and then wait for the room or
 * for the level's completion; handlers added during the boot count rooms and levels.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "game/framework/levels/LevelManager.h"
#include "game/framework/microgame/MicroGameSystemManager.h"
#include "game/framework/minigame/MiniGameSystemManager.h"
#include "game/microgames/chestroom/ChestroomScene.h"
#include "tests/game/microgames/RewardTest.h"

namespace zv {
namespace {

/// Levels of the circle, which show keys.
class KeyCollectionTest : public RewardTest {
 protected:
  static constexpr const char* kBalloon = "KeyBalloon/Element/Balloon";

  KeyCollectionTest() { options.remoteValuesJson = R"({"LevelOrder": "\"Aa\"", "KeyUsingGames": "\"A\""})"; }

  static MiniGameManager& Game() { return *MiniGameSystemManager::CurrentMiniGameManager; }
  static int Keys() { return GameDataManager::KeyCount(); }

  /// Boots with the chest room's openings counted.
  void Boot(int savedKeys = 0, std::function<void()> prepare = {}) {
    BootToMenu([this, prepare] {
      MicroGameSystemManager::MicroGameStarted->Add([this](MicroGameManager& started) {
        // The key system is a micro game as well, so only the chest room may be counted.
        if (started.MicroGameType == MicroGameTypes::Chestroom) ++roomsOpened;
      });
      LevelManager::LevelSessionStarted->Add([this] { ++levelsStarted; });
      LevelManager::LevelSessionCompleted->Add([this] { ++levelsCompleted; });
      if (prepare) prepare();
    });
    // Written after the boot, straight into the game data and without a limit, so a test can begin
    // with five keys.
    GameDataManager::GameData().SetCurrentKeyCount(savedKeys);
  }

  /// The first level; a completed one is followed by the next.
  void StartLevel() {
    LevelManager::Instance->LoadLevel(0, false);
    AwaitPlay();
  }

  void AwaitPlay() {
    // Needs a balloon to appear. A level that opens the room first, as with five saved keys, has
    // to be loaded without this helper.
    ASSERT_TRUE(StepUntil([this] { return Find(kBalloon) && Game().Object().IsActiveInScene(); }));
  }

  void TapBalloon() { Tap(ScreenPosition(Get(kBalloon))); }

  bool InRoom() const { return Find("LeaveButton") && IsPressable("LeaveButton"); }

  /// Does what ends the level, and waits for its completion.
  bool Completes(const std::function<void()>& end) {
    // Read before `end` runs, so that a completion raised during the call counts too.
    const int before = levelsCompleted;
    end();
    return StepUntil([this, before] { return levelsCompleted > before; });
  }

  void EndLevel() {
    ASSERT_TRUE(Completes([] { Game().FinishMiniGame(true, 0); }));
  }

  /// Nothing of a micro game is left over.
  void ExpectNoMicroGameLeft() const {
    EXPECT_TRUE(MicroGameSystemManager::Instance->OpenMicroGames().empty());
    // The list of open micro games may be empty while an object still stands in the scene, so both
    // are checked.
    EXPECT_FALSE(Scene::Root().GetInChildren<MicroGameManager>());
    EXPECT_FALSE(Find("KeySlots"));
  }

  /// Of each balloon's pop, as sent: an integer, or -1 for anything else.
  std::vector<int> DuringLevel() {
    std::vector<int> pops;
    for (const auto& pop : analytics.Take("GD_KeyBalloon_Pop")) {
      const sdk::Value& value = pop.At("DuringLevel");
      pops.push_back(value.Is<int>() ? value.As<int>() : -1);
    }
    return pops;
  }

  int roomsOpened = 0;
  int levelsStarted = 0;
  int levelsCompleted = 0;
};

TEST_F(KeyCollectionTest, ThreeLevelsOpenTheRoomOnceAlsoWhenTheThirdKeyComesAtTheClose) {
  Boot();
  StartLevel();
  TapBalloon();
  // A second tap on the same balloon must not give a second key. The key is still flying after 0.4
  // seconds and has landed after 0.7, when the count goes from 0 to 1.
  TapBalloon();
  StepSeconds(0.4);
  EXPECT_EQ(Keys(), 0) << "a key counts as it reaches its slot";
  StepSeconds(0.3);
  EXPECT_EQ(Keys(), 1);
  EndLevel();
  ExpectNoMicroGameLeft();

  // No level is loaded here, as the next one follows by itself. Its first slot shows the key kept
  // from the level before.
  AwaitPlay();
  EXPECT_TRUE(Get("KeySlots/Slot0/KeySlot/Key").IsActiveInScene());
  EXPECT_FALSE(Find("KeySlots/Slot1/KeySlot/Key"));
  EndLevel();
  EXPECT_EQ(Keys(), 2) << "a level not tapped pays its key as it closes";

  AwaitPlay();
  // EndLevel would not do here: the untapped key makes 2 + 1 = 3, the room opens, and the level
  // completes only once the room is left.
  Game().FinishMiniGame(true, 0);
  ASSERT_TRUE(StepUntil([this] { return InRoom(); }));
  EXPECT_EQ(Keys(), 0);
  EXPECT_FALSE(Find("KeySlots"));
  EXPECT_TRUE(Completes([this] { Press("LeaveButton"); })) << "the room held up the level's end";
  EXPECT_EQ(roomsOpened, 1);
  // The first balloon was tapped during play, the other two popped at the close.
  EXPECT_EQ(DuringLevel(), (std::vector{1, 0, 0}));
  ExpectNoMicroGameLeft();

  AwaitPlay();
  EXPECT_FALSE(Find("KeySlots/Slot0/KeySlot/Key"));
  EndLevel();
  EXPECT_EQ(Keys(), 1);
  EXPECT_EQ(roomsOpened, 1);
}

TEST_F(KeyCollectionTest, AThirdKeyFromTheGameOpensTheRoomAtOnceAndTheLevelGoesOnAfterIt) {
  Boot(2);
  StartLevel();
  // The game itself hands over the third key, with no balloon tapped. The room must open in the
  // middle of the level and switch the game off meanwhile.
  Game().InGameKeyCollected.Raise({700, 900, 0}, kNoRotation);
  ASSERT_TRUE(StepUntil([this] { return InRoom(); }));
  EXPECT_FALSE(Game().Object().IsActiveInScene());
  EXPECT_EQ(Keys(), 0);
  Press("LeaveButton");
  ASSERT_TRUE(StepUntil([] { return Game().Object().IsActiveInScene(); }));
  EXPECT_FALSE(Find(kBalloon)) << "the key system has done its work for this level";
  EndLevel();
  EXPECT_EQ(roomsOpened, 1);
  ExpectNoMicroGameLeft();
}

TEST_F(KeyCollectionTest, AKeyInFlightWhenTheLevelIsCutShortIsKeptAndOpensTheRoomLater) {
  Boot(2);
  StartLevel();
  TapBalloon();
  StepSeconds(0.2);
  // The restart comes 0.2 seconds into the flight, before the key has counted. It must still
  // arrive and make 2 + 1 = 3, yet without opening a room over the restarted level.
  LevelManager::Instance->RestartLevel();
  StepSeconds(1);
  EXPECT_EQ(Keys(), 3);
  EXPECT_EQ(roomsOpened, 0) << "not over a level that is going";
  EXPECT_FALSE(Find(kBalloon)) << "the restart keeps the key of this level";
  EndLevel();

  ASSERT_TRUE(StepUntil([this] { return InRoom(); })) << "the next level opens it";
  EXPECT_EQ(Keys(), 0);
  EXPECT_EQ(roomsOpened, 1);
}

// A save from before keys were counted with care may hold more than three.
TEST_F(KeyCollectionTest, TooManySavedKeysOpenTheRoomAsTheLevelStarts) {
  Boot(5);
  LevelManager::Instance->LoadLevel(0, false);
  ASSERT_TRUE(StepUntil([this] { return InRoom(); }));
  // The room takes the whole count, from 5 to 0, and not just three keys.
  EXPECT_EQ(Keys(), 0);
  Press("LeaveButton");
  ASSERT_TRUE(StepUntil([] { return Game().Object().IsActiveInScene(); }));
  EXPECT_EQ(CountLog(LogType::Exception, ""), 0);
}

TEST_F(KeyCollectionTest, ARoomThatFailsToLoadHoldsNothingUpAndOpensWhenItCan) {
  ExpectLog(LogType::Error, "Loading asset from reference was not succeded!");
  // With the room's asset withdrawn, the third key still counts but nothing can open, so the level
  // must play on and complete as usual.
  Boot(2, [] { Assets::Withdraw("microgames/Chestroom"); });
  StartLevel();
  TapBalloon();
  StepSeconds(1);
  EXPECT_EQ(Keys(), 3);
  // From here on the room can load again. The level under way still ends without it, and the three
  // keys wait for the next level.
  RegisterMicroGame(MicroGameTypes::Chestroom, chestroom::ChestroomScene());
  EndLevel();
  EXPECT_EQ(roomsOpened, 0);
  ExpectNoMicroGameLeft();
  ASSERT_TRUE(StepUntil([this] { return InRoom(); })) << "the next level opens it";
  EXPECT_EQ(Keys(), 0);
}

TEST_F(KeyCollectionTest, KeysPutInFrontOfTheLevelStillLetItStart) {
  // Must be set before Boot, which reads the fixture's options.
  options.remoteValuesJson = R"({"LevelOrder": "\"9Aa\"", "KeyUsingGames": "\"A\""})";
  Boot();
  // Taken after the boot, so that only a level started from here on satisfies the wait below.
  const int started = levelsStarted;
  StartLevel();
  EXPECT_TRUE(StepUntil([&] { return levelsStarted > started; })) << "play begins beside the balloon";
  // The key system is still open while the game plays, so play did not wait for it to close.
  EXPECT_EQ(MicroGameSystemManager::Instance->OpenMicroGames().size(), 1u);
  EndLevel();
  EXPECT_EQ(Keys(), 1);
}

}  // namespace
}  // namespace zv
