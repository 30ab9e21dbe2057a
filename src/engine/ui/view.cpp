#include "engine/ui/view.h"

#include <utility>

#include <fmt/ranges.h>

namespace views {
namespace {

thread_local Gathering* recording = nullptr;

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

std::vector<Ref<Node>> Repeated(Node& root, std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  Node& parent = slash == std::string_view::npos ? root : root.At(path.substr(0, slash));
  const std::string_view name = path.substr(slash + 1);
  const Repeats::Group* group = GroupAt(parent, name);
  if (!group) parent.FailMissing(fmt::format("repeated entry \"{}\"", name));
  return group->nodes;
}

std::vector<Ref<Node>> RepeatedIfAny(Node& root, std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  const Ref<Node> parent = slash == std::string_view::npos ? Ref(root) : root.Find(path.substr(0, slash));
  const Repeats::Group* group = parent ? GroupAt(*parent, path.substr(slash + 1)) : nullptr;
  return group ? group->nodes : std::vector<Ref<Node>>{};
}

Gathering::Gathering() {
  if (recording) return;
  recording = this;
  open_ = true;
}

Gathering::~Gathering() {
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
