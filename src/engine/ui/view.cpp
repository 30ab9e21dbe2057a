#include "engine/ui/view.h"

namespace views {
namespace {

std::vector<ViewKind>& Kinds() {
  static std::vector<ViewKind> kinds;
  return kinds;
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
  const Ref<Repeats> repeats = parent.Get<Repeats>();
  const Repeats::Group* group = repeats ? repeats->Find(name) : nullptr;
  if (!group) parent.FailMissing(fmt::format("repeated entry \"{}\"", name));
  return group->nodes;
}

}  // namespace views
