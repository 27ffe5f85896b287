/*
 * Tests the console's commands panel through simulated touches and typing, then checks both what
 * the panel shows and what reached the program. RegisterTestCommands binds one property for each
 * editor type, a field and two methods to the global `values`. The fixture boots the console with
 * them, opens the panel and offers helpers that find a command's block, scroll to a control and
 * work it. A test therefore changes a value through the panel and reads it back from `values`, or
 * the other way round.
 */
#include "console/commands/CommandRows.h"
#include "console/commands/InGameConsoleCommandsPanel.h"
#include "console/core/InGameConsoleConfig.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/style/Key.h"
#include "tests/console/ConsoleTest.h"

namespace zv::console {
ZV_NAMED_ENUM(Fruit, Apple, Pear, Plum);

namespace {

// One member for each kind of editor, plus a count and a text by which the test methods record
// that they were called and with what.
struct Values {
  bool flag = false;
  uint32_t u32 = 0;
  int32_t i32 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  std::string text;
  Fruit fruit = Fruit::Apple;
  float field = 0;
  int calls = 0;
  std::string lastCall;
};
// The registered commands read and write this object for as long as they exist, so it is reset in
// place and never moved.
Values values;

void Greet(std::string name, int times, bool loud, Fruit fruit) {
  ++values.calls;
  values.lastCall = fmt::format("{} {} {} {}", name, times, loud, ToString(fruit));
}
void Ping() { ++values.calls; }

// Captures only the pointer to the member, so getter and setter always act on the current content
// of `values`.
template <class T>
void AddProperty(const char* label, T Values::*member) {
  CommandRegistry::AddProperty<T>(
      label, "Editors", [member] { return values.*member; }, [member](T value) { values.*member = value; });
}

void RegisterTestCommands() {
  // The global outlives a single test; without this reset, one test's values and call counts would
  // show up in the next.
  values = {};
  AddProperty("Flag", &Values::flag);
  AddProperty("U32", &Values::u32);
  AddProperty("I32", &Values::i32);
  AddProperty("I64", &Values::i64);
  AddProperty("U64", &Values::u64);
  AddProperty("Float", &Values::f);
  AddProperty("Double", &Values::d);
  AddProperty("Text", &Values::text);
  AddProperty("Fruit", &Values::fruit);
  CommandRegistry::AddField("Field", "Editors", values.field);
  CommandRegistry::AddMethod("Greet", "Calls", &Greet, Arg<std::string>{"name", "you"}, Arg<int>{"times", 2},
                             Arg<bool>{"loud", true}, Arg<Fruit>{"fruit", Fruit::Pear});
  CommandRegistry::AddMethod("Ping", "Editors", &Ping);
}

class CommandsPanelTest : public ConsoleTest {
 protected:
  void SetUp() override {
    BootConsole(kAllowedId, {RegisterTestCommands});
    HoldSwitch();
    HoldSwitch();
    // The blocks are not all there as soon as the panel shows, so no test may look for one before
    // this.
    ASSERT_TRUE(StepUntil([] { return View().CommandsPanel()->IsBuilt(); }));
  }

  /// The block of the command with this label.
  GameObject& Block(std::string_view label) {
    for (CommandRow* row : View().CommandsPanel()->Object().GetAllInChildren<CommandRow>()) {
      // The " <" ends the label, so a longer label that merely begins with the same word does not
      // match.
      if (TextsIn(row->Object()).front().starts_with(std::string(label) + " <")) return row->Object();
    }
    throw std::runtime_error("no block " + std::string(label));
  }

  static ScrollView& List() { return View().CommandsPanel()->CommandItemsView(); }
  static Vec2 Middle() { return List().GetRect().ScreenBounds().Center(); }

