#include "treehouse/edit/placement_furniture.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/render/renderer.h"
#include "treehouse/rules/floor_check.h"
#include "treehouse/rules/grid_probes.h"
#include "treehouse/rules/placement_geometry.h"
#include "treehouse/rules/slot_rules.h"
#include "treehouse/rules/wall_check.h"
#include "treehouse/stage/camera_views.h"

namespace treehouse {

namespace {

using Category = FurnitureCtrl::Category;

// Cells per world unit of the two grids.
constexpr float kFloorCells = 4;
constexpr float kWallCells = 8;
// A hanging that faces its target's wall less than this turns to it at once.
constexpr float kFacingWall = 0.9F;

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}
float Yaw(const Node& node) { return node.Euler().y; }
void Turn(Node& node, float yaw) { node.SetEuler({0, yaw, 0}); }

// The support's place: a slot's parent, or the support itself when it has none.
Node& PlaceOf(Node& support) { return support.Parent() != nullptr ? *support.Parent() : support; }

// Runs the wall grid turned to the hanging's wall, so that wall faces -z, and turns it back.
template <class Work>
void WithWallTurned(Node& wallGrid, float yaw, Work work) {
  Turn(wallGrid, -yaw);
  work();
  Turn(wallGrid, 0);
}

bool PlaceHanging(EditRoom& room, FurnitureCtrl& piece) {
  Show(room.floorGrid, false);
  Show(room.wallGrid, true);
  Node& obj = *piece.obj;
  if (room.HasTarget() && room.wallGrid) {
    const Vec3 facing = obj.Rotation() * Vec3(0, 0, -1);
    if (piece.movdep || glm::dot(facing, room.moveNrm) < kFacingWall) {
      obj.SetPosition(room.movePos);
      room.moveRot = Round30(ToEuler(LookRotation(-room.moveNrm)).y);
      Turn(obj, room.moveRot);
    }
    Node& grid = *room.wallGrid;
    WithWallTurned(grid, Yaw(obj), [&] {
      const Vec3 prev = grid.TransformPoint(obj.Position()) * kWallCells;
      Vec3 next = grid.TransformPoint(room.movePos) * kWallCells;
      const auto sx = static_cast<float>(piece.data->siz.x);
      const auto sy = static_cast<float>(piece.data->siz.y);
      for (const Vec2& corner : {Vec2(sx, -sy), Vec2(-sx, -sy), Vec2(-sx, sy), Vec2(sx, sy)}) {
        next = ChkWallColli(room, prev, next, corner.x, corner.y);
      }
      obj.SetPosition(grid.InverseTransformPoint(next / kWallCells));
    });
  } else if (!room.HasTarget() && !room.touchView) {
    if (!piece.movdep && room.wallGrid) {
      Node& grid = *room.wallGrid;
      WithWallTurned(grid, Yaw(obj), [&] {
        room.movePos = grid.TransformPoint(obj.Position()) * kWallCells;
        room.movePos.x = RoundToEven(room.movePos.x);
        room.movePos.y = RoundToEven(room.movePos.y);
        if (const float depth = ChkWallGrid(room, room.movePos); depth > kNoWallBelow) room.movePos.z = depth;
        obj.SetPosition(grid.InverseTransformPoint(room.movePos / kWallCells));
      });
    } else if (piece.movdep) {
      Node& place = PlaceOf(*piece.movdep);
      obj.SetPosition(place.Position());
      obj.SetRotation(place.Rotation());
    }
  }
  if (!piece.board) return false;
  const std::vector<FurnitureCtrl*> accepted = ChkPutWall(room);
  return std::ranges::find(accepted, &piece) != accepted.end();
}

bool PlaceOnFloor(EditRoom& room, FurnitureCtrl& piece) {
  Show(room.floorGrid, true);
  Show(room.wallGrid, false);
  if (!room.floorGrid) return false;
  Node& obj = *piece.obj;
  Node& grid = *room.floorGrid;
  Turn(obj, Round30(Yaw(grid) + room.moveRot));
  if (room.HasTarget()) {
    const Vec3 prev = grid.InverseTransformPoint(obj.Position()) * kFloorCells;
    Vec3 next = grid.InverseTransformPoint(room.movePos) * kFloorCells;
    const Vec3 size = AngleAxis(room.moveRot, kUp) * Vec3(piece.data->siz.x, 0, piece.data->siz.z);
    for (const Vec2& corner :
         {Vec2(size.x, size.z), Vec2(-size.x, size.z), Vec2(size.x, -size.z), Vec2(-size.x, -size.z)}) {
      next = ChkFloorColli(room, prev, next, corner.x, corner.y);
    }
    obj.SetPosition(grid.TransformPoint(next / kFloorCells));
  } else if (!room.touchView) {
    if (!piece.movdep) {
      room.movePos = grid.InverseTransformPoint(obj.Position());
      room.movePos.x = RoundToEven(room.movePos.x * kFloorCells) / kFloorCells;
      room.movePos.z = RoundToEven(room.movePos.z * kFloorCells) / kFloorCells;
      obj.SetPosition(grid.TransformPoint(room.movePos));
    } else {
      Node& place = PlaceOf(*piece.movdep);
      obj.SetPosition(place.Position());
      Turn(obj, Yaw(place) + Round90(WrapAngle(Yaw(obj) - Yaw(place))));
    }
  }
  if (!piece.board) return false;
  const std::vector<FurnitureCtrl*> accepted = ChkPutFloor(room);
  return std::ranges::find(accepted, &piece) != accepted.end();
}

}  // namespace

void PlacementFurniture(const TreeHouseState& state, EditRoom& room, EditScreen& screen) {
  FurnitureCtrl* piece = room.furnitureMove;
  const bool placing = state.modes.IsPlacement() && piece != nullptr && piece->obj;
  if (placing) {
    bool ok = false;
    bool view = true;
    const Category kind = piece->category();
    if (kind == Category::CURTAIN) {
      Show(room.floorGrid, false);
      Show(room.wallGrid, false);
      if (room.moveCurtain) {
        piece->board = room.moveCurtain;
        piece->obj->SetPosition(room.moveCurtain->Position());
        room.moveRot = Round30(Yaw(*room.moveCurtain));
        Turn(*piece->obj, room.moveRot);
      }
      ok = static_cast<bool>(piece->board);
    } else if (kind == Category::WALL_HANGINGS) {
      ok = PlaceHanging(room, *piece);
    } else if (piece->data->IsPaper() || kind == Category::CEIL_LIGHT) {
      Show(room.floorGrid, false);
      Show(room.wallGrid, false);
      const Vec3 at = kind == Category::CEIL_LIGHT && room.lightLoc ? room.lightLoc->Position() : Vec3(0);
      StandAt(*piece->obj, at, 0);
      ok = piece->no == 0;
      view = false;
    } else {
      ok = PlaceOnFloor(room, *piece);
    }
    screen.SetBtnOk(ok, view);
  } else {
    Show(room.floorGrid, false);
    Show(room.wallGrid, false);
  }
  room.movePos.y = kNoTarget;
  room.moveCurtain = nullptr;
  const bool curtainPlaced = placing && piece->Is(Category::CURTAIN);
  for (const Ref<Node>& rail : room.curtainBoard) {
    if (!rail || room.RailTaken(rail.Get())) continue;
    rail->SetActive(curtainPlaced);
    if (curtainPlaced) {
      if (const Ref<gfx::Renderer> renderer = rail->Get<gfx::Renderer>())
        renderer->GetMaterial().SetColor("_TintColor", kFreeRailTint);
    }
  }
}

}  // namespace treehouse
