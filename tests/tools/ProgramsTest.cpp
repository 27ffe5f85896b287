/*
 * Tests the built programs from outside, through their command lines, exit statuses, output and
 * files. Each test writes its input into a temporary folder, runs a shell command there and
 * examines the lines it printed. The drive program reads a script from standard input and answers
 * each command with one line, so a test finds an answer by the position of its command, counted
 * from zero.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include <sstream>

#include "platform/native/FolderLock.h"
#include "tools/harness/TemporaryFolder.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Runs the real programs from a shell, in a folder of their own and with no display.
class ProgramsTest : public testing::Test {
 protected:
  // Returns the exit status, or -1 if the shell itself was ended by a signal, and replaces `lines`
  // with what this run printed. The redirection is pasted after the command's text, so a compound
  // command needs braces around it, or just its last part is captured. HOME is the test's folder,
  // which keeps files placed under it away from the user's own.
  int Run(const std::string& command) {
    const int status = std::system(
        fmt::format("cd '{}' && export HOME=$PWD PATH='{}':$PATH && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER "
                    "XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME && {} >output 2>&1",
                    folder.Path(), PROGRAMS_FOLDER, command)
            .c_str());
    lines.clear();
    std::istringstream output(Read("output"));
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Read(const std::string& name) { return platform::ReadWholeFile(folder.Path() + "/" + name).value(); }
  void Write(const std::string& name, const char* text) { platform::WriteWholeFile(folder.Path() + "/" + name, text); }

  TemporaryFolder folder;
  std::vector<std::string> lines;
};

TEST_F(ProgramsTest, BadInputGivesOneLineThatSaysWhatToDo) {
  Write("broken.json", "{\n\"ads\": none}");
  Write("list.json", "[]");
  Write("empty.json", "");
  // Held by the test process until the test ends, so both programs find the folder in use. It
  // comes before the write below, as nothing else here creates the folder.
  const platform::FolderLock otherCopy(folder.Path() + "/taken");
  Write("taken/preferences.json", R"({"Kept": 1})");
  std::filesystem::create_symlink("gone", folder.Path() + "/dangling");
  // Reading /dev/zero never ends, and opening a pipe that has no writer blocks, so a program that
  // did not check the kind of file first would hang here.
  std::filesystem::create_symlink("/dev/zero", folder.Path() + "/zero.json");
  ASSERT_EQ(mkfifo((folder.Path() + "/pipe.json").c_str(), 0600), 0);
  // Status 2 answers a command line that cannot be used, and 1 a program that cannot start where
  // it is. Unusable settings leave the drive program at 0, because it goes on without them.
  const struct {
    const char* command;
    int status;
    const char* advice;
  } cases[] = {
      {"zelvantra --fast", 2, "see zelvantra --help"},
      {"zelvantra --settings absent.json", 2, "does not exist"},
      {"zelvantra-drive --settings broken.json", 0, "(not JSON at line 2); playing without them"},
      {"zelvantra-drive --settings list.json --data-dir played", 0, "(not a JSON object); playing without them"},
      {"zelvantra-drive --settings empty.json", 0, "(not JSON at line 1); playing without them"},
      {"zelvantra --data-dir taken", 1, "another copy is already running"},
      {"zelvantra-drive --data-dir taken", 1, "another copy is already running"},
      {"zelvantra --data-dir list.json/saves", 1, "choose another folder"},
      {"zelvantra --data-dir dangling", 1, "(it is a link to gone, which does not exist)"},
      {"zelvantra-drive --settings zero.json", 0, "zero.json is not a regular file); playing without them"},
      {"zelvantra-drive --settings pipe.json", 0, "pipe.json is not a regular file); playing without them"},
      {"zelvantra", 1, "no display"},
      {"SDL_VIDEODRIVER=dummy zelvantra", 1, "no usable OpenGL"},
      {"zelvantra-drive --size 540", 2, "540x960"},
      {"zelvantra-drive --now tomorrow", 2, "2026-01-31T09:00:00Z"},
  };
  for (const auto& [command, status, advice] : cases) {
    // The empty input ends a drive run at once. ElementsAre with a single matcher also demands
    // that exactly one line was printed.
    EXPECT_EQ(Run(fmt::format("{} </dev/null", command)), status) << command;
    EXPECT_THAT(lines, ElementsAre(HasSubstr(advice))) << command;
  }
  // The copies that were refused must not have touched the save of the one that holds the lock.
  EXPECT_EQ(Read("taken/preferences.json"), R"({"Kept": 1})");
  EXPECT_THAT(Read("played/zelvantra.log"), HasSubstr("cannot use the settings in list.json"));
}

TEST_F(ProgramsTest, DriveAnswersEveryLineAndGoesOnAfterABadOne) {
  Write("preferences.json", R"({"Kept": 94.1})");
  Write("script", "step 3\nfly\nstep\nstep -1\ndown 0 x 5\nup 4\nstep 2\nprefs\nlog\nlog\nshot frame.png\n");
  ASSERT_EQ(Run("zelvantra-drive --data-dir . <script"), 0);

  ASSERT_EQ(lines.size(), 11u);
  const auto answer = [&](size_t index) { return nlohmann::json::parse(lines[index]); };
  // Answers 1 to 5 belong to "fly", "step", "step -1", "down 0 x 5" and "up 4". None of them may
  // advance the game, so the frame after "step 3" and "step 2" is 5.
  for (size_t bad = 1; bad <= 5; ++bad) EXPECT_TRUE(answer(bad).contains("error")) << lines[bad];
  EXPECT_EQ(answer(6)["frame"], 5);
  EXPECT_EQ(answer(7)["prefs"]["Kept"], 94.1);
  // The second "log" in a row is empty, since each one gives just the lines added since the last.
  EXPECT_EQ(lines[9], R"({"lines":[]})");
  EXPECT_TRUE(Read("frame.png").starts_with("\x89PNG"));
}

TEST_F(ProgramsTest, ASeedAndTheSameTouchesReplayARunExactly) {
  // A game that places its figures at random, and taps that mark some of them.
  const auto script = [](int tapX) {
    return fmt::format(
        "step 30\npress ContinueButton\nopen FindCenter\nstep 90\ndown 0 {} 1100\nstep 2\nup 0\nstep 30\n"
        "down 0 300 700\nmove 0 320 720\nstep 2\nup 0\nstep 30\ndown 1 800 1300\nstep 2\nup 1\nstep 300\n"
        "tree\nprefs\nevents\nlog\nstats\nshot frame.png\n",
        tapX);
  };
  const auto play = [&](int seed, int tapX) {
    Write("script", script(tapX).c_str());
    EXPECT_EQ(Run(fmt::format("zelvantra-drive --seed {} <script", seed)), 0);
    return std::pair(lines, Read("frame.png"));
  };
  // Lines and picture are compared together for the same seed and touches. The two runs that must
  // differ are each compared on one half: the picture for a new seed, the answers for a new touch.
  const auto first = play(7, 540);
  ASSERT_EQ(first.first.size(), 23u);
  EXPECT_EQ(play(7, 540), first);
  EXPECT_NE(play(8, 540).second, first.second) << "another seed lays the figures out elsewhere";
  EXPECT_NE(play(7, 620).first, first.first) << "another touch marks another point";
}

TEST_F(ProgramsTest, DriveRunsOneGameAloneInPlaceOfTheMenu) {
  Write("script", "game DrawCircle\nstep 60\npress ContinueButton\nstep 120\ngame Nonsense\ngame TapOnTime\ntree\n");
  ASSERT_EQ(Run("zelvantra-drive --data-dir . <script"), 0);

  ASSERT_EQ(lines.size(), 7u);
  const auto answer = [&](size_t index) { return nlohmann::json::parse(lines[index]); };
  // The first command asks for a game before any frame has been stepped. The same command is
  // accepted further down, once the game has been stepped and ContinueButton pressed.
  EXPECT_EQ(answer(0)["error"], "no game is running");
  EXPECT_THAT(answer(4)["error"].get<std::string>(), HasSubstr("not the name of a game"));
  bool runsAlone = false;
  bool showsTheMenu = false;
  const nlohmann::json tree = answer(6);
  for (const auto& object : tree["objects"]) {
    const std::string path = object["path"];
    runsAlone |= path.starts_with("Manipulator/TapOnTime");
    showsTheMenu |= path.ends_with("PlayButton");
  }
  EXPECT_TRUE(runsAlone);
  EXPECT_FALSE(showsTheMenu);
}

TEST_F(ProgramsTest, AGameKilledAtAnyMomentKeepsSavesThatItCanRead) {
  std::string playing = "step 60\npress ContinueButton\n";
  for (const char* game : {"TapOnTime", "FindCenter", "DrawCircle", "PopTileReflex"}) {
    playing += fmt::format(
        "open {}\nautoplay careless\npress MenuButton\nstep 120\npress CloseAdButton\npause\nresume\n", game);
  }
  // Doubling three times gives eight copies, or 32 openings of a game, so that there is still play
  // left to interrupt when a kill comes late.
  for (int round = 0; round < 3; ++round) playing += playing;
  Write("playing", playing.c_str());
  Write("looking", "step 30\nlog\n");
  // Real time, so that the kills fall at varied moments of reading, playing and saving.
  for (int kill = 0; kill < 12; ++kill) {
    // From 0.05 s for the first kill to 0.05 + 0.12 * 11 = 1.37 s for the last.
    const double seconds = 0.05 + 0.12 * kill;
    // Waits for the killed copy, so that its lock is gone before the next one starts.
    Run(fmt::format("{{ zelvantra-drive --data-dir saves --seed {} <playing & sleep {}; kill -KILL $!; wait $!; }}",
                    kill, seconds));
    ASSERT_EQ(Run("zelvantra-drive --data-dir saves <looking"), 0) << testing::PrintToString(lines);
    // The second answer is that of "log", where a copy started on the same folder would report a
    // save that it could not read.
    EXPECT_THAT(lines[1], Not(HasSubstr("Could not read"))) << fmt::format("killed after {:.2f} s", seconds);
  }
  // Without this the loop could pass with no save ever written, as there would be nothing to fail
  // to read.
  for (const char* save : {"preferences.json", "playerData.bin", "playtime2.dat"}) {
    EXPECT_TRUE(platform::ReadWholeFile(folder.Path() + "/saves/" + save)) << save;
  }
}

TEST_F(ProgramsTest, BenchmarkMeasuresEachSceneAndCountsWhatOutlivesTheSwaps) {
  ASSERT_EQ(Run("zelvantra-bench --brief --json --game FlipPancake"), 0);

  // The report may be spread over several lines, so they are joined before parsing.
  std::string text;
  for (const std::string& line : lines) text += line;
  const nlohmann::json report = nlohmann::json::parse(text);
  ASSERT_EQ(report["scenes"].size(), 2u) << text;
  EXPECT_EQ(report["scenes"][0]["name"], "Menu");
  EXPECT_EQ(report["scenes"][1]["name"], "FlipPancake");
  for (const nlohmann::json& scene : report["scenes"]) {
    EXPECT_GT(scene["frames"], 0) << scene;
    EXPECT_GT(scene["drawCalls"], 0) << scene;
    EXPECT_GT(scene["vertices"], 0) << scene;
    EXPECT_GT(scene["deviceMsP99"], 0) << scene;
    // A whole frame includes its processor time, so it cannot be the shorter of the two.
    EXPECT_GE(scene["frameMsP99"], scene["cpuMsP99"]) << scene;
  }
  EXPECT_GT(report["firstFrameMs"], 0);
  EXPECT_GT(report["memoryMb"], 0);
  EXPECT_GT(report["swaps"], 1);
  EXPECT_GT(report["aliveAtFirstVisits"]["objects"], 0);
  // More objects at the last visits than at the first would mean that swapping scenes leaves some
  // behind. The check on the swaps above makes sure that there were visits to compare.
  EXPECT_EQ(report["aliveAtLastVisits"], report["aliveAtFirstVisits"]);

  EXPECT_NE(Run("zelvantra-bench --brief --game Hopscotch"), 0);
  EXPECT_THAT(lines.back(), HasSubstr("no game called Hopscotch"));
}

}  // namespace
}  // namespace zv
