// CharaSelectWindow: who lives in the tree house. A tap on one of the main screen's character slots enters the Chara
// mode and makes that slot the one being changed; the picker below lists every owned character, after a removal
// entry, and a pick fills the slot on screen only. The confirm button, or the menu bar's return, asks once, replaces
// the room's characters and sends the whole assignment. At most one form of each character lives in the room.
#pragma once

#include <vector>

#include "data/sort_filter/sort_filter_define.h"
#include "engine/base/routine.h"
#include "engine/ui/view.h"
#include "treehouse/scene/flow_part.h"
#include "treehouse/scene/tree_house_state.h"
#include "treehouse/windows/chara_select/chara_select_rules.h"

class CguiAECtrl;
class CharaPackData;
class IconCharaCtrl;
namespace ORVFW::uGUI {
class ReuseScroll;
}

namespace treehouse {

class RoomCharas;
class TreeHouseScreens;

class CharaSelectWindow final : public FlowPart {
 public:
  static constexpr std::string_view iconPathView = "SceneTreeHouse/GUI/Prefab/Icon_Chara_TreeHouse";
  static inline const std::string iconPath{iconPathView};

  CharaSelectWindow(TreeHouseState& state, TreeHouseScreens& screens, RoomCharas& charas);
  ~CharaSelectWindow() override;

  // The slots show the room's characters, and the picker's icons are made for the owned ones, once the room's
  // characters are known.
  bool OnEnableSceneWait() override;
  void OnDisableScene() override;
  // The lamp beside the slots: a friend placed has waited for a seat longer than a piece takes to load.
  bool Update() override;

  void OnClickChara(int slot);
  void OnClickCharaList(int id);
  void OnClickCharaOk();
  Routine ChangeChara();

  // The slots of the main screen, the limit of characters in the room.
  int SlotCount() const { return static_cast<int>(slots_.size()); }

 private:
  // An icon with the marks of the character placement: a slot's, or one of the picker's.
  struct MarkedIcon : View<MarkedIcon> {
    static constexpr ViewPlace kPlaces[] = {{iconPathView, ""}};
    using View::View;
    void SetMarks(IconMarks marks) const;
    IconMarks Marks() const;
    void PlayChange() const;

    Ref<Node> node = root;
    Ref<IconCharaCtrl> icon = BindOptional<IconCharaCtrl>("Icon_Chara");
    Ref<Node> current = BindOptional("Icon_CharaSet/Current");
    Ref<Node> remove = BindOptional("Icon_CharaSet/Remove");
    Ref<Node> selected = BindOptional("Icon_CharaSet/Fnt_Selected");
    Ref<Node> disabled = BindOptional("Icon_CharaSet/Txt_Disable");
    Ref<CguiAECtrl> change = BindOptional<CguiAECtrl>("Icon_CharaSet/AEImage_Eff_Change");
  };
  struct PickerIcon {
    int id = 0;
    MarkedIcon marked;
  };

  void MakePickerIcons();
  void DestroyPickerIcons();
  void SetupTreeHouseChara(int row, Node& item);
  void ShowSlot(int slot, int charaId) const;
  PickerIcon* PickerOf(int id);
  Shared<CharaPackData> Owned(int id) const;
  Occupants RoomOccupants() const;
  int PendingOf(int slot) const;
  // The icons of the other forms of `id`: barred while another form is placed or chosen.
  void BarOtherForms(int id, bool barred);
  void RefreshPicker();
  bool IsOtherForm(int id, int of) const;

  TreeHouseState& state_;
  TreeHouseScreens& screens_;
  RoomCharas& charas_;
  std::vector<MarkedIcon> slots_;
  Ref<Node> charaSelect_;
  Ref<ORVFW::uGUI::ReuseScroll> charaScroll_;
  std::vector<Shared<CharaPackData>> dispCharaPackList;
  SortFilterDefine::SortType charaSortType = SortFilterDefine::SortType::LEVEL;
  std::vector<PickerIcon> treehouseChara;
  ChangeList changeList;
  bool built_ = false;
  // How long a friend placed has waited for a seat, in seconds.
  float seatWait_ = 0;
};

}  // namespace treehouse
