/*
 * Takes the names once, in the constructor, and answers from that map afterwards. Named is the
 * plain lookup on which Require and Lettered build, while Numbered walks the whole map. A node
 * added or renamed later is not in the index.
 */
#include "render/stage/named_nodes.h"

#include <charconv>

#include "engine/base/error.h"

NamedNodes::NamedNodes(Node& root, Depth depth) : root_(root) {
  const std::vector<Ref<Node>> nodes = depth == Depth::kSubtree ? root.Subtree() : root.Children();
  for (const Ref<Node>& node : nodes) {
    // try_emplace leaves an earlier entry alone, which is what lets the first of several equal
    // names win.
    if (node.Get() != &root) byName_.try_emplace(node->Name(), node);
  }
}

Ref<Node> NamedNodes::Named(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

Node& NamedNodes::Require(std::string_view name) const {
  const Ref<Node> node = Named(name);
  if (node) return *node;
  // An index made by the default constructor has no root either and also ends here, before root_
  // is dereferenced.
  if (!root_) Fail("no node \"{}\" in a model or stage that has gone", name);
  root_->FailMissing(fmt::format("node named \"{}\"", name));
}

std::vector<Ref<Node>> NamedNodes::Lettered(std::string_view prefix) const {
  std::vector<Ref<Node>> series;
  std::string name(prefix);
  name.push_back('a');
  for (; name.back() <= 'z'; ++name.back()) {
    Ref<Node> node = Named(name);
    // A gap ends the series: with a, b and d present, only a and b are returned.
    if (!node) break;
    series.push_back(std::move(node));
  }
  return series;
}

std::map<int, Ref<Node>> NamedNodes::Numbered(std::string_view prefix) const {
  std::map<int, Ref<Node>> numbered;
  for (const auto& [name, node] : byName_) {
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = std::string_view(name).substr(prefix.size());
    // Refusing leading zeros leaves each number one spelling: "7" passes and "07" does not, so no
    // two names compete for one key.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9' || (digits.size() > 1 && digits.front() == '0'))
      continue;
    int number = 0;
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // All of the rest must be digits: "12b" stops early, and a number too large for int reports a
    // fault; both are skipped.
    if (fault == std::errc() && end == digits.data() + digits.size()) numbered.emplace(number, node);
  }
  return numbered;
}
