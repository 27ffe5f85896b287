#pragma once

#include <map>
#include <tuple>

#include "engine/physics/Collider.h"

namespace zv {

/// Notes which colliders meet during a step, and afterwards raises the events for what changed since the step before.
class ContactBook {
 public:
  /// `normal` points at `first`.
  void NoteCollision(Collider& first, Collider& second, Vec3 point, Vec3 normal) {
    Note({first, second, false, point, normal});
  }
  void NoteOverlap(Collider& first, Collider& second) { Note({first, second, true}); }
  void Deliver();

 private:
  enum Phase { Entered, Stayed, Exited };

  struct Meeting {
    Ref<Collider> first;
    Ref<Collider> second;
    bool isTrigger = false;
    Vec3 point{0};
    Vec3 normal{0};
  };
  /// By the colliders' serial numbers, the lower first, and by kind.
  using Meetings = std::map<std::tuple<uint64_t, uint64_t, bool>, Meeting>;

  void Note(Meeting meeting);
  static void Announce(const Meeting& meeting, Phase phase);
  static void Tell(const Collision& collision, bool isTrigger, Phase phase);

  Meetings _noted;
  Meetings _ongoing;
};

}  // namespace zv
