/*
 * Builds the nodes from which the game grows: the wiring and the resident managers first, then the
 * root of the interface, and last the node whose GameInitializer attaches the remaining managers
 * when it starts. ClosedScenes separately compares the declared scene names with the current
 * table.
 */
#include "app/game.h"

#include "app/game_initializer.h"
#include "app/wiring.h"
#include "assets/ab/proxy_manager.h"
#include "core/framework/resident_process.h"
#include "core/scene/scene_table.h"
#include "core/sound/sound_manager.h"
#include "core/time/network_time.h"
#include "core/touch/touch_manager.h"
#include "data/purchase/store_manager.h"
#include "engine/templates/resources.h"
#include "net/manager.h"
#include "ui/scroll/scroll_param_define.h"

namespace {

// The managers that GameInitializer finds in place. They update in this order.
void AddResidentManagers(Node& host) {
  host.Add<SoundManager>();
  host.Add<ORVFW::Http::Manager>();
  host.Add<ORVFW::Touch::Manager>();
  host.Add<ORVFW::Common::Time::Manager>();
  host.Add<ORVFW::Common::ResidentProcess::Manager>();
  host.Add<ORVFW::Ab::Manager>();
  host.Add<ORVFW::Ab::ProxyManager>();
  host.Add<ORVFW::InAppPurchase::Manager>();
  host.Add<DebugScrollSensitivity>();
}

}  // namespace

void StartGame() {
  WireRooms();
  AddResidentManagers(Node::Create("ResidentManagers"));
  Resources::Instantiate("prefab/UiRoot");
  // Comes after AddResidentManagers because GameInitializer, on its start, calls
  // SoundManager::Instance() and expects the manager to exist.
  Node::Create("GameInitializer").Add<GameInitializer>();
}

std::vector<std::string> ClosedScenes() {
  std::vector<std::string> closed;
  for (const SceneName name : EnumValues<SceneName>()) {
    // None stands for no scene, so its absence from the table is not reported.
    if (name != SceneName::None && !SceneTable::Current().Has(name)) closed.push_back(EnumName(name));
  }
  return closed;
}
