/*
 * Turns the meetings noted during a step into entered, stayed and exited events. Note files each
 * under a key that is the same whichever collider came first. Deliver compares these with the
 * meetings of the step before, and Announce tells both sides through Tell.
 */
#include "engine/physics/ContactBook.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Body.h"

namespace zv {

void ContactBook::Note(Meeting meeting) {
  if (meeting.first->_serial > meeting.second->_serial) {
    std::swap(meeting.first, meeting.second);
    meeting.normal = -meeting.normal;
  }
  // Keeps the first point and normal when a pair is noted more than once in a step.
  _noted.try_emplace({meeting.first->_serial, meeting.second->_serial, meeting.isTrigger}, meeting);
}

void ContactBook::Deliver() {
  const Meetings before = std::exchange(_ongoing, {});
  const Meetings now = std::exchange(_noted, {});
  for (const auto& [key, meeting] : before) {
    if (!now.contains(key) && meeting.first && meeting.second) Announce(meeting, Exited);
  }
  for (const auto& [key, meeting] : now) {
    // A listener of an earlier pair may have ended this one.
    if (!meeting.first || !meeting.second) continue;
    const bool isRunning = meeting.first->IsRunning() && meeting.second->IsRunning();
    const bool isKnown = before.contains(key);
    // A known pair with a side now switched off is kept without an event, so that the side still
    // running can hear Exited once the pair is no longer noted. An unknown one is dropped, as it
    // never entered.
    if (isRunning || isKnown) _ongoing.emplace(key, meeting);
    if (isRunning) Announce(meeting, isKnown ? Stayed : Entered);
  }
}

// The second still hears of a first that has destroyed itself on hearing: its memory lasts until the frame ends.
void ContactBook::Announce(const Meeting& meeting, Phase phase) {
  Collider& first = *meeting.first;
  Collider& second = *meeting.second;
  Tell({first, second, meeting.point, meeting.normal}, meeting.isTrigger, phase);
  Tell({second, first, meeting.point, -meeting.normal}, meeting.isTrigger, phase);
}

void ContactBook::Tell(const Collision& collision, bool isTrigger, Phase phase) {
  using Events = ContactEvents;
  static constexpr std::array kTriggers{&Events::TriggerEntered, &Events::TriggerStayed, &Events::TriggerExited};
  static constexpr std::array kCollisions{&Events::CollisionEntered, &Events::CollisionStayed,
                                          &Events::CollisionExited};
  const auto raise = [&](Events& events) {
    Guarded([&] {
      isTrigger ? (events.*kTriggers[phase]).Raise(collision.other) : (events.*kCollisions[phase]).Raise(collision);
    });
  };
  if (!collision.own.IsRunning()) return;
  // Looked up before raising, since a listener may move the collider to another parent.
  Body* body = collision.own.GetBody();
  raise(collision.own);
  if (body && body->IsRunning()) raise(*body);
}

}  // namespace zv
