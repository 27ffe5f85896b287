/*
 * Runs the drawn review prompt once with a refusal and once with four stars, and checks that it
 * ends once, disappears and opens the store for the rating alone.
 */
#include <gmock/gmock.h>

#include "services/dialogs/DrawnReviewPrompt.h"
#include "tests/support/AppTest.h"

namespace zv::services {
namespace {

using ReviewPromptTest = AppTest;

TEST_F(ReviewPromptTest, EndsOnceEitherWayAndOnlyARatingOpensTheStore) {
  options.settingsJson = R"({"storeUrl": "https://store.invalid/zelvantra"})";
  Boot();
  // The prompt has to work while game time stands still.
  Time::SetScale(0);
  DrawnReviewPrompt prompt;
  for (const std::string answer : {"NotNowButton", "Star4"}) {
    int ends = 0;
    // Counts only ends without an error.
    prompt.LaunchFlow([&ends](const std::optional<std::string>& error) { ends += !error; });
    StepSeconds(0.5);
    EXPECT_EQ(ends, 0);
    Press(answer);
    StepSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Find("ReviewPrompt"));
    EXPECT_EQ(Platform().GetDevice().openedUrls.size(), answer == "Star4" ? 1u : 0u);
  }
}

}  // namespace
}  // namespace zv::services
