/*
 * Feeds hand-made SDL events to the translator and checks the finger numbers and positions that
 * come out. The translator keeps state between events, so each test uses its own.
 */
#include <SDL_events.h>
#include <gtest/gtest.h>

#include "platform/desktop/EventTranslator.h"

namespace zv::platform {
namespace {

// Pixel size first, then window size: two pixels for each window unit.
constexpr EventTranslator::Extent kHighDpi{1000, 2000, 500, 1000};

TEST(EventTranslator, TheMouseIsFingerZeroInPixelsFromTheBottomWhileItsButtonIsHeld) {
  EventTranslator translator;
  const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 125, .y = 250}};
  EXPECT_FALSE(translator.Translate(motion, kHighDpi));
  EXPECT_FALSE(translator.Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}}, kHighDpi));
  EXPECT_TRUE(translator.Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT}}, kHighDpi));

  const WindowEvent drag = translator.Translate(motion, kHighDpi).value();
  EXPECT_EQ(drag.finger, 0);
  EXPECT_EQ(drag.x, 250);
  // 250 units down are 500 pixels, and 2000 - 500 = 1500 from the bottom.
  EXPECT_EQ(drag.y, 1500);
}

TEST(EventTranslator, AFingerKeepsTheLowestNumberThatWasFree) {
  EventTranslator translator;
  const auto number = [&](Uint32 type, SDL_FingerID id) {
    return translator.Translate({.tfinger = {.type = type, .touchId = 1, .fingerId = id}}, kHighDpi).value().finger;
  };
  EXPECT_EQ(number(SDL_FINGERDOWN, 70), 0);
  EXPECT_EQ(number(SDL_FINGERDOWN, 71), 1);
  // The lifted finger still reports its number, which is free only afterwards. Finger 72 then
  // takes 0 while 71 keeps 1.
  EXPECT_EQ(number(SDL_FINGERUP, 70), 0);
  EXPECT_EQ(number(SDL_FINGERMOTION, 71), 1);
  EXPECT_EQ(number(SDL_FINGERDOWN, 72), 0);
}

}  // namespace
}  // namespace zv::platform
