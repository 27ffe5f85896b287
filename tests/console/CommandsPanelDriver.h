#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/commands/CommandRows.h"
#include "console/commands/InGameConsoleCommandsPanel.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/style/Key.h"
#include "tests/console/ConsoleTest.h"

namespace zv::console {

/// Works the commands panel with a finger, as a developer would: finds a command's block, scrolls to it, types into
/// its fields and presses its keys.
class CommandsPanelDriver : public ConsoleTest {
 protected:
  /// Switches from the logs to the commands, and waits until they are built.
  void OpenCommands() {
    HoldSwitch();
    HoldSwitch();
    ASSERT_TRUE(StepUntil([] { return View().CommandsPanel()->IsBuilt(); }));
  }

  /// The block of the command with this label.
  GameObject& Block(std::string_view label) {
    for (CommandRow* row : View().CommandsPanel()->Object().GetAllInChildren<CommandRow>()) {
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
      Move(from + Vec2(0, std::clamp(distance, -600.0f, 600.0f) * i / 6));
      Step();
    }
    StepSeconds(0.3);
    Up();
    StepSeconds(0.5);
  }

  /// Drags the list until the object lies in the middle of the view, or the list can go no further.
  void ScrollTo(const GameObject& object) {
    for (float left = Middle().y - ScreenPosition(object).y; std::abs(left) > 100;) {
      DragList(left);
      const float now = Middle().y - ScreenPosition(object).y;
      if (std::abs(now - left) < 1) return;
      left = now;
    }
  }

  void TapIn(GameObject& object) {
    ScrollTo(object);
    Tap(ScreenPosition(object));
  }

  Key& KeyIn(GameObject& block, std::string_view label, int which = 0) {
    for (Key* key : block.GetAllInChildren<Key>()) {
      if (key->Label() && key->Label()->GetText() == label && which-- == 0) return *key;
    }
    throw std::runtime_error("no key " + std::string(label));
  }

  void TypeInto(InputField& field, std::string_view text) {
    TapIn(field.Object());
    ASSERT_TRUE(field.IsEditing());
    for (size_t i = field.GetText().size(); i > 0; --i) PressKey(platform::EditKey::Backspace);
    Type(text);
    Step();
  }

  void SetProperty(std::string_view label, std::string_view text) {
    GameObject& block = Block(label);
    TypeInto(*block.GetInChildren<InputField>(), text);
    TapIn(KeyIn(block, "Call Setter").Object());
  }

  std::string Result(std::string_view label) {
    GameObject& block = Block(label);
    TapIn(KeyIn(block, "Call Getter").Object());
    for (const std::string& text : TextsIn(block)) {
      if (text.starts_with("get result: ")) return text.substr(12);
    }
    return "?";
  }
};

}  // namespace zv::console
