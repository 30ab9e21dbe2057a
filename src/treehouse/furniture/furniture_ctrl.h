// FurnitureCtrl: one piece of furniture standing in a tree-house room, with its root node, its model once loaded, and
// what the room reads from that model (seats, slots, switch groups, clock hands, cameras, the edit board).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "treehouse/furniture/furniture_data.h"

// A slot that a small item or a poster can rest on: the slot object under the model's slot node, with its free space.
// A piece's slots stay in the order the model lists them, so that ties go to the first.
struct FurnitureSlot {
  Ref<Node> node;
  Vec3 space;
};
using FurnitureSlots = std::vector<FurnitureSlot>;

// The slot that holds this node, or none.
const FurnitureSlot* FindSlot(const FurnitureSlots& slots, const Node* node);

class FurnitureCtrl {
 public:
  using Category = FurnitureData::Category;

  // What its number says: placed and saved, newly taken and not yet decided, or going away.
  enum class Life { NEW, PLACED, REMOVED };
  // Where its model stands.
  enum class ModelState { CREATED, LOADING, SHOWN, REMOVED, DESTROYED };

  // `obj` must already stand at its place: the outline is taken from it.
  FurnitureCtrl(int no, Shared<FurnitureData> data, Vec3 pos, float dir, Ref<Node> obj, bool onoff);

  // Takes the outline and the wall depth again from where the root stands now.
  void CalcCorner();

  Life life() const { return no > 0 ? Life::PLACED : no == 0 ? Life::NEW : Life::REMOVED; }
  ModelState modelState() const;
  Category category() const { return data->category(); }
  bool Is(Category kind) const { return data && data->category() == kind; }
  // The root's world position and height as they stand now, which a move may have changed from `pos`.
  Vec3 Position() const { return obj->Position(); }
  float Height() const { return obj->Position().y; }
  // The shelf's floor projection: its lower edge pushed into the room by its depth.
  std::vector<Vec3> ShelfQuad() const;
  // Whether the node is one of this piece's small-item or poster slots.
  bool HasGridSlot(const Node* node) const { return FindSlot(grid, node) != nullptr; }
  bool HasPosterSlot(const Node* node) const { return FindSlot(pstr, node) != nullptr; }

  int no = 0;
  Shared<FurnitureData> data;
  Vec3 pos;
  float dir = 0;
  std::string path;
  Ref<Node> obj;
  Ref<Node> mdl;
  std::vector<Ref<Node>> on;
  std::vector<Ref<Node>> off;
  std::vector<Ref<Node>> chr;
  std::vector<Ref<gfx::MeshRenderer>> mesh;
  // Between -1 and 1; 0 or less is unseen.
  float alpha = 0;
  Ref<Node> board;
  std::vector<Vec3> corner;
  Vec3 walloff{0};
  Ref<Node> depend;
  Ref<Node> movdep;
  FurnitureSlots grid;
  FurnitureSlots pstr;
  std::string mainTex;
  std::string addTex;
  // None until the usable seats are worked out, and again when they must be.
  std::optional<std::vector<Ref<Node>>> action;
  std::vector<Ref<Node>> stick;
  std::vector<Vec3> stickMin;
  std::vector<Vec3> stickMax;
  int rug = 0;
  std::string light;
  Ref<Node> sw;
  bool onoff = false;
  bool chgmdl = false;
  std::vector<Ref<Node>> clockH;
  std::vector<Ref<Node>> clockM;
  std::vector<Ref<Node>> clockS;
  std::vector<Ref<Node>> cam;
  // The places at which a character's throws aim, anywhere in the model, by the number that the throw names.
  std::map<int, Ref<Node>> throwTargets;
  Ref<Node> handle;
};

// A room's pieces in their list order: the order of stacking, picking and comparing.
using FurnitureList = std::vector<Shared<FurnitureCtrl>>;
