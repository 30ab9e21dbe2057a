// SelCharaGrowWild: the wild-release tab of the growth screen. A stage has six slots, each paid with a stack of one
// item and coins; the player releases the chosen slot, every slot whose kind she can pay whole (一概解放), or, once
// all can be paid, the whole stage (野性解放), which raises her promotion with a presentation, a result and the news of
// what the stage unlocks.
#pragma once

#include <optional>
#include <vector>

#include "chara/grow/sel_chara_grow_tab.h"
#include "chara/grow/wild_release_rules.h"
#include "core/animation/ex_animator.h"
#include "data/chara/param_preset.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/missions/notice_hold.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/chara/window_wild_result.h"

class SelCharaGrowWild final : public chara_grow::SelCharaGrowTab, public Tracked {
 public:
  using TabType = chara_grow::TabType;
  using EffectStatus = chara_grow::EffectStatus;
  static constexpr std::string_view kWindows = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Yasei";

  // One slot widget.
  struct WildItem : View<WildItem> {
    using View::View;
    Ref<Node> iconBase = Bind("Icon_Item");
    Ref<Node> current = Bind("Current");
    Ref<CguiImageCtrl> markPlus = Bind<CguiImageCtrl>("Mark_Plus");
    Ref<CguiAECtrl> AEImage_OpenEff = Bind<CguiAECtrl>("AEImage_OpenEff");
    Ref<IconItemCtrl> iconItemCtrl;
  };

  struct WildReleaseTab : View<WildReleaseTab> {
    static constexpr ViewPlace kPlaces[] = {
        {chara_grow::kScreen, chara_grow::kTabContents[ToInt(TabType::WildRelease)]}};
    using View::View;
    Ref<Node> baseObj = root;
    Ref<Node> YaseiInfo = Bind("YaseiInfo");
    Ref<CguiButtonCtrl> Btn_OpenAll = Bind<CguiButtonCtrl>("YaseiInfo/Btn_OpenAll");
    Ref<CguiButtonCtrl> Btn_OpenComp = Bind<CguiButtonCtrl>("YaseiInfo/Btn_OpenComp");
    Ref<CguiAECtrl> AEImage_OpenComp = Bind<CguiAECtrl>("YaseiInfo/Btn_OpenComp/BaseImage/AEImage_OpenComp");
    std::vector<WildItem> iconItemList = {
        BindView<WildItem>("YaseiInfo/ItemOpen01"), BindView<WildItem>("YaseiInfo/ItemOpen02"),
        BindView<WildItem>("YaseiInfo/ItemOpen03"), BindView<WildItem>("YaseiInfo/ItemOpen04"),
        BindView<WildItem>("YaseiInfo/ItemOpen05"), BindView<WildItem>("YaseiInfo/ItemOpen06")};
    Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Txt_ItemName");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("Num_Own");
    Ref<Node> ItemIcon = Bind("ItemIcon");
    Ref<Node> Mark_YaseiUse = Bind("Mark_YaseiUse");
    std::vector<Ref<CguiTextCtrl>> Num_After = BindList<CguiTextCtrl>("Num_After");
    Ref<CguiAECtrl> AEImage_result = Bind<CguiAECtrl>("AEImage_result");
    Ref<Node> Img_Line = Bind("Img_Line");
    Ref<Node> Contents = Bind("Contents");
    Ref<CguiTextCtrl> Num_Result = Bind<CguiTextCtrl>("Result_Up/Num_Result");
    Ref<ExAnimator> Result_Up = Bind<ExAnimator>("Result_Up");
  };

  // The confirmation of release all and of the wild release.
  struct WindowWildGrow : View<WindowWildGrow> {
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> ItemIconAll = Bind("Base/Window/ItemUseInfo/ItemIconAll");
    Ref<CguiTextCtrl> needGoldText = Bind<CguiTextCtrl>("Base/Window/ItemUse/Num");
    Ref<CguiTextCtrl> haveGoldText = Bind<CguiTextCtrl>("Base/Window/ItemOwn/Num");
    Ref<Node> setReleaseIconSet = Bind("Base/Window/CharaInfo/Icon_Chara01");
    Ref<CguiTextCtrl> setReleasePhaseNum = Bind<CguiTextCtrl>("Base/Window/CharaInfo/Icon_Chara01/Num_Before");
    Ref<CguiButtonCtrl> ButtonRight = Bind<CguiButtonCtrl>("Base/Window/ButtonR");
    Ref<CguiTextCtrl> DisableMessageText = Bind<CguiTextCtrl>("Base/Window/ButtonR/DisableText");
    Ref<Node> wildReleaseIconSet = Bind("Base/Window/CharaInfo/Icon_Chara02");
    Ref<Node> iconBaseBefore = Bind("Base/Window/CharaInfo/Icon_Chara02/Icon_Chara_Before");
    Ref<Node> iconBaseAfter = Bind("Base/Window/CharaInfo/Icon_Chara02/Icon_Chara_After");
    Ref<CguiTextCtrl> wildReleasePhaseNumBefore =
        Bind<CguiTextCtrl>("Base/Window/CharaInfo/Icon_Chara02/Icon_Chara_Before/Num_Before");
    Ref<CguiTextCtrl> wildReleasePhaseNumAfter =
        Bind<CguiTextCtrl>("Base/Window/CharaInfo/Icon_Chara02/Icon_Chara_After/Num_Before");
    Ref<CguiTextCtrl> charaNameText = Bind<CguiTextCtrl>("Base/Window/CharaInfo/Txt_CharaName");
    std::vector<Ref<IconItemCtrl>> iconItemList;
    Ref<IconCharaCtrl> iconCharaSetRelease;
    Ref<IconCharaCtrl> iconCharaWildRelease_Before;
    Ref<IconCharaCtrl> iconCharaWildRelease_After;
  };

