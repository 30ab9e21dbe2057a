/*
 * Collects the roots of layouts that have changed and redoes them together, in the layout phase of
 * the frame or when UpdateLayouts is called. MarkLayoutDirty climbs to the topmost node of a
 * layout and queues it; Flush then walks down from there, once for each axis, and handles a node
 * before its children. Fitters and groups take their sizes from DemandOf.
 */
#include "engine/ui/layout.h"

#include "engine/base/collections.h"
#include "engine/base/scope_guard.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace ui {

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(SizeFitter);

namespace {

bool IsLaidOut(const Node& node) { return FindRunning<LayoutGroup>(node) || FindRunning<SizeFitter>(node); }

// The fitter goes first, because the group then divides the size that it set. The walk descends
// only through running groups, so a group below a plain node has a root of its own.
void Arrange(Node& node, Axis axis) {
  if (auto* fitter = FindRunning<SizeFitter>(node)) fitter->Fit(axis);
  auto* group = FindRunning<LayoutGroup>(node);
  if (!group) return;
  group->Arrange(axis);
  for (Node* child : node.RawChildren()) Arrange(*child, axis);
}

// The topmost nodes of the layouts that are out of date.
class LayoutQueue : public Tracked {
 public:
  LayoutQueue() { World::Current().On(FramePhase::kLayout).Add(this, &LayoutQueue::Flush); }

  void Add(Node& root) {
    if (&root != arranging_ && !Contains(roots_, Ref(root))) roots_.emplace_back(root);
  }

  void Flush() {
    // One layout may resize another that lies deeper; two that keep resizing each other must not hang the frame.
    constexpr int kMostRounds = 8;
    if (arranging_) return;
    const ScopeGuard done([this] { arranging_ = nullptr; });
    for (int round = 0; round < kMostRounds && !roots_.empty(); ++round) {
      // Roots marked during a round land in the emptied list and wait for the next round. Any left
      // after the last round stay queued for the next Flush.
      for (const Ref<Node>& root : std::exchange(roots_, {})) {
        arranging_ = root.Get();
        if (!arranging_) continue;
        // Widths come first, since the height of a text depends on its width.
        for (const Axis axis : {kHorizontal, kVertical}) Arrange(*root, axis);
      }
    }
  }

 private:
  std::vector<Ref<Node>> roots_;
  Node* arranging_ = nullptr;
};

}  // namespace

Demand DemandOf(const Node& node, Axis axis) {
  Demand demand;
  if (const auto* group = FindRunning<LayoutGroup>(node)) demand = group->Measure(axis);
  if (auto* graphic = FindRunning<Graphic>(node))
    demand.preferred = std::max(demand.preferred, graphic->PreferredSize(axis));
  // If the group prefers 80 and the graphic 120, the result so far is 120. An element that prefers
  // 50 lowers it to 50, and a minimum of 60 then lifts it to 60.
  if (const auto* element = FindRunning<LayoutElement>(node)) {
    if (element->Min()[axis] >= 0) demand.min = element->Min()[axis];
    if (element->Preferred()[axis] >= 0) demand.preferred = element->Preferred()[axis];
    if (element->Flexible()[axis] >= 0) demand.flexible = element->Flexible()[axis];
  }
  demand.preferred = std::max(demand.preferred, demand.min);
  return demand;
}

void MarkLayoutDirty(Node& node) {
  Node* root = &node;
  while (root->RawParent() && FindRunning<LayoutGroup>(*root->RawParent())) root = root->RawParent();
  if (IsLaidOut(*root)) World::System<LayoutQueue>().Add(*root);
}

void UpdateLayouts() { World::System<LayoutQueue>().Flush(); }

void SizeFitter::Fit(Axis axis) {
  if (!Fits(axis)) return;
  Vec2 size = GetRect().Size();
  size[axis] = DemandOf(GetNode(), axis).preferred;
  GetRect().SetSize(size);
}

}  // namespace ui
