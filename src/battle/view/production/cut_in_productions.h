// CutInProductions: the battle's two production slots, in which short authored productions play inside the field
// itself. The PvP slot plays the parties' entry and the PvP and training results, and puts the battle's models on its
// markers every frame; the enemy slot plays an enemy's special attack. While a slot holds a production the camera
// director follows that production's camera rig, the PvP slot's before the enemy slot's.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/battle_scene_state.h"
#include "core/scene/scene_part.h"
#include "engine/base/ref.h"

class CharaModelHandle;
class ExAnimator;
class Node;

namespace battle {

class BattleCamera;
class FieldUpkeep;
struct ProductionCamera;

// The node names of a production's camera rig and character markers, matched by prefix.
inline constexpr std::string_view kAuthCamPos = "CAM_camera1___";
inline constexpr std::string_view kAuthCamItr = "CAM_camera1_aim___";
inline constexpr std::string_view kAuthCamFov = "CAM_camera1_focallength___";
inline constexpr std::string_view kAuthCamRol = "CAM_camera1_twist___";
inline constexpr std::string_view kAuthChara = "CHARA_";

// The number of a character marker: the second "_"-separated part of its name; none for a name of another form.
std::optional<int> MarkerNumberOf(std::string_view name);
// Whether a marker's model walks forward by the clip's time: the result's runners (markers 9 and up) once the battle
// has ended.
bool MarkerRunsForward(int marker, STEP step);

class CutInProductions final : public ScenePart {
 public:
  CutInProductions(BattleSceneState& state, BattleCamera& camera, FieldUpkeep& upkeep);

  // The PvP slot. `typ` is the index in `pvpAuthObj`: 0 the entry, 1 the win (or the training result), 2 the loss.
  void PlayPvpAuth(int typ);
  bool IsPlayingPvpAuth() const;
  // Seconds into the production's clip; 0 without one.
  float GetPvpAuthTime() const;
  void StopPvpAuth();

  // The enemy slot, with the enemy's prepared production (its `authObj`).
  void PlayEmyAuth(const Ref<Node>& obj);
  bool IsPlayingEmyAuth() const;
  void StopEmyAuth();

  // Puts the models of `pvpAuthChr`, else of `pvpAuthQpy`, on the PvP production's markers.
  void PlacePvpAuthChara();

  // Instantiates the battle's PvP productions (the set-up's `pvpAuthName`) under `parent`, in the same order.
  void CreatePvpAuthObj(const std::vector<std::string>& names, const Ref<Node>& parent);
  // Where the opening of each battle finds the set-up's production names and the field; both must outlive this.
  void SetSource(const std::vector<std::string>& names, const Ref<Node>& field) {
    names_ = &names;
    field_ = &field;
  }

  // A training battle's two dojo hosts, made with the battle so that its entry waits for their models; nothing for
  // another battle.
  void CreateHosts();
  // Whether every extra model of the productions has finished loading.
  bool HostsLoaded() const;
  // The opening makes the battle's PvP productions.
  void OnStartSceneFade() override;
  // The frame: the markers, while a PvP production is held.
  bool Update() override;
  // Empties both slots and takes down the productions and the extra models made for them.
  void OnDisableScene() override;

  // The PvP slot's productions, in the order of the set-up's names.
  std::vector<Ref<Node>> pvpAuthObj;
  // The clip of the production in each slot; none when the slot is empty. The rig's nodes are the camera
  // director's `pvpAuthCamera` and `emyAuthCamera`.
  Ref<ExAnimator> pvpAuthAnim;
  Ref<ExAnimator> emyAuthAnim;
  // The PvP production's character markers by number.
  std::map<int, Ref<Node>> pvpAuthPos;
  // The battle's models to be placed by marker number, and the extra models of the productions (the training hosts at
  // 6 and 7, the mascots that fill a PvP result).
  std::map<int, Ref<CharaModelHandle>> pvpAuthChr;
  std::map<int, Ref<CharaModelHandle>> pvpAuthQpy;

 private:
  // Plays the first active clip in `obj` from its start; fills `rig` from its camera nodes, and `markers` when given.
  static Ref<ExAnimator> Start(Node& obj, ProductionCamera& rig, std::map<int, Ref<Node>>* markers);

  BattleSceneState& state_;
  BattleCamera& camera_;
  FieldUpkeep& upkeep_;
  const std::vector<std::string>* names_ = nullptr;
  const Ref<Node>* field_ = nullptr;
};

}  // namespace battle
