/*
 * Shows the hand tip on entry unless the user's flag turns it off, and stores that flag once a box
 * is ticked. A click flips the check mark through the actions registered in the constructor;
 * Update then notices the tick, hides both tips and starts the storing routine.
 */
#include "treehouse/modes/tree_house_tips.h"

#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "engine/base/waits.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"

namespace treehouse {

namespace {

// A mark on a hidden tip does not count, so hiding the roots in Update also keeps the next frame
// from storing again.
bool Ticked(const TipView& tip) { return tip.root->IsActive() && tip.Img_Check->IsActive(); }

}  // namespace

TreeHouseTips::TreeHouseTips(const TreeHouseState& state, TreeHouseScreens& screens)
    : state_(state), screens_(screens) {
  screens_.SetAction(ButtonAction::kToggleTipsHand, {this, [this] { Toggle(screens_.MainView().tipsHand); }});
  screens_.SetAction(ButtonAction::kToggleTipsMouse, {this, [this] { Toggle(screens_.MainView().tipsMouse); }});
}

void TreeHouseTips::OnEnableScene() {
  const TreeHouseMainView& view = screens_.MainView();
  view.tipsHand.root->SetActive(!DataManager::DmGameStatus().MakeUserFlagData().InformationsFlag.DisableTreeHouseTips);
  view.tipsMouse.root->SetActive(false);
  for (const TipView* tip : {&view.tipsHand, &view.tipsMouse}) tip->Img_Check->SetActive(false);
}

void TreeHouseTips::Toggle(const TipView& tip) const {
  // The button table lets these buttons act in any mode, so a tip that is not shown is turned away
  // here.
  if (tip.root->IsActive()) tip.Img_Check->SetActive(!tip.Img_Check->IsActive());
}

bool TreeHouseTips::Update() {
  const TreeHouseMainView& view = screens_.MainView();
  // A tick that stands during placement is handled once the placement ends.
  if (state_.modes.IsPlacement() || !(Ticked(view.tipsHand) || Ticked(view.tipsMouse))) return true;
  view.tipsHand.root->SetActive(false);
  view.tipsMouse.root->SetActive(false);
  storingHost_.Start(StoreTipsOff());
  return true;
}

Routine TreeHouseTips::StoreTipsOff() {
  // A refusal enters the room anew, which reads the flag again.
  if (!co_await RequestsAnswered()) co_return;
  // Read after the wait, so the request starts from the flags as they stand then.
  UserFlagData flags = DataManager::DmGameStatus().MakeUserFlagData();
  flags.InformationsFlag.DisableTreeHouseTips = true;
  DataManager::DmGameStatus().RequestActionUpdateUserFlag(flags);
}

void TreeHouseTips::OnDisableScene() { storingHost_.StopAll(); }

}  // namespace treehouse
