/*
 * Keeps the listed fingers and, at the same index, what handlers were last told of each, and sends
 * events from the difference. Press and Lift send theirs at once, while Move only records a
 * position that Follow later turns into a drag. Fingers that were let go stay listed until the
 * next BeginFrame, so that the rest of the frame can still see them. Handlers run in the middle of
 * these methods and may destroy objects, which is why objects are held as Ref across the calls.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/input/Handlers.h"

namespace zv {
namespace {

AppLocal<PointerRouter> router;

bool IsHeld(const Touch& touch) { return !touch.ended && !touch.cancelled; }

}  // namespace

PointerRouter& PointerRouter::Current() { return *router; }

void PointerRouter::BeginFrame() {
  // Runs backwards so that an erase shifts only entries already visited. Both lists must lose the
  // same index, or the routes would belong to other fingers.
  for (size_t finger = _touches.size(); finger-- > 0;) {
    _touches[finger].began = false;
    _routes[finger].hasDragged = false;
    if (IsHeld(_touches[finger])) continue;
    _touches.erase(_touches.begin() + finger);
    _routes.erase(_routes.begin() + finger);
  }
}

void PointerRouter::Press(int id, Vec2 position) {
  if (const auto stale = FindHeld(id)) {  // Its lift was lost.
    _touches[*stale].cancelled = true;
    Release(*stale, false);
  }
  if (!_isMultiTouch && std::any_of(_touches.begin(), _touches.end(), IsHeld)) return;

  GameObject* under = Touches::HandlerAt(position);
  GameObject* taker = NearestDragTaker(under, {id, position, {0, 0}, position});
  const Ref<GameObject> pressed = taker ? taker : under;
  // `under` is a plain pointer, and a listener of Began may destroy its object before Hover needs
  // it.
  const Ref<GameObject> hovered = under;
  const size_t finger = _touches.size();
  // Worked out before the finger is added, or it would count itself. It is not revised later: a
  // second finger stays secondary after the first lifts.
  const bool isPrimary = std::none_of(_touches.begin(), _touches.end(), IsHeld);
  _touches.push_back({.id = id,
                      .position = position,
                      .pressPosition = position,
                      .began = true,
                      .isPrimary = isPrimary,
                      .pressed = pressed});
  _routes.push_back({.reported = position, .isTaken = taker != nullptr});
  _position = position;
  _selected = pressed;
  if (pressed) _lastPressed = pressed;

  Guarded([&] { _began.Raise(_touches[finger]); });
  Hover(finger, hovered.Get());
  SendToHandlers(pressed, &PointerHandler::OnPointerDown, EventOf(finger));
}

void PointerRouter::Move(int id, Vec2 position) {
  // Sends nothing, so several moves within a frame merge into one drag.
  if (const auto finger = FindHeld(id)) _position = _touches[*finger].position = position;
}

void PointerRouter::Lift(int id, Vec2 position) {
  const auto finger = FindHeld(id);
  if (!finger) return;
  Move(id, position);
  // Must come before the finger is marked as ended: it sends the last movement and updates the
  // hovered object, which Release compares with the pressed one to decide on a click.
  Follow(*finger);
  _touches[*finger].ended = true;
  Release(*finger, true);
}

void PointerRouter::CancelAll() {
  for (const Touch& touch : _touches) Cancel(touch.id);
}

void PointerRouter::Cancel(int id) {
  const auto finger = FindHeld(id);
  if (!finger) return;
  // Marked before any handler runs, so that a handler that cancels the same finger finds it no
  // longer held and cannot release it twice.
  _touches[*finger].cancelled = true;
  Release(*finger, false);
}

void PointerRouter::EndFrame() {
  for (size_t finger = 0; finger < _touches.size(); ++finger) {
    if (IsHeld(_touches[finger])) Follow(finger);
  }
  Guarded([this] { _routed.Raise(); });
}

std::optional<size_t> PointerRouter::FindHeld(int id) const {
  for (size_t finger = 0; finger < _touches.size(); ++finger) {
    // The id alone is not enough: a finger that lifted and came down again within the frame is
    // listed twice, and only the later entry is held.
    if (_touches[finger].id == id && IsHeld(_touches[finger])) return finger;
  }
  return std::nullopt;
}

PointerEvent PointerRouter::EventOf(size_t finger) const {
  const Touch& touch = _touches[finger];
  // The movement counts from the last reported position: reported at (10, 0) and now at (14, 0)
  // gives (4, 0). Follow therefore takes the event before it updates `reported`.
  return {touch.id, touch.position, touch.position - _routes[finger].reported, touch.pressPosition, touch.isPrimary};
}

void PointerRouter::Follow(size_t finger) {
  // Comes before the test for movement, because an object can move under a finger that rests.
  Hover(finger, Touches::HandlerAt(_touches[finger].position));
  if (_touches[finger].position == _routes[finger].reported) return;
  // A finger that lifted and came down again within the frame has had its one drag.
  for (size_t earlier = 0; earlier < finger; ++earlier) {
    // `reported` stays as it was, so a drag in the next frame still covers this movement.
    if (_touches[earlier].id == _touches[finger].id && _routes[earlier].hasDragged) return;
  }

  if (!_routes[finger].isTaken) OfferToTakers(finger);
  const PointerEvent event = EventOf(finger);
  _routes[finger].reported = event.position;
  _routes[finger].hasDragged = true;
  SendToHandlers(_touches[finger].pressed, &PointerHandler::OnDrag, event);
}

void PointerRouter::OfferToTakers(size_t finger) {
  PointerEvent event = EventOf(finger);
  const Ref<GameObject> loser = _touches[finger].pressed;
  const Ref<GameObject> taker = NearestDragTaker(loser.Get(), event);
  if (!taker) return;
  // Set even when the taker is the object already pressed. That object then gets no second press,
  // but the finger is offered to no one else and its lift makes no click.
  _routes[finger].isTaken = true;
  if (taker == loser) return;

  // The taker grips where the finger was, so that the drag that follows moves it.
  event.position -= std::exchange(event.delta, Vec2(0));
  _touches[finger].pressed = taker;
  SendToHandlers(loser, &PointerHandler::OnPointerUp, event);
  SendToHandlers(taker, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Hover(size_t finger, GameObject* object) {
  const Ref<GameObject> entered = object;
  if (entered == _routes[finger].hovered) return;
  // The new object is stored before the exit is sent, so a handler that leads back here compares
  // with the current one.
  SendToHandlers(std::exchange(_routes[finger].hovered, entered), &PointerHandler::OnPointerExit, EventOf(finger));
  SendToHandlers(entered, &PointerHandler::OnPointerEnter, EventOf(finger));
}

void PointerRouter::Release(size_t finger, bool mayClick) {
  const Ref<GameObject> pressed = _touches[finger].pressed;
  SendToHandlers(pressed, &PointerHandler::OnPointerUp, EventOf(finger));
  if (mayClick && !_routes[finger].isTaken && pressed == _routes[finger].hovered) {
    SendToHandlers(pressed, &PointerHandler::OnPointerClick, EventOf(finger));
  }
  // Last, since the click test above needs the hovered object.
  Hover(finger, nullptr);
}

}  // namespace zv
