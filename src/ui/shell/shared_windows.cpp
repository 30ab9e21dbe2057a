/*
 * Builds shared windows from their rows and orders them among their siblings. GetNode makes the
 * node, stores it and has PutInPlace sort it in; the header's Get then adds the controller, sets
 * it up and calls FinishMaking, or Discard on a throw. FindNode, IsOpen and Tell only read the
 * map.
 */
#include "ui/shell/shared_windows.h"

#include "assets/asset_manager.h"
#include "core/screen/safe_area_scaler.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "ui/shell/window_places.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using Source = WindowPlace::Source;

Node& Make(const WindowPlace& place, const Ref<Node>& parent) {
  if (place.source == Source::kPanel) return Node::CreatePanel(place.name, parent);
  if (place.source == Source::kBuiltIn) return Resources::Instantiate(place.path, parent);
  const Ref<Node> instance = AssetManager::InstantiateAssetData(place.path, parent);
  if (!instance) Fail("the template {} is missing", place.path);
  return *instance;
}

void MoveAbove(Node& node, const Node& other) {
  // Going last first closes the gap the node leaves: from 2, with the other at 5, the other drops
  // to 4 and the node lands on 5.
  node.SetAsLastSibling();
  node.SetSiblingIndex(other.SiblingIndex() + 1);
}

}  // namespace

Node& SharedWindows::GetNode(WindowId id) {
  if (const Ref<Node> made = FindNode(id)) return *made;
  const WindowPlace& place = PlaceOf(id);
  // No node is stored for such a window, so Discard takes only its controller and leaves the panel
  // standing.
  if (place.source == Source::kParent) return GetNode(place.parent);

  Node& window = Make(place, FindNode(place.parent));
  if (!place.name.empty()) window.SetName(place.name);
  if (place.safeArea) window.GetOrAdd<SafeAreaScaler>();
  // Stored before PutInPlace, which calls GetNode again and would otherwise make a second window.
  windows_[id].node = window;
  PutInPlace(id);
  return window;
}

void SharedWindows::PutInPlace(WindowId id) {
  const WindowPlace& place = PlaceOf(id);
  Node& window = GetNode(id);
  if (window.Parent() != FindNode(place.parent)) window.SetParent(FindNode(place.parent));
  window.SetAsLastSibling();

  const auto indicesOf = [this](const std::vector<WindowId>& ids) {
    std::vector<int> indices;
    for (const WindowId other : ids) {
      if (const Ref<Node> node = FindNode(other)) indices.push_back(node->SiblingIndex());
    }
    return indices;
  };
  // Neighbours at 2 and 5 give 6 here; as `below` they would give 2, pushing both up.
  if (const std::vector<int> lower = indicesOf(place.above); !lower.empty()) {
    window.SetSiblingIndex(std::ranges::max(lower) + 1);
  } else if (const std::vector<int> higher = indicesOf(place.below); !higher.empty()) {
    window.SetSiblingIndex(std::ranges::min(higher));
  }
  if (const Ref<Node> lifted = FindNode(place.lifts)) MoveAbove(*lifted, window);
}

void SharedWindows::FinishMaking(WindowId id) {
  if (PlaceOf(id).hidden) GetNode(id).SetActive(false);
}

void SharedWindows::Discard(WindowId id) {
  // The entry leaves the map before the destruction, so a lookup made during it finds nothing.
  const Entry entry = std::exchange(windows_[id], {});
  if (entry.node) {
    entry.node->DestroyNow();
  } else if (entry.controller) {
    entry.controller->DestroyNow();
  }
}

Ref<Node> SharedWindows::FindNode(WindowId id) const { return ValueOr(windows_, id).node; }

bool SharedWindows::IsOpen(WindowId id) const {
  if (const Ref<CguiOpenWindowCtrl> modal = Find<CguiOpenWindowCtrl>(id)) return !modal->FinishedClose();
  const auto* window = dynamic_cast<const SharedWindow*>(ValueOr(windows_, id).controller.Get());
  return window && window->IsWindowOpen();
}

void SharedWindows::Tell(WindowId id, void (SharedWindow::*message)()) const {
  if (auto* window = dynamic_cast<SharedWindow*>(ValueOr(windows_, id).controller.Get())) (window->*message)();
}
