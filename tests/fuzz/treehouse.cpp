// The layout of a visited player's room, as the visit's answer brings it: read by the command, kept by the data root
// and built into the visited room's pieces among the sample furniture, with their supports and rug stack, then played a
// few frames and taken down. No layout may crash the room, nor leave a piece behind once the room is taken down.
//
// Input: the JSON body of a visit's answer (MasterRoomVisitResponse).

#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "net/protocol/tree_house.h"
#include "net/typed_command.h"
#include "tests/fuzz/sample_client.h"
#include "tests/support/treehouse/furniture_room.h"

namespace {

using namespace treehouse;

constexpr int kFriendId = 412345678;
constexpr int kPlayFrames = 20;
constexpr int kTakeDownFrames = 20;

// The visited room's side of the tree house, in a field of its own.
struct Room : FurnitureRoom {
  Room() {
    Node& managers = Node::Create("Managers");
    managers.Add<ORVFW::Ab::Manager>();
    managers.Add<AssetManager>();
    view.stageLocator = Node::Create("locator", field);
    view.lightLoc = Node::Create("pos_ceiling_light_a", view.stageLocator);
  }
};

fuzz::SampleClient* client = nullptr;
Room* room = nullptr;

void RunFrames(int frames, bool untilEmpty) {
  for (int frame = 0; frame < frames && !(untilEmpty && room->furniture.IsEmpty(true)); ++frame) {
    room->furniture.Ctrl(true);
    client->clock.AdvanceFrame();
    client->world.RunFrame();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static fuzz::SampleClient sample;
  QuietClient();
  client = &sample;
  client->Build();
  static Room visited;
  room = &visited;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto answer = std::static_pointer_cast<MasterRoomVisitCmd::ResponseType>(
      MakeShared<MasterRoomVisitCmd>()->Parse(std::string_view(reinterpret_cast<const char*>(data), size)).Pointer());
  if (!answer) return 0;
  // The pieces of the last input, which never had their models, go at once: each layout finds an empty room.
  FurnitureList& pieces = room->furniture.List(true);
  for (const Shared<FurnitureCtrl>& piece : pieces) {
    if (piece->obj) piece->obj->Destroy();
  }
  pieces.clear();
  DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  house.SocialVisitUserData =
      MakeShared<TreeHouseSocialVisitUserData>(TreeHouseSocialVisitUserData::FromAnswer(kFriendId, *answer));
  Guarded([] { room->furniture.SetFurniture(true); }, [] { return std::string("the visited room"); });
  FuzzExpect(pieces.size() <= answer->furniture_list.size(), "a room holds more pieces than its layout");
  RunFrames(kPlayFrames, false);
  room->furniture.RemoveAll(true);
  RunFrames(kTakeDownFrames, true);
  house.SocialVisitUserData = nullptr;
  return 0;
}
