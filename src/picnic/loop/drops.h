// Drops: the items the picnic dropped, as the answers report them. Each answer's drops are taken once and gathered
// until they can be shown: the characters' rank items first in 「獲得小型輝石」, then the plays' in 「獲得野餐道具」,
// as many at a time as the window has places.
#pragma once

#include <vector>

#include "core/scene/scene_part.h"
#include "data/picnic/data_manager_picnic.h"
#include "picnic/scene/picnic_state.h"

namespace picnic {

class PicnicScreens;

using DropItemData = DataManagerPicnic::DropItemData;

// Adds an answer's drops to those waiting, one entry per character and item.
void GatherDrops(std::vector<DropItemData>& waiting, const std::vector<DropItemData>& answered);

// One window's worth of the waiting drops, which it takes away: the character drops that fit, or else the play drops.
struct DropWindow {
  bool charaDrops = false;
  std::vector<DropItemData> shown;
};
DropWindow TakeDropWindow(std::vector<DropItemData>& waiting, int places);

class Drops final : public ScenePart {
 public:
  Drops(PicnicState& state, PicnicScreens& screens);

  void OnEnableScene() override;
  // Step 1 of the frame, from the first frame with control on: the answer's drops, once the requests have been
  // answered and no stage routine runs.
  void OnStartControl() override;
  // Step 6: the window, once the screen is idle.
  bool ShowWindow();
  // Step 7: the rank-item counters.
  bool RefreshCounters();

  // The food counts and the rank-item counters of the lists are refreshed by their owners, and the play by the stage
  // once energy has come back.
  Callback<> DispFood;
  Callback<> RefreshListCounters;
  Callback<> ReloadStage;

 private:
  Routine TakeAnswers();
  void TakeAnswer();

  PicnicState& state_;
  PicnicScreens& screens_;
  std::vector<DropItemData> itemGetList;
  // The answer whose drops were taken last.
  int takenAnswer_ = 0;
  RoutineHandle taking_;
};

}  // namespace picnic
