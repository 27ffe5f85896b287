#include <filesystem>

#include "engine/storage/SaveFile.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

class SaveFileTest : public EngineTest {
 protected:
  SaveFileTest() {
    SaveFile::SavingChanged().Add([this](bool canSave) { changes.push_back(canSave); });
  }

  /// A folder in the way of the draft fails every save of that file, as a full disk does.
  void Block(const std::string& name) { std::filesystem::create_directories(DataPath(name + ".new/held")); }
  void Unblock(const std::string& name) { std::filesystem::remove_all(DataPath(name + ".new")); }
  void SaveAndWait(SaveFile& file, std::string bytes) {
    file.Save(std::move(bytes));
    StepSeconds(1.5);
    file.RetryIfDue();
    StepSeconds(0.5);
  }

  std::vector<bool> changes;
};

// What the player is told follows the saves as a whole: one file that fails is enough, and all must land again.
TEST_F(SaveFileTest, SavingIsSaidToFailWithTheFirstFileAndToWorkWhenTheLastOneLands) {
  SaveFile scores{"scores.json"};
  SaveFile trophies{"trophies.json"};
  Block("scores.json");
  Block("trophies.json");
  SaveAndWait(scores, "1");
  SaveAndWait(trophies, "1");
  SaveAndWait(scores, "2");
  EXPECT_EQ(changes, std::vector<bool>{false});
  EXPECT_FALSE(SaveFile::CanSave());

  Unblock("scores.json");
  SaveAndWait(scores, "3");
  EXPECT_EQ(changes, std::vector<bool>{false}) << "trophies.json is still not saved";
  trophies.Delete();
  EXPECT_EQ(changes, (std::vector<bool>{false, true})) << "a file that is gone keeps nothing from being saved";
  EXPECT_TRUE(SaveFile::CanSave());
  EXPECT_EQ(ReadData("scores.json"), "3");
}

}  // namespace
}  // namespace zv
