#include "picnic/scene/scene_picnic.h"

#include "core/scene/frame_step.h"
#include "picnic/chara/picnic_charas.h"
#include "picnic/energy/picnic_energy.h"
#include "picnic/loop/drops.h"
#include "picnic/loop/first_visit.h"
#include "picnic/loop/scene_change.h"
#include "picnic/loop/slot_locks.h"
#include "picnic/panels/picnic_panels.h"
#include "picnic/plays/picnic_plays.h"
#include "picnic/scene/picnic_entry.h"
#include "picnic/scene/picnic_screens.h"
#include "picnic/stage/picnic_stage.h"

namespace picnic {

// The state comes first, so that it outlives every part that shares it.
struct ScenePicnic::Parts {
  Parts()
      : screens(state),
        entry(state, screens),
        stage(state, screens),
        energy(state, screens),
        drops(state, screens),
        firstVisit(state),
        slotLocks(state),
        sceneChange(state, screens),
        charas(state),
        plays(state),
        panels(state, screens) {
    screens.charaEdited = {&screens, [this] { return static_cast<bool>(state.chgChr); }};
    screens.playEdited = {&screens, [this] { return static_cast<bool>(state.chgPly); }};
    entry.CalcEnegy = {&energy, [this] { energy.CalcEnegy(); }};
    drops.DispFood = {&energy, &PicnicEnergy::DispFood};
    sceneChange.OpenStaminaCharge = {&energy, &PicnicEnergy::OpenStaminaCharge};
    stage.SetGameType = {&plays, &PicnicPlays::SetGameType};
    screens.closeCharaPanel = {&panels, &PicnicPanels::CloseCharaPanel};
    screens.closePlayPanel = {&panels, &PicnicPanels::ClosePlayPanel};
    energy.closePanels = {&panels, [this] {
                            panels.CloseCharaPanel();
                            panels.ClosePlayPanel();
                          }};
    drops.RefreshListCounters = {&panels, &PicnicPanels::RefreshListCounters};
    panels.NextView = {&stage, &PicnicStage::NextView};
    panels.StayAtEntry = {&charas, &PicnicCharas::StayAtEntry};
    drops.ReloadStage = {&stage, &PicnicStage::RequestReload};
    charas.StageReloadWanted = {&stage, &PicnicStage::ReloadWanted};
  }

  PicnicState state;
  PicnicScreens screens;
  PicnicEntry entry;
  PicnicStage stage;
  PicnicEnergy energy;
  Drops drops;
  FirstVisit firstVisit;
  SlotLocks slotLocks;
  SceneChange sceneChange;
  PicnicCharas charas;
  PicnicPlays plays;
  PicnicPanels panels;
  FrameStep refills{{&energy, &PicnicEnergy::SendRefills}};
  FrameStep dropWindow{{&drops, &Drops::ShowWindow}};
  FrameStep counters{{&drops, &Drops::RefreshCounters}};
  FrameStep bar{{&screens, &PicnicScreens::UpdateMenu}};
  FrameStep friendsInOrder{{&charas, [this] {
                              charas.FollowSlotOrder();
                              return true;
                            }}};
};

ScenePicnic::ScenePicnic() = default;
ScenePicnic::~ScenePicnic() = default;

void ScenePicnic::CreateParts() {
  Parts& p = MakeParts<Parts>();
  // The visit: the screens and the requests, the slot records, the stage they wait for, the energy, then the panels'
  // lists with the friends at their spots, and what the stage's play needs; in each of the fade-in's hooks (its first
  // frame, each of its frames and the start of control) the friends' routines step, then the plays', so that the field
  // moves.
  // The frame: the drops' fetch, the energy display and the purchase's end, the first visit, the refills' sending, the
  // drops' window, the rank-item counters, the menu bar, the panels, the stage, the slot records (their routines put in
  // the records' order first, which a change of members may have sorted again), the plays, the slots' locks, the scene
  // change; after the animation the plays pin their held props to the characters' bones.
  // The leave: the plays' props go, the stage routine ends, the models go, the lists and the screens hide.
  AddToWalk(ScenePhase::kVisit,
            {p.screens, p.entry, p.stage, p.energy, p.panels, p.drops, p.firstVisit, p.sceneChange, p.charas, p.plays});
  AddToWalk(ScenePhase::kFrame, {p.drops, p.energy, p.firstVisit, p.refills, p.dropWindow, p.counters, p.bar, p.panels,
                                 p.stage, p.friendsInOrder, p.charas, p.plays, p.slotLocks, p.sceneChange});
  AddToWalk(ScenePhase::kLate, {p.plays});
  AddToWalk(ScenePhase::kLeave, {p.plays, p.energy, p.stage, p.drops, p.entry, p.panels, p.screens});
}

}  // namespace picnic
