#include "engine/ui/TouchTree.h"

#include "engine/core/AppLocal.h"
#include "engine/input/Handlers.h"
#include "engine/ui/Areas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace zv {
namespace {

struct Kept {
  Lifetime top;  ///< Of the canvas's object: only that object has it while it lives.
  uint64_t treeStamp;
  std::vector<TouchTree::Node> nodes;
};
AppLocal<std::vector<Kept>> kept;

/// Adds the object and what lies below it, as a hit test walks them, and takes the object back out if nothing in
/// that part may take a touch.
void Gather(std::vector<TouchTree::Node>& nodes, GameObject& object, bool isUnderHandler) {
  const size_t at = nodes.size();
  const Rect* rect = object.Get<Rect>();
  const bool isHandler = HasPointerHandler(object);
  nodes.push_back({&object, rect, object.Get<TouchGroup>(), object.Get<Button>(), isHandler, 0});
  const std::vector<GameObject*>& children = object.Children();
  for (size_t i = children.size(); i-- > 0;) {
    if (children[i]->IsActive() && !children[i]->Get<Canvas>()) {
      Gather(nodes, *children[i], isUnderHandler || isHandler);
    }
  }
  const bool mayTake = rect && (isHandler || TouchTree::WidgetsTakeTouches(*rect, isUnderHandler));
  if (mayTake || nodes.size() > at + 1) {
    nodes[at].end = static_cast<uint32_t>(nodes.size());
  } else {
    nodes.pop_back();
  }
}

}  // namespace

const std::vector<TouchTree::Node>& TouchTree::Of(const Canvas& canvas) {
  GameObject& top = canvas.Object();
  auto entry =
      std::find_if(kept->begin(), kept->end(), [&](const Kept& each) { return each.top == top.GetLifetime(); });
  if (entry == kept->end()) {
    std::erase_if(*kept, [](const Kept& each) { return !each.top.IsAlive(); });
    kept->push_back({top.GetLifetime(), top.TreeStamp() + 1, {}});
    entry = kept->end() - 1;
  }
  if (entry->treeStamp != top.TreeStamp()) {
    entry->treeStamp = top.TreeStamp();
    entry->nodes.clear();
    Gather(entry->nodes, top, false);
  }
  return entry->nodes;
}

bool TouchTree::WidgetsTakeTouches(const Rect& rect, bool isUnderHandler) {
  return std::any_of(rect.Widgets().begin(), rect.Widgets().end(), [&](const Widget* widget) {
    const TouchRole role = widget->IsEnabled() ? widget->GetTouchRole() : TouchRole::None;
    return role == TouchRole::Blocks || (role == TouchRole::Shape && isUnderHandler);
  });
}

}  // namespace zv
