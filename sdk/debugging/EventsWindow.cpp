/*
 * Lists analytics events on screen as they arrive, with keys to hide, close, filter and restyle
 * the list. ShowAnalyticEvents resets the shared Window state, adds a canvas that blocks touches,
 * hands DrawWindow to an OnGUIDrawer and starts listening. From then on OnEvent measures and logs
 * events, while DrawWindow reads the same state on each pass and applies the keys pressed. Close
 * takes away the listener, the blocker and the drawer. Positions have y growing upward, so moving
 * down means subtracting.
 */
#include <cmath>
#include <limits>

#include "engine/core/AppLocal.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Immediate.h"
#include "sdk/analytics/TembrixAnalytics.h"
#include "sdk/core/Events.h"
#include "sdk/core/TembrixSDK.h"
#include "sdk/debugging/DeveloperOverlays.h"
#include "sdk/debugging/EventLog.h"
#include "sdk/debugging/OnGUIDrawer.h"

namespace zv::sdk::DeveloperOverlays {
namespace {

constexpr int kBlockerOrder = 32766;
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr float kTopGap = 0.1f;
constexpr float kMargin = 40;
constexpr float kKeyHeight = 140;
constexpr float kKeyWidth = 300;
constexpr float kKeyTextSize = 64;
constexpr float kFilterLabelHeight = 80;
constexpr float kFieldHeight = 110;
constexpr float kListWidth = 0.8f;
/// Of the screen's width, inside the list's.
constexpr float kScrollbarWidth = 0.05f;
constexpr float kSquareSide = 0.2f;
// Offsets from the screen's middle, as shares of its shorter edge, with the first key lowest. They
// lie 0.2 apart, which equals kSquareSide, so the squares touch before the gap is cut. On a 1080
// by 1920 screen a side is 216, and the first two tops are at 852 and 1068.
constexpr float kSquareSteps[] = {0.1f, -0.1f, -0.3f, -0.5f};
/// Apart, and off the screen's edge, so that each key reads as one.
constexpr float kSquareGap = 8;
constexpr float kLineSpacing = 1.3f;
/// Of the list's width, for a parameter's name beside its value.
constexpr float kNameShare = 0.45f;
/// A value under its name.
constexpr float kValueIndent = 40;
/// The size at which the parameters are measured once.
constexpr float kMeasuredSize = 100;
constexpr float kSmallestTextSize = 24;
/// The shade and the text step through four alphas and come back.
constexpr float kAlphaStep = 0.25f;
// Just above 1, so that fmod leaves full opacity alone: 0.75 steps to 1, and 1.25 then wraps to
// about 0.25. With a wrap of exactly 1, the step to 1 would give 0, which is fully transparent.
constexpr float kAlphaWrap = 1.00001f;

struct Look {
  float backgroundAlpha = 0.75f;
  float textAlpha = 1;
  float entrySize = 40;
  float nameSize = 34;
  float valueSize = 32;
};

// The state of one opening. ShowAnalyticEvents replaces it whole, so the log, its filter and the
// look start afresh each time; after Close the old log stays until then.
struct Window {
  bool isOpen = false;
  bool isHidden = false;
  ListenerId onEvent{};
  Ref<GameObject> blocker;
  EventLog log;
  Look look;
};
AppLocal<Window> window;

Bounds2D Inset(const Bounds2D& box, float by) { return {box.min + Vec2(by, by), box.max - Vec2(by, by)}; }

float EntryLine(const Look& look) { return look.entrySize * kLineSpacing; }
float ParameterLine(const Look& look) { return std::max(look.nameSize, look.valueSize) * kLineSpacing; }

TextStyle NameStyle(float size) { return {.size = size, .align = Align::Left, .wraps = false, .readsTags = false}; }
TextStyle ValueStyle(float size) {
  return {.size = size, .align = Align::Left, .wraps = false, .readsTags = false, .typeface = Typeface::Plain};
}
// Gives the width per unit of text size, so that a later width is one multiplication: text 250
// wide at size 100 is 2.5 ems, and takes 80 at size 32.
float Ems(const std::string& text, const TextStyle& style) {
  return TextBlock(text, style).PreferredSize(std::numeric_limits<float>::infinity()).x / style.size;
}

/// A parameter whose name and value do not fit side by side takes two lines: the name, then the value.
bool FitsOnOneLine(const EventLog::Parameter& parameter, const Look& look, float width) {
  // A width of 800 gives the name 360 and the value 440. At the default sizes the name then fits
  // up to about 10.6 ems and the value up to 13.75.
  const float split = width * kNameShare;
  return parameter.nameEms * look.nameSize <= split && parameter.valueEms * look.valueSize <= width - split;
}

/// The title line, the parameters' lines, and a gap as high as three empty lines of the title's type.
float EntryHeight(const EventLog::Entry& entry, const Look& look, float width) {
  // DrawEntries must step down by the same lines that are counted here, or an entry's text would
  // not match its space. At the default look, one parameter on one line and one on two give 52 * 4
  // + 44.2 * 3 = 340.6.
  float lines = 0;
  for (const EventLog::Parameter& parameter : entry.parameters) lines += FitsOnOneLine(parameter, look, width) ? 1 : 2;
  return EntryLine(look) * 4 + ParameterLine(look) * lines;
}

// Runs for events while the window is open, hidden or not. Measuring here lets the drawing test a
// parameter's fit at any text size without laying the text out again.
void OnEvent(const RoutedEvent& event) {
  EventLog::Entry entry{.name = event.name, .stamp = EventLog::Stamp(Time::UnscaledNow())};
  for (const auto& [key, value] : *event.data) {
    EventLog::Parameter parameter{.name = key + " :", .value = value.ToString()};
    parameter.nameEms = Ems(parameter.name, NameStyle(kMeasuredSize));
    parameter.valueEms = Ems(parameter.value, ValueStyle(kMeasuredSize));
    entry.parameters.push_back(std::move(parameter));
  }
  window->log.Add(std::move(entry));
}

void Close() {
  Window& state = *window;
  TembrixSDK::RemoveListener(events::kAnalyticEventForAllPlatforms, state.onEvent);
  state.isOpen = false;
  if (state.blocker) state.blocker->Destroy();
  if (OnGUIDrawer* drawer = OnGUIDrawer::Find(kEventsWindow)) drawer->Destroy();
}

// While hidden, the blocker is switched off, but the listener stays and the log goes on filling.
void SetHidden(bool isHidden) {
  window->isHidden = isHidden;
  if (window->blocker) window->blocker->SetActive(!isHidden);
}

/// Only the entries in view are stated, so that a long list costs no more each frame than a short one.
void DrawEntries(Immediate& list, const Bounds2D& visible, float width, float contentHeight) {
  const Window& state = *window;
  const Look& look = state.look;
  const TextStyle title{.size = look.entrySize, .align = Align::Left, .wraps = false, .readsTags = false};
  const TextStyle name = NameStyle(look.nameSize);
  const TextStyle value = ValueStyle(look.valueSize);
  const Color green = kGreen.WithAlpha(look.textAlpha);
  const Color cyan = kCyan.WithAlpha(look.textAlpha);
  const float line = ParameterLine(look);
  // Entries are stacked from the content's top, so the spare height that DrawWindow adds is left
  // blank below the last one.
  float top = contentHeight;
  for (const EventLog::Entry* entry : state.log.Shown()) {
    const float bottom = top - EntryHeight(*entry, look, width);
    // An entry that is only partly in view is stated whole. Skipped entries still move `top`,
    // which keeps the later ones in place.
    if (bottom < visible.max.y && top > visible.min.y) {
      float y = top;
      list.Label({{0, y - EntryLine(look)}, {width, y}}, entry->name + " [" + entry->stamp + "]", title, green);
      y -= EntryLine(look);
      for (const EventLog::Parameter& parameter : entry->parameters) {
        if (FitsOnOneLine(parameter, look, width)) {
          const float split = width * kNameShare;
          list.Label({{0, y - line}, {split, y}}, parameter.name, name, cyan);
          list.Label({{split, y - line}, {width, y}}, parameter.value, value, cyan);
        } else {
          list.Label({{0, y - line}, {width, y}}, parameter.name, name, cyan);
          y -= line;
          list.Label({{kValueIndent, y - line}, {width, y}}, parameter.value, value, cyan);
        }
        y -= line;
      }
    }
    top = bottom;
  }
}

void DrawWindow(Immediate& gui) {
  Window& state = *window;
  Look& look = state.look;
  const Vec2 screen = Screen::Size();
  const Bounds2D safe = Screen::SafeArea();
  float top = safe.max.y - screen.y * kTopGap;
  const Bounds2D firstKey{{kMargin, top - kKeyHeight}, {kMargin + kKeyWidth, top}};

  if (state.isHidden) {
    if (gui.Button(firstKey, "Show", kKeyTextSize)) SetHidden(false);
    return;
  }
  gui.Box({{0, 0}, screen}, kBlack.WithAlpha(look.backgroundAlpha));
  // The rest of this pass still draws the window; the next one takes the branch above.
  if (gui.Button(firstKey, "Hide", kKeyTextSize)) SetHidden(true);
  const Bounds2D secondKey{{firstKey.max.x + kMargin, firstKey.min.y}, {firstKey.max.x * 2, firstKey.max.y}};
  if (gui.Button(secondKey, "Close", kKeyTextSize)) return Close();
  top -= kKeyHeight + kMargin / 2;

  const float listRight = screen.x * kListWidth;
  gui.Label({{kMargin, top - kFilterLabelHeight}, {listRight, top}}, "Filter",
            {.size = look.entrySize, .align = Align::Left}, kGreen);
  top -= kFilterLabelHeight;
  // The field edits a copy, and SetFilter runs before Shown is read below, so the content's height
  // is summed over the newly filtered list.
  std::string filter = state.log.Filter();
  if (gui.TextField({{kMargin, top - kFieldHeight}, {listRight - kMargin, top}}, filter,
                    {.size = kKeyTextSize * 0.75f, .align = Align::Left, .wraps = false, .readsTags = false})) {
    state.log.SetFilter(filter);
  }
  top -= kFieldHeight + kMargin / 2;

  const float scrollbarWidth = screen.x * kScrollbarWidth;
  const float width = listRight - kMargin - scrollbarWidth;
  float contentHeight = screen.y * kTopGap;
  for (const EventLog::Entry* entry : state.log.Shown()) contentHeight += EntryHeight(*entry, look, width);
  // Above the banner, whose picture would show through the shade and muddle the lines over it.
  const float bottom = safe.min.y + std::max(0.0f, TembrixSDK::GetBannerHeight(true));
  gui.ScrollArea(
      {{kMargin, bottom}, {listRight, top}}, contentHeight,
      [width, contentHeight](Immediate& list, const Bounds2D& visible) {
        DrawEntries(list, visible, width, contentHeight);
      },
      scrollbarWidth);

  const float side = kSquareSide * std::min(screen.x, screen.y);
  bool acted[std::size(kSquareSteps)];
  // The shade's key carries the sun from the icon font, which the game's letters lack.
  const char* const labels[] = {"", "T", "T↓", "T↑"};
  for (size_t i = 0; i < std::size(kSquareSteps); ++i) {
    const float squareTop = screen.y - (std::round(screen.y / 2) + kSquareSteps[i] * std::min(screen.x, screen.y));
    const Bounds2D square = Inset({{listRight, squareTop - side}, {listRight + side, squareTop}}, kSquareGap);
    acted[i] = i < 2 ? gui.Button(square, labels[i], kKeyTextSize) : gui.RepeatButton(square, labels[i], kKeyTextSize);
    if (i == 0) gui.Label(square, "wb_sunny", {.size = kKeyTextSize * 1.25f, .typeface = Typeface::Icons});
  }
  // Acted on after the list is stated, so the heights summed above belong to the sizes it was
  // given. At most one key takes effect in a pass, the lowest index first.
  if (acted[0]) {
    look.backgroundAlpha = std::fmod(look.backgroundAlpha + kAlphaStep, kAlphaWrap);
  } else if (acted[1]) {
    look.textAlpha = std::fmod(look.textAlpha + kAlphaStep, kAlphaWrap);
  } else if (acted[2]) {
    // All three sizes step together, and stop while the smallest is at the least that can still be read.
    if (std::min({look.entrySize, look.nameSize, look.valueSize}) - 1 >= kSmallestTextSize) {
      // From the defaults 40, 34 and 32, the eighth step gives 32, 26 and 24. A ninth is refused,
      // since 24 - 1 is below the least size.
      look.entrySize -= 1;
      look.nameSize -= 1;
      look.valueSize -= 1;
    }
  } else if (acted[3]) {
    look.entrySize += 1;
    look.nameSize += 1;
    look.valueSize += 1;
  }
}

}  // namespace

void ShowAnalyticEvents() {
  Window& state = *window;
  if (state.isOpen) return;
  state = {.isOpen = true};

  GameObject& blocker = ui::CanvasNode(Scene::Root(), "~BlockerCanvas", kBlockerOrder);
  ui::Node(blocker, "~Blocker").Add<Image>(kTransparent).SetBlocksTouches();
  state.blocker = blocker;

  if (OnGUIDrawer* drawer = OnGUIDrawer::Open(kEventsWindow)) drawer->SetOnGUI(&DrawWindow);
  // Stored after the reset above, which would otherwise wipe the id that Close needs to remove the
  // listener.
  state.onEvent = TembrixSDK::AddListener(events::kAnalyticEventForAllPlatforms, &OnEvent);
}

bool IsAnalyticsOpen() { return window->isOpen; }

}  // namespace zv::sdk::DeveloperOverlays
