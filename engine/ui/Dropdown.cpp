/*
 * Builds the list of options as a child canvas when it opens and destroys it when it closes, so
 * the reference to the list doubles as the open state. A click on the button toggles the list, and
 * a touch that begins elsewhere closes it. Choosing an item raises Changed, while calling Select
 * directly updates the caption silently.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Screen.h"
#include "engine/input/Touches.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"

namespace zv {
namespace {

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
  for (; object; object = object->Parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

}  // namespace

Dropdown::Dropdown(Text& caption, std::vector<std::string> options, Look look)
    : _caption(caption), _options(std::move(options)), _look(look) {
  Select(0);
}

void Dropdown::OnCreate() {
  Clicked.Add(this, [this] { IsOpen() ? Close() : Open(); });
  // A press outside the list closes it; one on the dropdown itself is its own click.
  Touches::Began().Add(this, [this](const Touch& touch) {
    GameObject* pressed = touch.pressed.Get();
    // Without the exception for the dropdown itself, the press would close the list and the click
    // after it would open it again.
    if (IsOpen() && pressed != &Object() && !IsWithin(pressed, _list.Get())) Close();
  });
}

void Dropdown::OnDisable() {
  Close();
  Button::OnDisable();
}

Dropdown& Dropdown::Select(int index) {
  // With no options every index is out of range, so the constructor's Select(0) leaves the caption
  // as it was.
  if (index < 0 || index >= static_cast<int>(_options.size())) return *this;
  _selected = index;
  _caption.SetText(_options[index]);
  return *this;
}

void Dropdown::Close() {
  if (GameObject* list = _list.Get()) list->Destroy();
  _list = nullptr;
}

void Dropdown::Open() {
  const int shown = std::min(static_cast<int>(_options.size()), kMostShown);
  const float height = static_cast<float>(shown) * _look.itemHeight;
  // Below the dropdown where the screen has room, else above it.
  const Bounds2D own = GetRect().ScreenBounds();
  // Ten options show six rows, 6 * 126 = 756 high by default: with its lower edge at 700 the
  // dropdown opens upwards, at 756 or more downwards.
  const bool opensDown = own.min.y - height >= 0;
  GameObject& list = ui::CanvasNode(Object(), "List", _look.layer);
  ui::RectOf(list).SetPlace({.anchorMin = {0, opensDown ? 0.f : 1.f},
                             .anchorMax = {1, opensDown ? 0.f : 1.f},
                             .size = {0, height},
                             .pivot = {0.5f, opensDown ? 1.f : 0.f}});
  list.Add<IgnoreLayout>();
  list.Add<Image>(_look.background).SetBlocksTouches();
  GameObject& content = list.Add<ScrollView>().Content();
  content.Add<Column>().SetStretch().SetFitContent();
  for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
    GameObject& item = ui::Node(content, "Item" + std::to_string(i), Place::Center({0, _look.itemHeight}));
    item.Add<Image>(i == _selected ? _look.selectedBackground : _look.background);
    item.Add<Button>().Clicked.Add(this, [this, i] { Choose(i); });
    ui::Node(item, "Text", Place::Fill({24, 0})).Add<Text>(_options[i], _look.textSize, _look.text).SetRichText(false);
  }
  _list = &list;
}

void Dropdown::Choose(int index) {
  // The list is gone and the selection stored before Changed is raised, so a handler finds the
  // dropdown closed and Selected() up to date.
  Close();
  Select(index);
  Changed.Raise(index);
}

}  // namespace zv
