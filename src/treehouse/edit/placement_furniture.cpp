/*
 * Moves the piece in hand towards the current target, or settles it on the grid or a slot when
 * there is neither a target nor a touch on the view, and reports through the OK button whether the
 * spot is acceptable. Each call uses up the target that the gestures or NewFurniture left in
 * EditTarget. Boards and movdep decide what the piece rests on, and DecideFurniture later repeats
 * the same room checks.
 */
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
  // The work sees the grid turned; the turn is taken back right after, so code outside finds it at
  // yaw 0 again.
  Turn(wallGrid, -yaw);
  work();
  Turn(wallGrid, 0);
}

bool PlaceHanging(PlacementRoom& room, EditTarget& target, FurnitureCtrl& piece) {
  Show(room.floorGrid, false);
  Show(room.wallGrid, true);
  Node& obj = *piece.obj;
  if (target.HasTarget() && room.wallGrid) {
    const Vec3 facing = obj.Rotation() * Vec3(0, 0, -1);
    // Coming off a slot or from another wall, the piece jumps to the target, so the collision
    // steps below do not start from the old place. A dot product of 0.9 is a difference of about
    // 26 degrees.
    if (piece.movdep || glm::dot(facing, target.moveNrm) < kFacingWall) {
      obj.SetPosition(target.movePos);
      target.moveRot = Round30(ToEuler(LookRotation(-target.moveNrm)).y);
      Turn(obj, target.moveRot);
    }
    Node& grid = *room.wallGrid;
    WithWallTurned(grid, Yaw(obj), [&] {
      // With the grid turned by -yaw, the forward transform brings room points into the frame
      // where the wall faces -z, and the inverse brings them back.
      const Vec3 prev = grid.TransformPoint(obj.Position()) * kWallCells;
      Vec3 next = grid.TransformPoint(target.movePos) * kWallCells;
      const auto sx = static_cast<float>(piece.data->siz.x);
      const auto sy = static_cast<float>(piece.data->siz.y);
      for (const Vec2& corner : {Vec2(sx, -sy), Vec2(-sx, -sy), Vec2(-sx, sy), Vec2(sx, sy)}) {
        // Each corner's corrected position feeds the next check, so one corner's push is kept by
        // the others.
        next = ChkWallColli(room, prev, next, corner.x, corner.y);
      }
      obj.SetPosition(grid.InverseTransformPoint(next / kWallCells));
    });
  } else if (!target.HasTarget() && !target.touchView) {
    if (!piece.movdep && room.wallGrid) {
      Node& grid = *room.wallGrid;
      WithWallTurned(grid, Yaw(obj), [&] {
        target.movePos = grid.TransformPoint(obj.Position()) * kWallCells;
        // Settles on whole cells: 1.3 units is 10.4 cells, which becomes 10, or 1.25 units.
        target.movePos.x = RoundToEven(target.movePos.x);
        target.movePos.y = RoundToEven(target.movePos.y);
        // Without a wall under the point, the depth it already had is kept.
        if (const float depth = ChkWallGrid(room, target.movePos); depth > kNoWallBelow) target.movePos.z = depth;
        obj.SetPosition(grid.InverseTransformPoint(target.movePos / kWallCells));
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

bool PlaceOnFloor(PlacementRoom& room, EditTarget& target, FurnitureCtrl& piece) {
  Show(room.floorGrid, true);
  Show(room.wallGrid, false);
  if (!room.floorGrid) return false;
  Node& obj = *piece.obj;
  Node& grid = *room.floorGrid;
  // moveRot is a turn on the floor grid, not a heading: a grid at yaw 30 and a moveRot of 90 give
  // 120.
  Turn(obj, Round30(Yaw(grid) + target.moveRot));
  if (target.HasTarget()) {
    const Vec3 prev = grid.InverseTransformPoint(obj.Position()) * kFloorCells;
    Vec3 next = grid.InverseTransformPoint(target.movePos) * kFloorCells;
    // The turn may swap the sides or make them negative; this does not matter, because the corners
    // below use both signs of each.
    const Vec3 size = AngleAxis(target.moveRot, kUp) * Vec3(piece.data->siz.x, 0, piece.data->siz.z);
    for (const Vec2& corner :
         {Vec2(size.x, size.z), Vec2(-size.x, size.z), Vec2(size.x, -size.z), Vec2(-size.x, -size.z)}) {
      next = ChkFloorColli(room, prev, next, corner.x, corner.y);
    }
    obj.SetPosition(grid.TransformPoint(next / kFloorCells));
  } else if (!target.touchView) {
    if (!piece.movdep) {
      target.movePos = grid.InverseTransformPoint(obj.Position());
      // Here the cells are quarters of a unit: 0.6 becomes 2.4 cells, then 2, which is 0.5.
      target.movePos.x = RoundToEven(target.movePos.x * kFloorCells) / kFloorCells;
      target.movePos.z = RoundToEven(target.movePos.z * kFloorCells) / kFloorCells;
      obj.SetPosition(grid.TransformPoint(target.movePos));
    } else {
      Node& place = PlaceOf(*piece.movdep);
      obj.SetPosition(place.Position());
      // Uses the same quarter turns relative to the support as Reseat, so the decision does not
      // turn the piece again.
      Turn(obj, Yaw(place) + Round90(WrapAngle(Yaw(obj) - Yaw(place))));
    }
  }
  if (!piece.board) return false;
  const std::vector<FurnitureCtrl*> accepted = ChkPutFloor(room);
  return std::ranges::find(accepted, &piece) != accepted.end();
}

}  // namespace

void PlacementFurniture(const TreeHouseState& state, PlacementRoom& room, EditTarget& target, EditScreen& screen) {
  FurnitureCtrl* piece = room.furnitureMove;
  const bool placing = state.modes.IsPlacement() && piece != nullptr && piece->obj;
  if (placing) {
    bool ok = false;
    bool view = true;
    const Category kind = piece->category();
    if (kind == Category::CURTAIN) {
      Show(room.floorGrid, false);
      Show(room.wallGrid, false);
      // A rail is set only for the call after it was picked; in later calls the board remembers
      // it.
      if (target.moveCurtain) {
        piece->board = target.moveCurtain;
        piece->obj->SetPosition(target.moveCurtain->Position());
        target.moveRot = Round30(Yaw(*target.moveCurtain));
        Turn(*piece->obj, target.moveRot);
      }
      ok = static_cast<bool>(piece->board);
    } else if (kind == Category::WALL_HANGINGS) {
      ok = PlaceHanging(room, target, *piece);
    } else if (piece->data->IsPaper() || kind == Category::CEIL_LIGHT) {
      Show(room.floorGrid, false);
      Show(room.wallGrid, false);
      const Vec3 at = kind == Category::CEIL_LIGHT && target.lightLoc ? target.lightLoc->Position() : Vec3(0);
      StandAt(*piece->obj, at, 0);
      // A paper or ceiling light needs no spot check, but only a new one can be confirmed.
      ok = piece->no == 0;
      view = false;
    } else {
      ok = PlaceOnFloor(room, target, *piece);
    }
    screen.SetBtnOk(ok, view);
  } else {
    Show(room.floorGrid, false);
    Show(room.wallGrid, false);
  }
  // Uses up the target, and also clears movePos where the settling above used it as working space.
  // It has to come after the placing.
  target.movePos.y = kNoTarget;
  target.moveCurtain = nullptr;
  const bool curtainPlaced = placing && piece->Is(Category::CURTAIN);
  for (const Ref<Node>& rail : target.curtainBoard) {
    // Rails already taken keep their state; free ones show only while a curtain is in hand.
    if (!rail || RailTaken(room, rail.Get())) continue;
    rail->SetActive(curtainPlaced);
    if (curtainPlaced) {
      if (const Ref<gfx::Renderer> renderer = rail->Get<gfx::Renderer>())
        renderer->GetMaterial().SetColor("_TintColor", kFreeRailTint);
    }
  }
}

}  // namespace treehouse
