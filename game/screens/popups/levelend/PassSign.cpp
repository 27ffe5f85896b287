/*
 * Plays the drawn mark and reports its end once: Open subscribes to the animator, and the handler
 * unsubscribes before it raises CrossFinished.
 */
#include "game/screens/popups/levelend/PassSign.h"

namespace zv {

void PassSign::Open(bool success, bool speedUp) {
  _animator.EventReached.Add(this, &PassSign::OnAnimEvent);
  _animator.SetFloat("Speed", speedUp ? 2 : 1);
  _animator.SetTrigger(success ? "Check" : "Cross");
}

void PassSign::OnAnimEvent(const std::string& key) {
  if (key != "CrossFinished") return;
  _animator.EventReached.Remove(this, &PassSign::OnAnimEvent);
  CrossFinished.Raise(*this);
}

}  // namespace zv
