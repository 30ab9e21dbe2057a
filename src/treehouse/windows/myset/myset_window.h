// MysetWindow: the saved layouts. The window lists the room as it stands and the slots; the player saves the room into
// a slot or loads a slot into the room, each after a question. Slot 1 is always open, and the pass in force opens more.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "treehouse/scene/flow_part.h"
#include "treehouse/scene/tree_house_state.h"

class CguiButtonCtrl;
class CguiOpenWindowCtrl;
class CguiTextCtrl;

namespace treehouse {

class CtrlFurniture;
class TreeHouseScreens;

// One bar of the window: the room's own (bar 0) or a slot's.
struct BAR_MYSET : View<BAR_MYSET> {
  using View::View;

  Ref<Node> baseObj = Bind("");
  Ref<CguiButtonCtrl> button = Bind<CguiButtonCtrl>("");
  Ref<Node> disable = Bind("Disable");
  Ref<CguiTextCtrl> lockInfo = Bind<CguiTextCtrl>("Disable/Mark_Lock/Txt_LockInfo");
  Ref<CguiTextCtrl> txt01 = Bind<CguiTextCtrl>("Disable/Txt01");
  Ref<CguiTextCtrl> txt02 = Bind<CguiTextCtrl>("Disable/Txt02");
  Ref<CguiTextCtrl> num = Bind<CguiTextCtrl>("BaseImage/MySet_Num/Num");
  Ref<CguiTextCtrl> name = Bind<CguiTextCtrl>("BaseImage/MySet_Name");
  Ref<CguiTextCtrl> date = Bind<CguiTextCtrl>("BaseImage/Txt_Date");
  Ref<CguiButtonCtrl> save = Bind<CguiButtonCtrl>("BaseImage/Btn_Save");
  Ref<CguiTextCtrl> saveLabel = Bind<CguiTextCtrl>("BaseImage/Btn_Save/BaseImage/Txt");
  Ref<CguiButtonCtrl> load = Bind<CguiButtonCtrl>("BaseImage/Btn_Load");
};

struct WIN_MYSET : View<WIN_MYSET> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "Window_MySet"}};
  using View::View;

  Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
  // The room as it stands, then the slots from 1.
  std::vector<BAR_MYSET> list = Bars();

 private:
  std::vector<BAR_MYSET> Bars() const;
};

class MysetWindow final : public FlowPart {
 public:
  // A load builds the own room anew from the loaded layout.
  MysetWindow(TreeHouseState& state, TreeHouseScreens& screens, CtrlFurniture& furniture);

  void OnEnableScene() override;
  // The pass in force is taken anew when the server's day changes.
  bool Update() override;

  Routine MysetOpen();
  int ExtraSlots() const { return extraSlots_; }

 private:
  // What a bar shows of its slot while the window is open.
  struct Slot {
    int mysetId = 0;
    std::string name;
    bool isDataEnable = false;
  };

  void SetPass();
  bool IsLocked(std::size_t bar) const { return bar >= 1 && winMyset.list.at(bar).disable->IsActive(); }
  void OnClickMyset(CguiButtonCtrl& button);
  Routine MysetSave(std::size_t bar);
  Routine MysetLoad(std::size_t bar);
  // Asks on the shared window; any answer but yes brings this window back.
  void Ask(const std::string& title, const std::string& message);
  Routine Answered();

  TreeHouseState& state_;
  TreeHouseScreens& screens_;
  CtrlFurniture& furniture_;
  WIN_MYSET winMyset;
  std::vector<Slot> slots_;
  int extraSlots_ = 0;
  int monthlyDay_ = -1;
  std::optional<bool> yes_;
};

}  // namespace treehouse
