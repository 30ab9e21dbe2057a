// A small tree-house room for the placement rules: a 4 x 4 floor grid at height 0, a wall along z = 2 that faces the
// room with a gap from x = -0.1 to 0.1, a door poster slot in the gap, and helpers to build pieces and slots. The
// editing tests build the same room over the shell, with the room that the edit flows see.
#pragma once

#include <array>
#include <string>

#include "engine/render/collider.h"
#include "tests/support/engine/scene/world_test.h"
#include "treehouse/edit/edit_target.h"
#include "treehouse/rules/placement_room.h"

namespace treehouse {

using Category = FurnitureCtrl::Category;

template <class Base, class Room>
class PlacementTestOf : public Base {
 public:
  PlacementTestOf() {
    room.floorGrid = Grid("FloorGrid", {{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}});
    room.wallGrid = Grid("WallGrid", {{-2, 0, 2},
                                      {-2, 3, 2},
                                      {-0.1F, 3, 2},
                                      {-0.1F, 0, 2},  //
                                      {0.1F, 0, 2},
                                      {0.1F, 3, 2},
                                      {2, 3, 2},
                                      {2, 0, 2}});
    Node& door = Node::Create("pos_pstr_door_a");
    door.SetPosition({0, 1, 2});
    doorSlot = Slot(door, "poster_a");
    room.doorPstr.push_back({doorSlot, Vec3(0.5F)});
  }

  // One collider made of quads, four corners each, clockwise as seen from its front.
  static Ref<Node> Grid(const std::string& name, const std::vector<Vec3>& corners) {
    gfx::MeshData data;
    for (const Vec3& corner : corners) data.vertices.push_back({.position = corner});
    for (std::uint32_t first = 0; first + 3 < corners.size(); first += 4) {
      data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    Node& node = Node::Create(name);
    node.Add<gfx::MeshCollider>().sharedMesh = MakeShared<gfx::Mesh>(std::move(data));
    return node;
  }

  static Shared<FurnitureData> Kind(Category category, Vec3Int siz, Vec3 objSiz,
                                    std::string modelFileName = "st_room_600001_a_mdl", int id = 600001) {
    MstMasterRoomFurnitureData row{.id = id};
    row.categoryMain = ToInt(category);
    row.modelFileName = std::move(modelFileName);
    return KindOf(row, siz, objSiz);
  }
  static Shared<FurnitureData> KindOf(const MstMasterRoomFurnitureData& row, Vec3Int siz = {1, 1, 1},
                                      Vec3 objSiz = Vec3(0)) {
    auto kind =
        MakeShared<FurnitureData>(MakeShared<TreeHouseFurnitureStatic>(MakeShared<MstMasterRoomFurnitureData>(row)));
    kind->siz = siz;
    kind->objSiz = objSiz;
    return kind;
  }

  FurnitureCtrl& Put(const Shared<FurnitureData>& kind, Vec3 pos, float dir = 0, int no = 1) {
    Node& obj = Node::Create("M" + std::to_string(room.furnitureList.size() + 1));
    obj.SetPosition(pos);
    obj.SetEuler({0, dir, 0});
    room.furnitureList.push_back(MakeShared<FurnitureCtrl>(no, kind, pos, dir, obj, false));
    return *room.furnitureList.back();
  }

  // Takes the piece up: it becomes the one moved, now standing at `to`.
  FurnitureCtrl& Move(FurnitureCtrl& piece, Vec3 to, float dir = 0) {
    room.furnitureMove = &piece;
    piece.obj->SetPosition(to);
    piece.obj->SetEuler({0, dir, 0});
    return piece;
  }

  static Ref<Node> Slot(Node& place, const std::string& name) { return Node::Create(name, place); }

  // A small-item (or poster) slot on the piece, its place at `local` in the piece's frame.
  Ref<Node> AddSlot(FurnitureCtrl& piece, Vec3 local, Vec3 space, bool poster = false) {
    const std::string letter(1, static_cast<char>('a' + piece.grid.size() + piece.pstr.size()));
    Node& place = Node::Create((poster ? "pos_pstr_interior_" : "pos_obj_interior_") + letter, piece.obj);
    place.SetLocalPosition(local);
    Ref<Node> slot = Slot(place, (poster ? "poster_" : "depend_") + letter);
    (poster ? piece.pstr : piece.grid).push_back({slot, space});
    return slot;
  }

  bool Allowed(const std::vector<FurnitureCtrl*>& result) const {
    return std::ranges::find(result, room.furnitureMove) != result.end();
  }

  Room room;
  Ref<Node> doorSlot;
};

using PlacementTest = PlacementTestOf<WorldTest, PlacementRoom>;

// The room as the edit sees it: its pieces and grids, and what the edit aims at in it.
struct EditedRoom : PlacementRoom, EditTarget {};

}  // namespace treehouse