  /// Drags the list with a finger from the middle of the view, wherever that falls, by up to 600 units, and holds the
  /// finger still before lifting it, so that the list stops where it was left.
  void DragList(float distance) {
    const Vec2 from = Middle();
    Down(from);
    Step();
    for (int i = 1; i <= 6; ++i) {
      // Each position is measured from the starting point, not from the last step. A distance of
      // 900 is cut to 600 and moves in steps of 100; -300 moves in steps of -50.
      Move(from + Vec2(0, std::clamp(distance, -600.0f, 600.0f) * i / 6));
      Step();
    }
    StepSeconds(0.3);
    Up();
    StepSeconds(0.5);
  }

  /// Drags the list until the object lies in the middle of the view, or the list can go no further.
  void ScrollTo(const GameObject& object) {
    // Within 100 units counts as the middle. A control 900 units away takes about two drags, one
    // of 600 and one of 300.
    for (float left = Middle().y - ScreenPosition(object).y; std::abs(left) > 100;) {
      DragList(left);
      const float now = Middle().y - ScreenPosition(object).y;
      // At the end of the list a drag changes nothing any more; without this return the loop would
      // never finish.
      if (std::abs(now - left) < 1) return;
      left = now;
    }
  }

  void TapIn(GameObject& object) {
    ScrollTo(object);
    // The position is read after the scrolling, which has moved the object.
    Tap(ScreenPosition(object));
  }

  Key& KeyIn(GameObject& block, std::string_view label, int which = 0) {
    for (Key* key : block.GetAllInChildren<Key>()) {
      // The decrement comes last in the condition, so `which` counts only keys with this label: 0
      // gives the first and 1 the second.
      if (key->Label() && key->Label()->GetText() == label && which-- == 0) return *key;
    }
    throw std::runtime_error("no key " + std::string(label));
  }

  void TypeInto(InputField& field, std::string_view text) {
    TapIn(field.Object());
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(field.IsEditing());
    // Removes the old text, so that what is typed replaces it instead of adding to it.
    for (size_t i = field.GetText().size(); i > 0; --i) PressKey(platform::EditKey::Backspace);
    Type(text);
    Step();
  }

  // For properties edited as text only. Flag and Fruit have a toggle and a dropdown instead of an
  // input field, so their test works those directly.
  void SetProperty(std::string_view label, std::string_view text) {
    GameObject& block = Block(label);
    TypeInto(*block.GetInChildren<InputField>(), text);
    TapIn(KeyIn(block, "Call Setter").Object());
  }

  std::string Result(std::string_view label) {
    GameObject& block = Block(label);
    TapIn(KeyIn(block, "Call Getter").Object());
    for (const std::string& text : TextsIn(block)) {
      // The prefix is 12 characters long, so "get result: -12" gives "-12". If no result is shown,
      // the "?" below makes the comparison fail with a readable value.
      if (text.starts_with("get result: ")) return text.substr(12);
    }
    return "?";
  }
};

TEST_F(CommandsPanelTest, GroupsListMethodsBeforePropertiesAndTintsAlternateAcrossGroups) {
  const auto& groups = View().CommandsPanel()->Commands();
  // The test's commands register before the console's own.
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].first, "Calls");
  EXPECT_EQ(groups[1].first, "Editors");
  EXPECT_EQ(groups[2].first, "In Game Console");
  // Nine properties, the field and Ping. Ping is registered last and yet comes first, because
  // methods go before properties.
  ASSERT_EQ(groups[1].second.size(), 11u);
  EXPECT_EQ(groups[1].second.front()->label, "Ping");
  EXPECT_EQ(groups[1].second.back()->label, "Field");
  ASSERT_EQ(groups[2].second.size(), 3u);
  EXPECT_EQ(groups[2].second[2]->kind, ConsoleCommand::Kind::Property);
  // Greet is the only row of its group and Ping the first of the next. Were the tint counted
  // afresh in each group, both would have the even colour.
  EXPECT_EQ(Block("Greet").Get<Image>()->GetColor(), InGameConsoleCommandsPanel::_containerEvenBGColor);
  EXPECT_EQ(Block("Ping").Get<Image>()->GetColor(), InGameConsoleCommandsPanel::_containerOddBGColor);
}

