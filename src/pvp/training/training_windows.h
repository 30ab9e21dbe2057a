// TrainingWindows: the dojo's window panel on the system canvas, and its reward window.
#pragma once

#include <array>
#include <vector>

#include "data/training/training_static_data.h"
#include "engine/base/routine.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/shell/scene_panel.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class TrainingWindows : public Tracked {
 public:
  // One reward tier: its lowest score and its item slots.
  struct RewardRow {
    explicit RewardRow(Node& row);
    Ref<CguiButtonCtrl> button;
    Ref<CguiTextCtrl> Txt_Num;
    std::vector<Ref<Node>> slots;
  };

  TrainingWindows();

  // The panel shows while a window is open; false once every window has closed.
  bool IsShown() const;
  void ForceClose();

  // Opens the reward window on the season's tiers, the highest first, and hides the panel once it has closed.
  Routine ItemDisp(std::vector<Shared<TrainingStaticData::RewardData>> tiers);
  void ClearLists();

 private:
  void UpdateItem(RewardRow& row, int index);

  ScenePanel panel_{SceneManager::CanvasType::SYSTEM, "SceneTraining/GUI/Prefab/GUI_Training_Window"};
  Ref<CguiOpenWindowCtrl> winItem_;
  TypedGrid<RewardRow> rewards_;
  std::vector<Shared<TrainingStaticData::RewardData>> rewardList_;
};
