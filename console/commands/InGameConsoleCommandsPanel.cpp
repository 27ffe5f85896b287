#include "console/commands/InGameConsoleCommandsPanel.h"

#include "console/commands/CommandRows.h"
#include "console/commands/ConsoleWidgets.h"
#include "console/core/InGameConsole.h"
#include "console/view/OnEnableCallback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace zv::console {
namespace {

constexpr Color kPanelColor{0, 0, 0, 0.87f};
constexpr float kTopPadding = 0.075f;  ///< Of the view's height: room for the switching corner.

AppLocal<Ref<InGameConsoleCommandsPanel>> panelInstance;

std::string KindMark(ConsoleCommand::Kind kind) {
  constexpr const char* kMarks[] = {"[METHOD]", "[PROPERTY]", "[FIELD]"};
  return fmt::format(" <color=#A9B1D6>{}</color>", kMarks[static_cast<int>(kind)]);
}

}  // namespace

InGameConsoleCommandsPanel& InGameConsoleCommandsPanel::InitializePanel(GameObject& parent) {
  if (InGameConsoleCommandsPanel* existing = panelInstance->Get()) return *existing;
  GameObject& object = ui::Node(parent, "~CommandsPanel", Place::Between({0, 0.1f}, {1, 1}));
  InGameConsoleCommandsPanel& panel = object.Add<InGameConsoleCommandsPanel>();
  *panelInstance = &panel;
  object.Add<Image>(kPanelColor).SetBlocksTouches();

  GameObject& view = ui::Node(object, "~CommandItemsScrollRect");
  panel._scrollCommandItemsField = &view.Add<ScrollView>();
  GameObject& content = panel._scrollCommandItemsField->Content();
  content.SetName("~CommandItemsScrollRectContent");
  content.Add<Image>(Color{0, 0, 0, 0});
  Column& column = content.Add<Column>(ConsoleWidgets::kSpacing);
  column
      .SetPadding({ConsoleWidgets::kSpacing, ConsoleWidgets::kSpacing, ConsoleWidgets::kSpacing,
                   std::floor(kTopPadding * ui::RectOf(view).Height())})
      .SetStretch()
      .SetFitContent();
  view.Add<OnEnableCallback>().SetCallback([&column] { column.OnChildChanged(); });

  object.SetActive(false);
  panel.GatherBindingInfo();
  return panel;
}

void InGameConsoleCommandsPanel::GatherBindingInfo() {
  _commandsDictionary = CommandRegistry::Groups();
  InGameConsole::RunCoroutineOnMainThread(&InGameConsoleCommandsPanel::InitializeCommandItemsField);
}

Routine InGameConsoleCommandsPanel::InitializeCommandItemsField() {
  InGameConsoleCommandsPanel* panel = panelInstance->Get();
  if (!panel) co_return;
  GameObject& content = panel->_scrollCommandItemsField->Content();
  int blockCount = 0;
  for (const auto& [group, commands] : panel->_commandsDictionary) {
    Text& title = ConsoleWidgets::CreateText(content, std::nullopt, false, Align::Center, false);
    title.SetText(group).SetSize(60).SetFitContent(false, false);
    co_await Wait::NextFrame();
    for (const ConsoleCommand* command : commands) {
      const Color tint = blockCount++ % 2 == 0 ? _containerEvenBGColor : _containerOddBGColor;
      GameObject& block = ConsoleWidgets::CreateVerticalContainerLayoutGroup(content, Align::Left, tint);
      Text& label = ConsoleWidgets::CreateText(block, std::nullopt, true, Align::Center, false);
      label.SetText(command->label + KindMark(command->kind)).SetWrap(true).SetFitContent(false, true);
      co_await Wait::NextFrame();
      CommandRow::Build(block, *command);
      co_await Wait::NextFrame();
    }
  }
  panel->_isBuilt = true;
}

}  // namespace zv::console