TEST_F(CommandsPanelTest, EveryEditorTypeSetsAndGetsItsProperty) {
  // The numbers are chosen to need their type: 4000000000 is too large for int32_t, -9000000000
  // needs 64 bits, and 18000000000000000000 fits only uint64_t.
  SetProperty("U32", "4000000000");
  SetProperty("I32", "-12");
  SetProperty("I64", "-9000000000");
  SetProperty("U64", "18000000000000000000");
  SetProperty("Float", "2.5");
  SetProperty("Double", "-0.125");
  SetProperty("Text", "hello");
  EXPECT_EQ(values.u32, 4000000000u);
  EXPECT_EQ(values.i32, -12);
  EXPECT_EQ(values.i64, -9000000000);
  EXPECT_EQ(values.u64, 18000000000000000000u);
  // 2.5 and -0.125 are exact in binary, so plain equality will do.
  EXPECT_EQ(values.f, 2.5f);
  EXPECT_EQ(values.d, -0.125);
  EXPECT_EQ(values.text, "hello");
  EXPECT_EQ(Result("I32"), "-12");
  EXPECT_EQ(Result("Double"), "-0.125");
  EXPECT_EQ(Result("Text"), "hello");

  GameObject& flag = Block("Flag");
  // The toggle's label is its state, so the key is found as "False" and reads "True" after the
  // tap.
  TapIn(KeyIn(flag, "False").Object());
  TapIn(KeyIn(flag, "Call Setter").Object());
  EXPECT_TRUE(values.flag);
  EXPECT_EQ(Result("Flag"), "True");

  GameObject& fruit = Block("Fruit");
  Dropdown& dropdown = *fruit.GetInChildren<Dropdown>();
  TapIn(dropdown.Object());
  ASSERT_TRUE(dropdown.IsOpen());
  StepSeconds(Button::kAppearTime);
  // Items count from 0, so this is the third fruit, Plum.
  Tap(ScreenPosition(Get("Item2")));
  EXPECT_FALSE(dropdown.IsOpen());
  TapIn(KeyIn(fruit, "Call Setter").Object());
  EXPECT_EQ(values.fruit, Fruit::Plum);
  EXPECT_EQ(Result("Fruit"), "Plum");
}

TEST_F(CommandsPanelTest, TheFilterKeepsLettersOutAndBadNumbersAreRefusedWithAReason) {
  GameObject& block = Block("I32");
  InputField& field = *block.GetInChildren<InputField>();
  // The letter is dropped, and so is a minus that is not at the start: "1a-2" leaves "12", while
  // "-12" can be typed in full.
  TypeInto(field, "1a-2");
  EXPECT_EQ(field.GetText(), "12");
  // Typing nothing still deletes the old text, which leaves the field empty for the setter to
  // refuse.
  TypeInto(field, "");
  TapIn(KeyIn(block, "Call Setter").Object());
  EXPECT_EQ(block.Get<CommandRow>()->Problem(), "value: Empty: type a whole number");
  ExpectLog(LogType::Warning, "I32: value: Empty");

  GameObject& u32 = Block("U32");
  // The minus gets through the filter even for an unsigned type. The refusal comes only when the
  // setter is called, and the property keeps its 0.
  TypeInto(*u32.GetInChildren<InputField>(), "-3");
  TapIn(KeyIn(u32, "Call Setter").Object());
  EXPECT_EQ(u32.Get<CommandRow>()->Problem(), "value: \"-3\" is not a whole number from 0 up");
  EXPECT_EQ(values.u32, 0u);
  // A typing slip is no exception: the log goes on.
  EXPECT_TRUE(InGameConsole::IsCapturing());

  TypeInto(*u32.GetInChildren<InputField>(), "7");
  TapIn(KeyIn(u32, "Call Setter").Object());
  // A call that succeeds also clears the message of the failed one before it.
  EXPECT_EQ(u32.Get<CommandRow>()->Problem(), "");
  EXPECT_EQ(values.u32, 7u);
}

