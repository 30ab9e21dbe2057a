/*
 * Turns the names of a stage's nodes into the lists and maps that the characters move by. Read
 * keeps the stage's direct "root_" children, picks spots and flights out of them by lettered
 * prefixes, and then looks up each place's locator and waypoints through NamedNodes. CategoryOf
 * answers from the list that Read filled, while ChangeCategory answers from a fixed table and
 * needs no stage.
 */
#include "home/chara/room_routes.h"

#include "engine/base/collections.h"
#include "engine/base/text.h"
#include "render/stage/named_nodes.h"

namespace {

using Category = RoomRoutes::Category;

// Index 0 gives "a" and 25 gives "z"; a larger index would run past the letters.
std::string Letter(int index) { return std::string(1, static_cast<char>('a' + index)); }

Ref<Node> FirstStarting(const std::vector<Ref<Node>>& list, const std::string& prefix) {
  for (const Ref<Node>& node : list) {
    if (node->Name().starts_with(prefix)) return node;
  }
  return nullptr;
}

// Takes one node for each letter, the first in list order, and stops at the first gap: with a, b
// and d present, d is left out.
std::vector<Ref<Node>> Lettered(const std::vector<Ref<Node>>& list, const std::string& prefix) {
  std::vector<Ref<Node>> found;
  for (int letter = 0;; ++letter) {
    Ref<Node> node = FirstStarting(list, prefix + Letter(letter));
    if (!node) return found;
    found.push_back(std::move(node));
  }
}

}  // namespace

RoomRoutes RoomRoutes::Read(Node& stage, const std::vector<Shared<HomePlacementStatic>>& places) {
  RoomRoutes routes;
  std::vector<Ref<Node>> roots;
  for (const Ref<Node>& child : stage.Children()) {
    const std::string& name = child->Name();
    if (name.starts_with("root_")) roots.push_back(child);
    if (name.starts_with("pos_bed_")) routes.posBed = child;
    if (name.starts_with("pos_chair_")) routes.posChr = child;
  }
  routes.stayData = Lettered(roots, "root_stay_");
  routes.doubleData = Lettered(roots, "root_double_");
  // A letter counts as present when some root starts with its path, so a letter with incomplete
  // ends adds nothing but does not stop the search for the next one.
  for (int letter = 0;; ++letter) {
    const std::string path = "root_fly_" + Letter(letter) + "_";
    if (!FirstStarting(roots, path)) break;
    const Ref<Node> start = FirstStarting(roots, path + "start");
    const Ref<Node> end = FirstStarting(roots, path + "end");
    const Ref<Node> a = FirstStarting(roots, path + "a");
    const Ref<Node> b = FirstStarting(roots, path + "b");
    if (start && end) {
      // A start and end pair makes two one-way flights, one in each direction, while an a and b
      // pair makes a single round trip.
      routes.flyData.push_back({start, end});
      routes.flyData.push_back({end, start});
    } else if (a && b) {
      // A path that lacks one of its ends has no flight.
      routes.flyData.push_back({a, b, a});
    }
  }
  const NamedNodes named(stage);
  for (const Shared<HomePlacementStatic>& place : places) {
    if (!named.Named(place->locatorName)) continue;
    // The waypoints of "pos_desk" are looked for under "root_desk_". A place with a locator but no
    // waypoints still gets its category, so a reader of rootData must expect a missing id.
    std::vector<Ref<Node>> waypoints = named.Lettered(Replace(place->locatorName, "pos_", "root_") + "_");
    if (!waypoints.empty()) routes.rootData[place->id] = std::move(waypoints);
    routes.categoryData.emplace_back(place->id, place->enableFurnitureCategory);
  }
  return routes;
}

Category RoomRoutes::CategoryOf(int placementId) const {
  const auto* found = FindWhere(categoryData, [&](const auto& entry) { return entry.first == placementId; });
  return found ? found->second : Category::INVALID;
}

const std::vector<Category>& RoomRoutes::ChangeCategory(Category from) {
  using enum HomeFurnitureStatic::Category;
  static const std::map<Category, std::vector<Category>> kTable{
      {BED, {DESK, CHAIR, WINDOW, ELECTRONICS}},
      {DESK, {BED, CHAIR, WINDOW, STORAGE, ELECTRONICS}},
      {CHAIR, {BED, DESK, WINDOW, ELECTRONICS}},
      {WINDOW, {BED, DESK, CHAIR, ELECTRONICS}},
      {STORAGE, {DESK, CHAIR, INTERIOR, ORNAMENT, ELECTRONICS}},
      {INTERIOR, {STORAGE, ORNAMENT}},
      {ORNAMENT, {STORAGE, INTERIOR, ELECTRONICS}},
      {ELECTRONICS, {BED, DESK, CHAIR, STORAGE, ORNAMENT}},
  };
  // The result is a reference, so the empty answer needs an object that outlives the call.
  static const std::vector<Category> kNowhere;
  const auto found = kTable.find(from);
  return found == kTable.end() ? kNowhere : found->second;
}
