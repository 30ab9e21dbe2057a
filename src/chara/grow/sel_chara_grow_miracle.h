// SelCharaGrowMiracle: the miracle tab of the growth screen. It shows the materials of the next miracle level with
// the owned and needed counts and the bond level that level needs; its confirmation shows the miracle before and
// after, and the flow sends the raise, plays a short effect with her voice and shows the result. At level 5 her EX
// story opens, which a message tells once the result is closed.
#pragma once

#include <optional>
#include <vector>

#include "chara/grow/sel_chara_grow_tab.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/lists/chara_skill_info.h"
#include "ui/missions/notice_hold.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

class SelCharaGrowMiracle final : public chara_grow::SelCharaGrowTab, public Tracked {
 public:
  using TabType = chara_grow::TabType;
  static constexpr std::string_view kWindows = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Arts";
  static constexpr int ARTS_TEXT_SIZE = 24;
  static constexpr std::string_view ARTS_HIGHLIGHT_COLOR_CODE = "#6B510AFF";

  struct MiracleItem {
    Ref<IconItemCtrl> iconItemCtrl;
    Ref<CguiTextCtrl> itemNum;
  };

  // A material's slot of the tab.
  struct ArtsSlot : View<ArtsSlot> {
    using View::View;
    Ref<Node> Icon_Item = Bind("Icon_Item");
    Ref<CguiTextCtrl> Num_Item = Bind<CguiTextCtrl>("Num_Item");
  };

  struct MiracleUpTab : View<MiracleUpTab> {
    static constexpr int COUNT = 8;
    static constexpr ViewPlace kPlaces[] = {{chara_grow::kScreen, chara_grow::kTabContents[ToInt(TabType::MiracleUp)]}};
    using View::View;
    // Item01 to Item08.
    std::vector<ArtsSlot> slots = BindViews<ArtsSlot>("Item");
    Ref<Node> baseObj = root;
    std::vector<MiracleItem> iconItemList;
    std::vector<Ref<Node>> iconBaseList;
    Ref<CguiTextCtrl> Txt_LvInfo = Bind<CguiTextCtrl>("Txt_LvInfo");
  };

  struct WindowMiracle : View<WindowMiracle> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_ArtsLvUp"}};
    static constexpr int COUNT = 8;
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> Txt_ArtsName = Bind<CguiTextCtrl>("Base/Window/Txt_ArtsName");
    Ref<CguiTextCtrl> Num_Lv_Before = Bind<CguiTextCtrl>("Base/Window/Txt_ArtsName/Img_Yaji/Num_Lv_Before");
    Ref<CguiTextCtrl> Num_Lv_After = Bind<CguiTextCtrl>("Base/Window/Txt_ArtsName/Img_Yaji/Num_Lv_After");
    std::vector<Ref<IconItemCtrl>> iconItemList = BindList<IconItemCtrl>("Base/Window/UseItemInfo/Grid/Icon_Item");
    Ref<CguiTextCtrl> ItemUse_Num = Bind<CguiTextCtrl>("Base/Window/ItemUse/Num");
    Ref<CguiTextCtrl> ItemOwn_Num = Bind<CguiTextCtrl>("Base/Window/ItemOwn/Num");
    CharaUtil::GUISkillInfo skillInfoBefore =
        BindView<CharaUtil::GUISkillInfo>("Base/Window/CharaInfo_List_Skill_Short_Before");
    CharaUtil::GUISkillInfo skillInfoAfter =
        BindView<CharaUtil::GUISkillInfo>("Base/Window/CharaInfo_List_Skill_Short_After");
  };

  struct WindowArtsResult : View<WindowArtsResult> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_ArtsLvUp_After"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> Txt_ArtsName = Bind<CguiTextCtrl>("Base/Window/Txt_ArtsName");
    Ref<CguiTextCtrl> Num_Lv_Before = Bind<CguiTextCtrl>("Base/Window/Txt_ArtsName/Img_Yaji/Num_Lv_Before");
    Ref<CguiTextCtrl> Num_Lv_After = Bind<CguiTextCtrl>("Base/Window/Txt_ArtsName/Img_Yaji/Num_Lv_After");
  };

  SelCharaGrowMiracle(chara_grow::SelCharaGrowHost& host, Node& content, Node& charaEffect);
  ~SelCharaGrowMiracle() override;

  TabType Type() const override { return TabType::MiracleUp; }
  Ref<Node> Content() const override { return miracleUpTab.baseObj; }
  std::string TabInfoText(const CharaPackData& chara) const override;
  void OnSwitch(const CharaPackData& chara) override;
  chara_grow::StrengthButtons GetStrengthButtons(const CharaPackData& chara) override;
  int NeedGold(const CharaPackData& chara) const override;
  std::optional<std::string> MaxInfo(const CharaPackData& chara) const override;
  void OnClickButton(chara_grow::GrowButton button, const CharaPackData& chara) override;

  void SetupItemMiracle(int charaId);
  void UpdateMiracle(int charaId);
  bool OnSelectArtsWindowButtonCallback(int index);
  // `notices` holds the mission notices from the confirmation: the sequence's first step comes after the notices'
  // turn in the frame, which would start one that waits.
  Routine MiracleEffect(MissionNoticeHold notices);
  bool OnResultArtsWindowButtonCallback(int index);

  const MiracleUpTab& Tab() const { return miracleUpTab; }
  const WindowMiracle& ConfirmWindow() const { return *miracleWindow; }
  const WindowArtsResult& ResultWindow() const { return *miracleResultWindow; }

 private:
  void FillLevels(CguiTextCtrl& before, CguiTextCtrl& after, int level) const;

  chara_grow::SelCharaGrowHost& host_;
  MiracleUpTab miracleUpTab;
  Ref<Node> charaEffect_;
  std::optional<WindowMiracle> miracleWindow;
  std::optional<WindowArtsResult> miracleResultWindow;
  // The flow ends, and lets the mission notices go, once this message is closed too.
  bool exStoryMessageOpen_ = false;
  RoutineHost motionHost_;
};
