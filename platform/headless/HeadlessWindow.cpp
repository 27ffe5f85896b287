/*
 * Hands over scripted events in the order they were pushed, and creates the offscreen context on
 * the first UseGraphics, at the size held then. Later calls keep that context.
 */
#include "platform/headless/HeadlessWindow.h"

namespace zv::platform {

void HeadlessWindow::TakeEvents(std::vector<WindowEvent>& events) {
  events.insert(events.end(), _events.begin(), _events.end());
  _events.clear();
}

void HeadlessWindow::UseGraphics() {
  if (!_context) _context.emplace(_metrics.width, _metrics.height);
}

void HeadlessWindow::Resize(WindowMetrics metrics) {
  _metrics = metrics;
  if (_context) _context->Resize(metrics.width, metrics.height);
}

void HeadlessWindow::Close() {
  _events.clear();
  _context.reset();
}

}  // namespace zv::platform
