#include <tuple>

#include "engine/text/Markup.h"
#include "engine/text/Paragraph.h"
#include "engine/text/TextBlock.h"
#include "tests/support/AppTest.h"

namespace zv {
namespace {

using TextBlockTest = EngineTest;

Vec2 Measure(std::string text, TextStyle style = {.size = 100}, float width = 0) {
  return TextBlock(std::move(text), style).PreferredSize(width);
}

TEST_F(TextBlockTest, BreaksLines) {
  const struct {
    const char* text;
    float width;
    int lines;
  } cases[] = {
      {"", 500, 0},
      {"Draw a circle", 2000, 1},
      {"Draw a circle", 450, 2},
      {"Draw\n\ncircle", 2000, 3},
      {"WWWWWW", 250, 3},
      {"画一个圆", 250, 2},
      {"abc", 1, 3},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Measure(c.text, {.size = 100}, c.width).y, c.lines * 125) << c.text;
}

TEST_F(TextBlockTest, ShrinksOnlyWhatWouldOverflow) {
  TextBlock block("Unbelievable", {.size = 100});
  const Vec2 natural = block.PreferredSize(0);
  EXPECT_EQ(block.FittedSize(natural), 100);
  EXPECT_NEAR(block.FittedSize({natural.x * 0.7f, 1000}), 67, 3);
  EXPECT_NEAR(block.FittedSize({natural.x, 50}), 48, 2);
  block.style.shrinksToFit = false;
  EXPECT_EQ(block.FittedSize({natural.x, 50}), 100);
}

TEST_F(TextBlockTest, ItsInkLiesWhereItsAlignmentPutsItAndShrinksWithIt) {
  const Bounds2D box{{0, 0}, {1000, 400}};
  const float width = Measure("Draw").x;
  const struct {
    Align align;
    Vec2 min;
  } cases[] = {
      {Align::TopLeft, {0, 300}}, {Align::Center, {(1000 - width) / 2, 150}}, {Align::BottomRight, {1000 - width, 0}}};
  for (const auto& c : cases) {
    const Bounds2D ink = TextBlock("Draw", {.size = 100, .align = c.align}).InkBounds(box);
    EXPECT_NEAR(ink.min.x, c.min.x, 0.01f) << static_cast<int>(c.align);
    EXPECT_NEAR(ink.min.y, c.min.y, 0.01f) << static_cast<int>(c.align);
    EXPECT_NEAR(ink.Size().x, width, 0.01f);
    EXPECT_FLOAT_EQ(ink.Size().y, 100);
  }
  // Two lines of ink are one line's spacing and one em high; a box too narrow for the word shrinks the ink with it.
  EXPECT_FLOAT_EQ(TextBlock("Draw\ncircle", {.size = 100}).InkBounds(box).Size().y, 225);
  const Bounds2D narrow{{0, 0}, {width / 2, 400}};
  EXPECT_LE(TextBlock("Draw", {.size = 100}).InkBounds(narrow).Size().x, width / 2);
}

TEST_F(TextBlockTest, AKeptMeasureFollowsEachChange) {
  TextBlock block("Draw", {.size = 100});
  EXPECT_EQ(block.PreferredSize(0), Measure("Draw"));
  block.SetText("Draw a circle");
  EXPECT_EQ(block.PreferredSize(0), Measure("Draw a circle"));
  EXPECT_EQ(block.PreferredSize(450), Measure("Draw a circle", {.size = 100}, 450));
  block.style.size = 50;
  const Vec2 wrapped = Measure("Draw a circle", {.size = 50}, 250);
  EXPECT_EQ(block.PreferredSize(250), wrapped);
  block.style.lineSpacing = 2;
  EXPECT_GT(block.PreferredSize(250).y, wrapped.y);
  EXPECT_EQ(block.PreferredSize(250), Measure("Draw a circle", {.size = 50, .lineSpacing = 2}, 250));
}

TEST_F(TextBlockTest, FixedDigitsKeepAScoreStill) {
  EXPECT_LT(Measure("11.1%").x, Measure("80.4%").x);
  const TextStyle fixed{.size = 100, .hasFixedDigits = true};
  EXPECT_FLOAT_EQ(Measure("11.1%", fixed).x, Measure("80.4%", fixed).x);
  // Still one number: the slots leave no gap much wider than the font's own spacing.
  EXPECT_LT(Measure("2.53sec", fixed).x, 1.06f * Measure("2.53sec").x);
  // They are not kerned, which other text of the same script is.
  EXPECT_LT(Measure("AV").x, Measure("AV", fixed).x);
}

TEST_F(TextBlockTest, AnIconIsOneEmWideAndAWrongNameIsReported) {
  const TextStyle icon{.size = 100, .typeface = Typeface::Icons};
  for (const char* name : {"home", "emoji_events", "looks_3"}) EXPECT_FLOAT_EQ(Measure(name, icon).x, 100) << name;
  ExpectLog(LogType::Error, "no icon named \"homely\"");
  EXPECT_EQ(Measure("homely", icon).x, 0);
}

TEST_F(TextBlockTest, AParagraphShapedAgainOwesNothingToTheTextsBefore) {
  const struct {
    const char* text;
    TextStyle style;
  } texts[] = {
      {"<color=red>AV</color> <link=\"a\">Tofu</link>", {}},
      {"画一个圆 AV", {}},
      {"home", {.typeface = Typeface::Icons}},
      {"AV 10.05sec", {.hasFixedDigits = true}},
      {"AV 10.07sec", {.hasFixedDigits = true, .readsTags = false}},
      {"", {}},
  };
  const auto glyphsOf = [](const Paragraph& paragraph) {
    std::vector<std::tuple<Font*, uint32_t, char32_t, Vec2, float, std::optional<Color>, int>> glyphs;
    for (const Paragraph::Glyph& g : paragraph.Glyphs())
      glyphs.emplace_back(g.font, g.id, g.letter, g.offset, g.advance, g.color, g.link);
    return glyphs;
  };
  // Each shaped right after itself, and then in turn, after each of the others.
  std::vector<Paragraph> alone(std::size(texts));
  for (size_t i = 0; i < std::size(texts); ++i) {
    for (int time = 0; time < 2; ++time) alone[i].Shape(texts[i].text, texts[i].style);
  }
  Paragraph kept;
  for (size_t step = 0; step < 2 * std::size(texts); ++step) {
    const size_t i = step * 5 % std::size(texts);
    kept.Shape(texts[i].text, texts[i].style);
    EXPECT_EQ(glyphsOf(kept), glyphsOf(alone[i])) << texts[i].text << ", step " << step;
    EXPECT_EQ(kept.Links(), alone[i].Links()) << texts[i].text;
  }
}

TEST(MarkupTest, TakesOutOnlyWellFormedTags) {
  const Letters nested = ReadLetters("<color=red>a<color=#00FF0080>b</color>c</color>d", true);
  EXPECT_EQ(nested.codes, U"abcd");
  const std::vector<std::optional<Color>> colors{Color::Hex(0xFF0000), Color::Hex(0x00FF00, 128 / 255.0f),
                                                 Color::Hex(0xFF0000), std::nullopt};
  EXPECT_EQ(nested.colors, colors);
  EXPECT_EQ(ReadLetters("1<2 </color><color=#zzzzzz><color=", true).codes, U"1<2 </color><color=#zzzzzz><color=");
  EXPECT_EQ(ReadLetters("<color=red>", false).codes, U"<color=red>");
  EXPECT_EQ(ReadLetters("é\xFF"
                        "a\xE2\x82",
                        true)
                .codes,
            U"é\uFFFDa\uFFFD");
}

}  // namespace
}  // namespace zv
