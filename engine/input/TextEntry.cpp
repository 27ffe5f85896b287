/*
 * Keeps at most one holder of the keyboard, and switches the window's typing mode on and off with
 * it. Every public call goes through Current, which first drops a holder whose owner has died.
 * Callbacks may themselves take or release the keyboard, so the holder is changed before `lost` is
 * called.
 */
#include "engine/input/TextEntry.h"

#include <optional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/AppLocal.h"
#include "platform/Platform.h"

namespace zv {
namespace {

struct Holder {
  Lifetime owner;
  TextEntry::Receiver receiver;
};
AppLocal<std::optional<Holder>> holder;

void SetTyping(bool isTyping) { Application::Platform().GetWindow().SetTyping(isTyping); }

/// Forgets a holder that died without letting go.
std::optional<Holder>& Current() {
  // The owner's death is noticed only when something asks, and `lost` is not called for it.
  if (*holder && !(*holder)->owner.IsAlive()) {
    holder->reset();
    SetTyping(false);
  }
  return *holder;
}

}  // namespace

void TextEntry::Take(const Trackable& owner, Receiver receiver) {
  std::optional<Holder> previous = std::exchange(Current(), Holder{owner.GetLifetime(), std::move(receiver)});
  // An owner that takes the keyboard again just replaces its receiver and is not told of a loss.
  if (previous && previous->owner != owner.GetLifetime() && previous->receiver.lost) previous->receiver.lost();
  SetTyping(true);
}

void TextEntry::Release(const Trackable& owner) {
  if (!IsHeldBy(owner)) return;
  // Moved out first, because the reset destroys the holder. `lost` comes after typing is switched
  // off, so that a Take inside it leaves typing on.
  const Receiver receiver = std::move((*holder)->receiver);
  holder->reset();
  SetTyping(false);
  if (receiver.lost) receiver.lost();
}

// Current must run first: it guarantees a live holder before the dereference.
bool TextEntry::IsHeldBy(const Trackable& owner) { return Current() && (*holder)->owner == owner.GetLifetime(); }

void TextEntry::Deliver(const platform::WindowEvent& event) {
  using Type = platform::WindowEvent::Type;
  if (!Current()) return;
  const Receiver receiver = (*holder)->receiver;  // A receiver may let go, or take, as it handles the event.
  if (event.type == Type::Typed && receiver.typed) receiver.typed(event.text);
  if (event.type == Type::KeyPressed && receiver.keyPressed) receiver.keyPressed(event.key);
}

}  // namespace zv
