// CharaPanel: which owned friends sit on the picnic. A tap on a character slot opens the panel on it, or moves the
// editing to it; a tap on a list icon makes that friend the slot's pending choice; OK asks once and sends the whole
// list. A friend whose other version is some slot's choice reads 「無法選擇」, except while that slot is edited.
#pragma once

#include <vector>

#include "data/sort_filter/sort_filter_define.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "picnic/panels/list_icons.h"
#include "picnic/panels/panel_rules.h"
#include "picnic/scene/picnic_state.h"
#include "picnic/scene/picnic_views.h"

class CguiAECtrl;
class IconCharaCtrl;
class Node;
namespace ORVFW::uGUI {
class ReuseScroll;
}

namespace picnic {

class PicnicScreens;

class CharaPanel : public Tracked {
 public:
  static constexpr const char* kIconPath = "ScenePicnic/GUI/Prefab/Icon_Chara_Picnic";

  // `busy` is the panels' busy test of a slot touch.
  CharaPanel(PicnicState& state, PicnicScreens& screens, Callback<bool()> busy);
  ~CharaPanel();

  // The entry, once the stage is built: the list icons and the sort window's registration.
  void Build();
  // The leave: the icons go.
  void Clear();

  void OnClickPicnicChara(Node& slot);
  void OnClickPicnicCharaList(int id);
  void OnClickPicnicCharaOk();
  bool OnClickPicnicCharaDecide(int idx);

  // The slots as the last answer has them: after a refused change.
  void RestoreFromServer();
  // The rank-item counters of the list.
  void RefreshCounters();

  // A confirmed change has been sent.
  Callback<> onSent;

 private:
  struct ListIcon {
    ListMarks Marks() const;
    void SetMarks(ListMarks marks) const;

    int id = 0;
    Shared<CharaPackData> chara;
    Ref<Node> node;
    PicnicCharaIconView view;
    Ref<IconCharaCtrl> icon = view.Icon_Chara;
    Ref<Node> selected = view.Fnt_Selected, disable = view.Txt_Disable;
  };

  void SetupPicnicChara(int index, Node& go);
  Shared<CharaPackData> Owned(int id) const;
  bool IsVersion(int id, int of) const;
  // The list icons of the other versions of `of`: barred again, or released while its slot is edited.
  void LockVersions(int of);
  void ReleaseVersions(int of);
  void ShowSlot(const CharaCtrl& cc) const;
  static void SetCurrent(const CharaCtrl& cc, bool on);
  // Every list icon by the resting rule.
  void RefreshMarks();

  PicnicState& state_;
  PicnicScreens& screens_;
  Callback<bool()> busy_;
  Ref<ORVFW::uGUI::ReuseScroll> charaScroll;
  ListIcons<ListIcon> picnicChara;
  RowViews<CharaRowView> rows_;
  std::vector<Shared<CharaPackData>> dispCharaPackList;
  SortFilterDefine::SortType sortType = SortFilterDefine::SortType::LEVEL;
};

// Plays the change burst of an icon, which hides once it has played.
void PlayChange(Node& burst);

}  // namespace picnic
