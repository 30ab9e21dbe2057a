/*
 * Clones templates under a UI root and gives them drawing orders from their layer's band. Create
 * finds the order, AssignOrder hands it to canvases and particles, and AddGroupUI moves the band
 * on and lists the clone's Group. When a Group is destroyed, RemoveGroupUI works out the band's
 * next order again from the groups that remain. All of them share the Factory, whose root and
 * camera come from Initialize.
 */
#include "ui/text/object_factory.h"

#include "engine/base/text.h"
#include "engine/base/waits.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas.h"

namespace ORVFW::uGUI {
namespace {

struct Range {
  // A full band stays at its last order: in UI, 1000 becomes 999, so later objects share 999 and
  // do not reach Overlay.
  void Set(int order) { cur = std::clamp(order, min, max); }

  int min = 0;
  int max = 0;
  int cur = min;
};

using Bands = std::array<Range, ToInt(Layer::Debug) + 1>;
constexpr Bands kBands = {{{-32768, 32767}, {-1000, -1}, {0, 999}, {1000, 1999}, {10000, 10999}, {20000, 20999}}};

struct Factory {
  Range& Band(Layer layer) { return bands.at(ToInt(layer)); }

  bool initialized = false;
  std::string groupName;
  std::vector<Ref<Group>> groupList;
  // An object that was never shown goes without a word, so the list is swept whenever it has doubled.
  std::size_t sweepAt = 0;
  Ref<Node> trs;
  Ref<gfx::Camera> cam;
  Bands bands = kBands;
};

Factory& State() { return World::System<Factory>(); }

// Tells whether anything took the order.
bool AssignOrder(Node& object, int order, bool underCanvas) {
  bool assigned = false;
  for (const Ref<ui::Canvas>& canvas : object.GetAllInChildren<ui::Canvas>(Search::kAll)) {
    if (!canvas->camera) canvas->camera = State().cam;
    // A canvas whose template already has an order other than 0 keeps it and takes nothing from
    // the band.
    if (canvas->order != 0) continue;
    canvas->order = order;
    assigned = true;
  }
  for (const Ref<gfx::ParticleSystem>& particles : object.GetAllInChildren<gfx::ParticleSystem>(Search::kAll)) {
    particles->sortingOrder = order;
    // Particles take the order either way, but under a canvas they do not count as having used
    // one.
    assigned = assigned || !underCanvas;
  }
  return assigned;
}

void AddGroupUI(Group& group, bool addOrder) {
  Factory& state = State();
  if (std::ranges::find(state.groupList, Ref<Group>(group)) != state.groupList.end()) return;
  if (group.layer != Layer::None && addOrder) state.Band(group.layer).Set(group.order + 1);
  if (state.groupList.size() >= state.sweepAt) {
    std::erase(state.groupList, nullptr);
    state.sweepAt = 2 * state.groupList.size();
  }
  state.groupList.emplace_back(group);
}

// The entry itself goes at the next sweep.
void RemoveGroupUI(Group& group) {
  // The layer is cleared first, so that the loop below passes over this group, whose entry is
  // still listed. With orders 0, 1 and 2 in UI, losing 2 brings the band back to 2, while losing 0
  // leaves it at 3.
  const Layer layer = std::exchange(group.layer, Layer::None);
  if (layer == Layer::None) return;
  Range& band = State().Band(layer);
  band.cur = band.min;
  for (const Ref<Group>& other : State().groupList) {
    if (other && other->layer == layer) band.Set(std::max(band.cur, other->order + 1));
  }
}

}  // namespace

void Group::OnDestroy() { RemoveGroupUI(*this); }

namespace Manager {

void Initialize(Ref<Node> trs, Ref<gfx::Camera> cam) {
  Factory& state = State();
  if (std::exchange(state.initialized, true)) return;
  state.trs = std::move(trs);
  state.cam = std::move(cam);
  state.bands = kBands;
}

void Terminate() { State().initialized = false; }
Ref<Node> Root() { return State().trs; }
Ref<gfx::Camera> CameraUI() { return State().cam; }
void BeginGroup(std::string group) { State().groupName = std::move(group); }
void EndGroup() { State().groupName.clear(); }

// The last made goes first, so the band falls back through each order in turn.
void ClearGroup(std::string_view group) {
  std::vector<Ref<Group>>& list = State().groupList;
  std::erase(list, nullptr);
  // Destroying a group does not shorten this list, which keeps the walk valid; an entry can turn
  // null on the way when its parent goes first.
  for (auto each = list.rbegin(); each != list.rend(); ++each) {
    if (*each && (*each)->label == group) (*each)->GetNode().Destroy();
  }
}

void Clear() {
  if (Root()) Root()->DestroyChildren();
}

Node& Create(const Node& original, Ref<Node> root, const CreateOptions& options) {
  if (!root) root = Root();
  Node& object = original.Clone(root);
  object.SetName(options.name.empty() ? Replace(object.Name(), "(Clone)", "") : options.name);

  const Ref<ui::Canvas> above = root ? root->GetInParents<ui::Canvas>(Search::kAll) : nullptr;
  const int current = State().Band(options.layer).cur;
  Group& group = object.GetOrAdd<Group>();
  group.label = options.group.empty() ? State().groupName : options.group;
  // With UI at 4, a free object draws at 4 and the band moves on to 5; under a canvas of order 7,
  // its canvases take 7 and the band stays.
  if (options.layer != Layer::None && AssignOrder(object, above ? above->order : current, static_cast<bool>(above))) {
    group.layer = options.layer;
    group.order = current;
  }
  AddGroupUI(group, !above);
  return object;
}

Ref<Node> Create(const Shared<Template>& obj, Ref<Node> root, const CreateOptions& options) {
  return obj ? &Create(obj->Root(), std::move(root), options) : nullptr;
}

Ref<Node> Create(std::string_view path, Ref<Node> root, const CreateOptions& options) {
  return Create(Resources::Load<Template>(path), std::move(root), options);
}

// The arguments are taken by value, as the routine still needs them a frame later.
Routine CreateAsync(Callback<void(Ref<Node>)> callback, std::string path, Ref<Node> root, CreateOptions options) {
  co_await NextFrame();
  callback(Create(path, root, options));
}

}  // namespace Manager
}  // namespace ORVFW::uGUI
