// RoomCharas: the characters of the tree house's rooms, the own room's and a visited one's (`other`). Each frame it
// forms and checks the groups on the furniture, then drives every character: her model's load, her place on her
// seat, the motion that her piece's action chooses, her fade, her voices, and what she holds and shows.
#pragma once

#include <span>
#include <unordered_map>

#include "core/scene/scene_part.h"
#include "engine/base/random.h"
#include "treehouse/chara/action_ctrl.h"
#include "treehouse/chara/action_kinds.h"
#include "treehouse/chara/chara_ctrl.h"
#include "treehouse/chara/room_voices.h"
#include "treehouse/furniture/furniture_actions.h"
#include "treehouse/furniture/furniture_ctrl.h"
#include "treehouse/scene/tree_house_state.h"

class RandomSource;
namespace gfx {
class Camera;
}

namespace treehouse {

class RoomCharas final : public ScenePart, public FurnitureActions {
 public:
  // The characters stand under `charaBase`, a node of the field.
  RoomCharas(TreeHouseState& state, Node& field, Node& charaBase, gfx::Camera& camera);

  // The rooms' pieces, and the piece taken up in the edit mode: the furniture's own lists.
  void SetRooms(FurnitureList& own, FurnitureList& other, FurnitureCtrl* const& moving);
  void SetRandom(RandomSource& random) { random_ = &random; }

  // The entry takes the owned characters, places the room's once its request has been answered, and waits until
  // their models have loaded.
  void OnEnableScene() override;
  bool OnEnableSceneWait() override;
  void OnStartSceneFadeWait() override;
  bool Update() override;
  // The leave takes every character out of both rooms.
  void OnDisableScene() override;
  bool OnDisableSceneWait() override;

  // Appends the room's placed characters to its list.
  void SetChara(bool other);
  void CtrlAction(bool other);
  void CtrlChara(bool other);

  // Every character of the room leaves; the room is empty once the frames have faded them out.
  void RemoveAll(bool other);
  bool IsEmpty(bool other) { return Charas(other).empty(); }
  // Every character of the room shows her model.
  bool IsLoaded(bool other);
  // A friend of the room, her model loaded, has no seat on its pieces (WaitsForSeat).
  bool WaitsForSeat(bool other);

  CharaList& Charas(bool other) { return other ? otherChara : charaList; }
  ActionList& Actions(bool other) { return other ? otherAction : actionList; }
  FurnitureList& Furniture(bool other);
  // The slot numbers on the seats of a room's piece, seat by seat; empty when nobody uses it.
  std::span<const int> CharasOn(bool other, int no) const override;
  // The game screens of the pieces whose action has one: their effects are loaded with the piece, shown each frame by
  // the piece's group, and go with the piece.
  void EffectInit(FurnitureCtrl& piece) override;
  bool EffectCheck(const FurnitureCtrl& piece) const override;
  void EffectTerm(FurnitureCtrl& piece) override;
  void Effect(FurnitureCtrl& piece, bool other) override;
  void StickInit(FurnitureCtrl& piece) override;

  // Every owned character, taken at each entry.
  std::vector<Shared<CharaPackData>> haveCharaPackList;
  CharaList charaList, otherChara;
  ActionList actionList, otherAction;

 private:
  struct Frame;

  void CtrlRemoved(CharaCtrl& cc, float fade);
  void CreateModel(CharaCtrl& cc, bool other);
  void CtrlShown(CharaCtrl& cc, bool other, const Frame& frame);
  // What the motion's choice plays: the motion, at the group's speed, with its reaction voices, or else the voices
  // that the motion says now and then.
  struct Playing {
    ActionCtrl* group;
    float speed;
    float startAlpha;
    float dt;
  };
  void PlayChoice(CharaCtrl& cc, const MotionChoice& choice, const Playing& playing, VoiceList& voices);
  bool RoomDark() const;
  bool MainCameraActive() const;

  TreeHouseState& state_;
  Ref<Node> field_;
  Ref<Node> charaBase_;
  Ref<gfx::Camera> camera_;
  FurnitureList* own_ = nullptr;
  FurnitureList* other_ = nullptr;
  FurnitureCtrl* const* moving_ = nullptr;
  // The game's stream unless a test gives another.
  RandomSource* random_ = &GameRandom();
  bool placed_ = false;
  // The game screen that each piece shows.
  std::unordered_map<const FurnitureCtrl*, Shared<EffectData>> screens_;
};

}  // namespace treehouse