TEST_F(CommandsPanelTest, AFieldTakesACommaAndAMethodParameterDoesNot) {
  GameObject& field = Block("Field");
  // The comma is read as a decimal separator, so this sets 2.5.
  TypeInto(*field.GetInChildren<InputField>(), "2,5");
  TapIn(KeyIn(field, "Set").Object());
  EXPECT_EQ(values.field, 2.5f);
  // Changed behind the panel's back, so the 4 can reach the editor only through Fetch.
  values.field = 4;
  TapIn(KeyIn(field, "Fetch").Object());
  EXPECT_EQ(field.GetInChildren<InputField>()->GetText(), "4");
}

TEST_F(CommandsPanelTest, CallPassesEachParameterFromItsEditorStartingAtTheDefaults) {
  GameObject& greet = Block("Greet");
  EXPECT_EQ(greet.GetInChildren<InputField>()->GetText(), "you");
  TapIn(KeyIn(greet, "Call").Object());
  EXPECT_EQ(values.lastCall, "you 2 true Pear");
  // Only name and times are edited as text, so index 1 is times.
  TypeInto(*greet.GetAllInChildren<InputField>()[1], "5");
  // The default for loud is true; one tap on the key turns it to false.
  TapIn(KeyIn(greet, "True").Object());
  TapIn(KeyIn(greet, "Call").Object());
  EXPECT_EQ(values.lastCall, "you 5 false Pear");
  TapIn(KeyIn(Block("Ping"), "Call").Object());
  // Two calls of Greet and one of Ping.
  EXPECT_EQ(values.calls, 3);
}

TEST_F(CommandsPanelTest, TheConsolesOwnSettingsWork) {
  GameObject& count = Block("Set Buffered Log Count");
  TypeInto(*count.GetInChildren<InputField>(), "5");
  TapIn(KeyIn(count, "Call").Object());
  // Ten lines into a buffer limited to five must leave exactly five.
  for (int i = 0; i < 10; ++i) Log::Info("more {}", i);
  EXPECT_EQ(InGameConsole::LogCount(), 5);
  EXPECT_EQ(Result("Stop Tracking After An Exception"), "True");
}

TEST_F(CommandsPanelTest, ADragThatStartsOnAControlScrollsTheListAndPressesNothing) {
  GameObject& greet = Block("Greet");
  InputField& name = *greet.GetInChildren<InputField>();
  Dropdown& fruit = *greet.GetInChildren<Dropdown>();
  const std::pair<const char*, GameObject*> controls[] = {
      {"call", &KeyIn(greet, "Call").Object()},
      {"toggle", &KeyIn(greet, "True").Object()},
      {"text field", &name.Object()},
      {"dropdown", &fruit.Object()},
  };
  for (const auto& [what, control] : controls) {
    SCOPED_TRACE(what);
    ScrollTo(*control);
    const Vec2 start = ScreenPosition(*control);
    const float offset = List().Offset();
    // The finger goes down on the control and travels 300 units. The check asks for just over 200,
    // which leaves room for the part of the way that passes before the drag is recognised.
    Drag({start, start + Vec2(0, 30), start + Vec2(0, 150), start + Vec2(0, 300)});
    EXPECT_GT(List().Offset(), offset + 200);
    EXPECT_FALSE(name.IsEditing());
    EXPECT_FALSE(fruit.IsOpen());
  }
  TapIn(KeyIn(greet, "Call").Object());
  // Exactly one call, from the tap just above, proves that none of the drags pressed Call. The
  // unchanged "true" in the text below proves the same for the toggle.
  EXPECT_EQ(values.calls, 1);
  EXPECT_EQ(values.lastCall, "you 2 true Pear");

  // A finger that wobbles less than the slop still taps.
  const Vec2 call = ScreenPosition(KeyIn(greet, "Call").Object());
  const float offset = List().Offset();
  // The finger strays at most about 18 units from its start, so the list must not move at all and
  // the key must count a second press.
  Drag({call, call + Vec2(8, 12), call + Vec2(-4, 18)});
  EXPECT_EQ(List().Offset(), offset);
  EXPECT_EQ(values.calls, 2);
}

}  // namespace
}  // namespace zv::console
