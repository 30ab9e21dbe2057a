/*
 * Keeps the list of view kinds, finds the nodes of repeated entries and lets a thread's binds
 * collect their faults. The outermost Gathering takes the thread's `recording` slot, and binds
 * record into it. Report empties the slot before it throws the faults as one error.
 */
#include "engine/ui/view.h"

#include <utility>

#include <fmt/ranges.h>

namespace views {
namespace {

thread_local Gathering* recording = nullptr;

// Made on first use, as views are listed during static initialization, in no fixed order across
// files.
std::vector<ViewKind>& Kinds() {
  static std::vector<ViewKind> kinds;
  return kinds;
}

const Repeats::Group* GroupAt(const Node& parent, std::string_view name) {
  const Ref<Repeats> repeats = parent.Get<Repeats>();
  return repeats ? repeats->Find(name) : nullptr;
}

}  // namespace

const std::vector<ViewKind>& All() { return Kinds(); }

bool List(ViewKind kind) {
  Kinds().push_back(std::move(kind));
  return true;
}

std::vector<Ref<Node>> Repeated(Node& root, NodePath path) {
  Node& parent = path.Parent().Text().empty() ? root : root.At(path.Parent());
  const Repeats::Group* group = GroupAt(parent, path.Last());
  if (!group) parent.FailMissing(fmt::format("repeated entry \"{}\"", path.Last()));
  return group->nodes;
}

std::vector<Ref<Node>> RepeatedIfAny(Node& root, NodePath path) {
  const Ref<Node> parent = path.Parent().Text().empty() ? Ref(root) : root.Find(path.Parent());
  const Repeats::Group* group = parent ? GroupAt(*parent, path.Last()) : nullptr;
  return group ? group->nodes : std::vector<Ref<Node>>{};
}

Gathering::Gathering() {
  // A nested one stays closed: its Report does nothing, and the outer one names its faults.
  if (recording) return;
  recording = this;
  open_ = true;
}

Gathering::~Gathering() {
  // Still open when a holder's constructor throws before Report; the slot must not outlive it.
  if (open_) recording = nullptr;
}

Gathering* Gathering::Recording() { return recording; }

void Gathering::Report() {
  if (!open_) return;
  recording = nullptr;
  open_ = false;
  standIn_ = nullptr;
  if (faults_.empty()) return;
  const std::vector<std::string> faults = std::exchange(faults_, {});
  Fail("{} missing: {}", faults.size(), fmt::join(faults, "; "));
}

Node& Gathering::StandIn() {
  if (!standIn_) standIn_ = Node::CreatePrototype("missing");
  return *standIn_;
}

}  // namespace views