  // The news of a portrait.
  struct WindowIconOpen : View<WindowIconOpen> {
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> Title = Bind<CguiTextCtrl>("Base/Window/Title/Text");
    Ref<Node> iconBase = Bind("Base/Window/Icon_Chara");
    Ref<IconCharaCtrl> Icon_Chara;
  };

  // The tab's windows, all in one template; the result window is a shared widget that binds itself.
  struct Windows : View<Windows> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, ""}};
    using View::View;
    WindowWildGrow Window_YaseiAll = BindView<WindowWildGrow>("Window_YaseiAll");
    Ref<Node> Window_Yasei_After = Bind("Window_Yasei_After");
    WindowIconOpen Window_IconOpen = BindView<WindowIconOpen>("Window_IconOpen");
  };

  SelCharaGrowWild(chara_grow::SelCharaGrowHost& host, Node& content, Node& windowParent);
  ~SelCharaGrowWild() override;

  TabType Type() const override { return TabType::WildRelease; }
  Ref<Node> Content() const override { return wildReleaseTab.baseObj; }
  std::string TabInfoText(const CharaPackData& chara) const override;
  void OnSwitch(const CharaPackData& chara) override;
  chara_grow::StrengthButtons GetStrengthButtons(const CharaPackData& chara) override;
  int NeedGold(const CharaPackData& chara) const override;
  std::optional<std::string> MaxInfo(const CharaPackData& chara) const override;
  void OnClickButton(chara_grow::GrowButton button, const CharaPackData& chara) override;

  static int GetPromoteNum(int charaId);
  void SetupItemInfoWild(int charaId);
  void UpdateItemWild(int charaId);
  std::vector<chara_grow::PromoteItem> WildReleaseDispItemList(int charaId);
  int GetCostGoldTogetherEquip(int charaId) const;
  int GetCostGoldWildRelease(int charaId) const;
  void SetWindowWildItem(const std::vector<chara_grow::PromoteItem>& list);
  void SetActWildButton(int charaId);
  void ChangeCurrentWildIcon(int index);
  void OnTouchWildIcon(int index);
  void OnClickSetReleaseButton();
  void OnClickWildReleaseButton();
  bool OnSelectOpenAllWindowButtonCallback(int index);
  bool OnSelectWildWindowButtonCallback(int index);
  bool OnResultWildWindowButtonCallback(int index);
  // The request and what it shows. The mission notices are held from the press: the sequence's first step comes after
  // the notices' turn in the frame, which would start one that waits.
  Routine WildReleaseEffect(bool isPromoteStepUp, bool isSingle) {
    return WildRelease(isPromoteStepUp, isSingle, MissionNoticeHold(NoticeHoldKind::WildRelease));
  }
  Routine WildRelease(bool isPromoteStepUp, bool isSingle, MissionNoticeHold notices);
  Routine TickReleasedStats(PrjUtil::ParamPreset before, PrjUtil::ParamPreset after, bool isSingle);
  Routine TellWhatTheStepOpened(Shared<CharaPackData> cpd);
  Ref<Node> GetWildReleaseBtnRectTransform() const { return wildReleaseTab.Btn_OpenComp->GetNode(); }
  // The guide points at the wild release button, then at the confirmation's buttons (below 0: the result's close).
  Ref<Node> GuideButton() const override { return GetWildReleaseBtnRectTransform(); }
  bool FinishedOpenConfirmationWindow() const override { return wildGrowWindow->owCtrl->FinishedOpen(); }
  Ref<Node> GetWindowButtonRectTransform(int index) const override;
  void KeepCurrentSlot(bool keep) override { wildReleaseEffectPlaying = keep; }

  int CurrentIndexWild() const { return currentIndexWild; }
  const WildReleaseTab& Tab() const { return wildReleaseTab; }
  const WindowWildGrow& GrowWindow() const { return *wildGrowWindow; }
  WindowWildResult& ResultWindow() const { return *wildResultWindow; }
  const WindowIconOpen& IconOpenWindow() const { return *iconOpenWindow; }
  bool IsTutorial = false;

 private:
  std::vector<chara_grow::WildSlot> Slots() const;
  void StartItemWild();
  void OpenGrowWindow(bool wildRelease);
  void ShowCoins(int cost);
  // The single release's last step, once its answer is in: the slot's opening.
  Routine ConnectFlowBase(int slot);
  // Waits until a result or news window has been closed.
  Routine WaitForResultEnd();

  chara_grow::SelCharaGrowHost& host_;
  WildReleaseTab wildReleaseTab;
  Ref<Node> windowsRoot_;
  Ref<IconItemCtrl> ItemIconCtrl;
  std::optional<WindowWildGrow> wildGrowWindow;
  Ref<WindowWildResult> wildResultWindow;
  std::optional<WindowIconOpen> iconOpenWindow;
  int currentIndexWild = 0;
  bool pressedButtonRWildRelease = false;
  bool wildReleaseEffectPlaying = false;
  // The single release's opening, which follows its sequence.
  RoutineHandle connectFlowBaseRun_;
  RoutineHost connectFlowBase;
  RoutineHost motionHost_;
};
