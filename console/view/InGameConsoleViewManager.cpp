/*
 * Carries routine factories from two mutex-guarded queues to the main thread and builds the
 * console's overlay. The Start calls make sure that the root exists and append to a queue; a
 * runner routine for each queue, owned by the root's view, takes one entry at a time and starts it
 * as a routine of its own. Initialize adds canvas, panels and switch to the same root, and a hold
 * on the switch then leads to ShowNextPanel.
 */
#include "console/view/InGameConsoleViewManager.h"

#include <deque>
#include <mutex>

#include "console/commands/InGameConsoleCommandsPanel.h"
#include "console/logs/InGameConsoleLogsPanel.h"
#include "console/view/ConsoleSwitch.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace zv::console {
namespace {

constexpr Color kSwitchColor{1, 1, 1, 0.05f};
constexpr Color kSwitchAfterExceptionColor{1, 0, 1, 1};
/// Of the screen's shorter side.
constexpr float kSwitchSide = 0.125f;

using LoopedRoutine = std::pair<std::function<bool()>, RoutineFactory>;

struct Queues {
  std::mutex routinesMutex;
  std::deque<RoutineFactory> routines;
  std::mutex loopedRoutinesMutex;
  std::deque<LoopedRoutine> loopedRoutines;
  Ref<InGameConsoleView> view;
};
AppLocal<Queues> queues;

// Moves the entry out under the lock and lets go before it is started: Routine::Start runs code at
// once, and that code may queue more work on the same mutex.
template <class T>
std::optional<T> TakeFirst(std::mutex& mutex, std::deque<T>& queue) {
  std::lock_guard lock(mutex);
  if (queue.empty()) return std::nullopt;
  T first = std::move(queue.front());
  queue.pop_front();
  return first;
}

template <class T>
bool IsEmpty(std::mutex& mutex, const std::deque<T>& queue) {
  std::lock_guard lock(mutex);
  return queue.empty();
}

// The factory is a by-value parameter and so lives in this routine's frame: what a lambda captured
// outlasts the waits of the routine it made.
Routine StartMainThreadRoutines(RoutineFactory factory) { co_await factory(); }

// An exception from the condition or from a run ends this loop for good. The wait lasts at least
// until the next frame, so a condition that stays true starts at most one run a frame.
Routine StartMainThreadRoutinesConditionallyLooped(LoopedRoutine looped) {
  for (;;) {
    co_await Wait::Until(looped.first);
    co_await looped.second();
  }
}

Routine RunOnMainCoroutines() {
  for (;;) {
    // Takes at most one entry a frame, so three queued at once start over three frames.
    co_await Wait::Until([] { return !IsEmpty(queues->routinesMutex, queues->routines); });
    if (auto factory = TakeFirst(queues->routinesMutex, queues->routines)) {
      Routine::Start(*queues->view, StartMainThreadRoutines(std::move(*factory)));
    }
  }
}

Routine RunOnMainCoroutinesLooped() {
  for (;;) {
    co_await Wait::Until([] { return !IsEmpty(queues->loopedRoutinesMutex, queues->loopedRoutines); });
    if (auto looped = TakeFirst(queues->loopedRoutinesMutex, queues->loopedRoutines)) {
      Routine::Start(*queues->view, StartMainThreadRoutinesConditionallyLooped(std::move(*looped)));
    }
  }
}

/// The root and its two runners, at the first use.
InGameConsoleView& EnsureRoot() {
  // If the view has died, its runners ended with it, and a new root takes up what is still queued.
  if (InGameConsoleView* view = queues->view.Get()) return *view;
  GameObject& root = Scene::Root().AddChild("~InGameConsole");
  InGameConsoleView& view = root.Add<InGameConsoleView>();
  queues->view = &view;
  Routine::Start(view, RunOnMainCoroutines());
  Routine::Start(view, RunOnMainCoroutinesLooped());
  return view;
}

}  // namespace

void InGameConsoleView::SetLogsPanel(InGameConsoleLogsPanel& panel) {
  _logsPanel = &panel;
  _panels[ActivePanelTypes::Logs] = &panel.Object();
}

void InGameConsoleView::SetCommandsPanel(InGameConsoleCommandsPanel& panel) {
  _commandsPanel = &panel;
  _panels[ActivePanelTypes::Commands] = &panel.Object();
}

void InGameConsoleView::ShowNextPanel() {
  // The remainder wraps Commands round to None, (2 + 1) % 3 = 0. None has no object, so both
  // panels are then hidden.
  _activePanel = static_cast<ActivePanelTypes>((static_cast<int>(_activePanel) + 1) % kActivePanelTypeCount);
  for (const auto& [type, panel] : _panels) {
    if (panel) panel->SetActive(type == _activePanel);
  }
}

void InGameConsoleViewManager::StartCoroutineOnMain(RoutineFactory factory) {
  EnsureRoot();
  std::lock_guard lock(queues->routinesMutex);
  queues->routines.push_back(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedCoroutineOnMain(std::function<bool()> condition, RoutineFactory factory) {
  EnsureRoot();
  std::lock_guard lock(queues->loopedRoutinesMutex);
  queues->loopedRoutines.emplace_back(std::move(condition), std::move(factory));
}

InGameConsoleView* InGameConsoleViewManager::View() { return queues->view.Get(); }

void InGameConsoleViewManager::Initialize() {
  InGameConsoleView& view = EnsureRoot();
  // The canvas marks the overlay as built, so a second call adds nothing.
  if (view.GetCanvas()) return;
  GameObject& root = view.Object();
  view.SetCanvas(root.Add<Canvas>(kCanvasOrder));
  view.SetLogsPanel(InGameConsoleLogsPanel::InitializePanel(root));
  view.SetCommandsPanel(InGameConsoleCommandsPanel::InitializePanel(root));

  // Last, so that it lies above both panels; in the safe area, clear of a notch.
  GameObject& area = ui::Node(root, "~SwitchingArea");
  area.Add<SafeArea>();
  const float side = kSwitchSide * std::min(Screen::Size().x, Screen::Size().y);
  GameObject& button = ui::Node(area, "~_switchingButton", Place::TopLeft({side / 2, -side / 2}, {side, side}));
  Image& image = button.Add<Image>(kSwitchColor).SetRadius(24);
  ConsoleSwitch& switcher = button.Add<ConsoleSwitch>();
  view.SetSwitchingButton(switcher);

  // The change is handed to RunOnMainThread, and the image may be gone when it runs, so the Ref is
  // looked up again there.
  InGameConsole::ExceptionOccured->Add(&image, [image = Ref<Image>(&image)] {
    InGameConsole::RunOnMainThread([image] {
      if (Image* shown = image.Get()) shown->SetColor(kSwitchAfterExceptionColor);
    });
  });
  switcher.Switched.Add(&view, &InGameConsoleView::ShowNextPanel);
}

}  // namespace zv::console
