#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <sstream>

#include "platform/native/FolderLock.h"
#include "tools/harness/TemporaryFolder.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the real programs from a shell, in a folder of their own and with no display.
class ProgramsTest : public testing::Test {
 protected:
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
  const platform::FolderLock otherCopy(folder.Path() + "/taken");
  const struct {
    const char* command;
    int status;
    const char* advice;
  } cases[] = {
      {"zelvantra --fast", 2, "see zelvantra --help"},
      {"zelvantra --settings absent.json", 2, "does not exist"},
      {"zelvantra --settings broken.json", 1, "(not JSON at line 2); mend or remove"},
      {"zelvantra --settings list.json", 1, "not a JSON object"},
      {"zelvantra --data-dir taken", 1, "another copy is already running"},
      {"zelvantra --data-dir list.json/saves", 1, "choose another folder"},
      {"zelvantra", 1, "no display"},
      {"SDL_VIDEODRIVER=dummy zelvantra", 1, "no usable OpenGL"},
      {"zelvantra-drive --size 540", 2, "540x960"},
      {"zelvantra-drive --now tomorrow", 2, "2026-01-31T09:00:00Z"},
  };
  for (const auto& [command, status, advice] : cases) {
    EXPECT_EQ(Run(fmt::format("{} </dev/null", command)), status) << command;
    EXPECT_THAT(lines, ElementsAre(HasSubstr(advice))) << command;
  }
}

TEST_F(ProgramsTest, DriveAnswersEveryLineAndGoesOnAfterABadOne) {
  Write("preferences.json", R"({"Kept": 94.1})");
  Write("script", "step 3\nfly\nstep\nstep -1\ndown 0 x 5\nup 4\nstep 2\nprefs\nlog\nlog\nshot frame.png\n");
  ASSERT_EQ(Run("zelvantra-drive --data-dir . <script"), 0);

  ASSERT_EQ(lines.size(), 11u);
  const auto answer = [&](size_t index) { return nlohmann::json::parse(lines[index]); };
  for (size_t bad = 1; bad <= 5; ++bad) EXPECT_TRUE(answer(bad).contains("error")) << lines[bad];
  EXPECT_EQ(answer(6)["frame"], 5);
  EXPECT_EQ(answer(7)["prefs"]["Kept"], 94.1);
  EXPECT_EQ(lines[9], R"({"lines":[]})");
  EXPECT_TRUE(Read("frame.png").starts_with("\x89PNG"));
}

TEST_F(ProgramsTest, BenchmarkMeasuresEachSceneAndCountsWhatOutlivesTheSwaps) {
  ASSERT_EQ(Run("zelvantra-bench --brief --json"), 0);

  std::string text;
  for (const std::string& line : lines) text += line;
  const nlohmann::json report = nlohmann::json::parse(text);
  ASSERT_EQ(report["scenes"].size(), 2u) << text;
  EXPECT_EQ(report["scenes"][0]["name"], "Menu");
  EXPECT_NE(report["scenes"][1]["name"], "Menu");
  for (const nlohmann::json& scene : report["scenes"]) {
    EXPECT_GT(scene["frames"], 0) << scene;
    EXPECT_GT(scene["drawCalls"], 0) << scene;
    EXPECT_GE(scene["frameMsP99"], scene["cpuMsP99"]) << scene;
  }
  EXPECT_GT(report["firstFrameMs"], 0);
  EXPECT_GT(report["memoryMb"], 0);
  EXPECT_GT(report["swaps"], 1);
  EXPECT_GT(report["aliveAtFirstVisits"]["objects"], 0);
  EXPECT_EQ(report["aliveAtLastVisits"], report["aliveAtFirstVisits"]);
}

}  // namespace
}  // namespace zv
