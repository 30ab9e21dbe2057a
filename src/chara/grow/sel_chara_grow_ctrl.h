// SelCharaGrowCtrl: the friend growth screen (朋友成長) of the character scene. Its list shows the player's friends
// three a row; choosing one opens the growth view with her 3D figure, her parameters and six tabs, whose holders
// (SelCharaGrowTab) own what each tab grows. The frame keeps the modes, the list, the shared buttons and their
// dispatch, the guide's hooks, and steps the growth flows in their fixed order, one at a time under the touch mask.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "chara/grow/grow_item_windows.h"
#include "chara/grow/photo_pocket_icon.h"
#include "chara/grow/sel_chara_grow_tab.h"
#include "chara/grow/window_tokusei_info.h"
#include "core/animation/ex_animator.h"
#include "data/campaign/campaign_data.h"
#include "data/chara/chara_pack_data.h"
#include "data/sort_filter/sort_filter_define.h"
#include "data/sort_filter/sort_target.h"
#include "engine/base/routine_host.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"
#include "ui/icons/photo_pocket_level_ctrl.h"
#include "ui/lists/chara_list_rows.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class CharaEditHost;
class GrowItemExchange;
class RenderTextureChara;
class SelCharaGrowPhotoPocket;
class WindowGrowthAchievementReward;

class SelCharaGrowCtrl : public Component, public chara_grow::SelCharaGrowHost, public GrowItemWindows::Host {
 public:
  using TabType = chara_grow::TabType;
  using EffectStatus = chara_grow::EffectStatus;
  using SortType = SortFilterDefine::SortType;
  NAMED_ENUM(Mode, Top, Main);
  NAMED_ENUM(ListKind, Quest, Shop);

  static constexpr std::string_view kScreen = chara_grow::kScreen;
  static constexpr std::string_view kIconButton = "SceneCharaEdit/GUI/Prefab/CharaGrow_Btn_CharaSelect";
  // No tab: what the guide allows until it points at one.
  static constexpr int kNoTutorialTab = chara_grow::kTabCount;

  struct CharaGrowTop : View<CharaGrowTop> {
    using View::View;
    Ref<CguiButtonCtrl> Btn_FilterOnOff = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_FilterOnOff");
    Ref<CguiButtonCtrl> Btn_Sort = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_Sort");
    Ref<CguiButtonCtrl> Btn_SortUpDown = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_SortUpDown");
    Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("All/WindowAll/ScrollView");
    Ref<Node> CampaignInfo = Bind("All/WindowAll/Campaign/SelCmn_CampaignInfo");
    Ref<CguiTextCtrl> Campaign_TimeInfo =
        Bind<CguiTextCtrl>("All/WindowAll/Campaign/SelCmn_CampaignInfo/TimeInfo/Num_Time");
    Ref<Node> Txt_None = Bind("All/WindowAll/Txt_None");
    Ref<ExAnimator> SelCmn_AllInOut = Bind<ExAnimator>("");
  };

  struct TabGui : View<TabGui> {
    using View::View;
    Ref<CguiTabCtrl> TabCtrl = Bind<CguiTabCtrl>("");
    Ref<CguiTextCtrl> Label = Bind<CguiTextCtrl>("BaseImage/Text");
    Ref<Node> YellowBadge = Bind("BaseImage/Mark_YellowBadge");
  };

  struct CmnTabGUI : View<CmnTabGUI> {
    using View::View;
    Ref<CguiTabGroupCtrl> TabGroup = Bind<CguiTabGroupCtrl>("TabGroup");
    std::vector<TabGui> TabGuiList = {BindView<TabGui>("TabGroup/Tab01"), BindView<TabGui>("TabGroup/Tab02"),
                                      BindView<TabGui>("TabGroup/Tab03"), BindView<TabGui>("TabGroup/Tab04"),
                                      BindView<TabGui>("TabGroup/Tab05"), BindView<TabGui>("TabGroup/Tab06")};
    Ref<CguiTextCtrl> Txt_TabInfo = Bind<CguiTextCtrl>("TabbtnBase/Txt_TabInfo");
    Ref<CguiButtonCtrl> ButtonL = Bind<CguiButtonCtrl>("ButtonL");
    Ref<CguiTextCtrl> ButtonLText = Bind<CguiTextCtrl>("ButtonL/BaseImage/Text");
    Ref<CguiButtonCtrl> ButtonR = Bind<CguiButtonCtrl>("ButtonR");
    Ref<CguiTextCtrl> ButtonRText = Bind<CguiTextCtrl>("ButtonR/BaseImage/Text");
    Ref<CguiButtonCtrl> ButtonR_Exchange = Bind<CguiButtonCtrl>("ButtonR_Exchange");
    Ref<CguiRawImageCtrl> ButtonR_Exchange_Icon_Item =
        Bind<CguiRawImageCtrl>("ButtonR_Exchange/BaseImage/Inbase/Icon_Item");
    Ref<CguiTextCtrl> ButtonR_Exchange_Num_Use = Bind<CguiTextCtrl>("ButtonR_Exchange/BaseImage/Inbase/Num_Use");
    Ref<CguiTextCtrl> haveGoldText = Bind<CguiTextCtrl>("ItemOwn/Num");
    Ref<CguiTextCtrl> needGoldText = Bind<CguiTextCtrl>("ItemUse/Num");
  };

  struct StatusInfo : View<StatusInfo> {
    using View::View;
    Ref<CguiTextCtrl> Num_Lv = Bind<CguiTextCtrl>("Num_Lv");
    std::vector<Ref<CguiImageCtrl>> StarAll = BindList<CguiImageCtrl>("StarAll/Icon_Star");
    Ref<CguiTextCtrl> Num_Wild = Bind<CguiTextCtrl>("Contents01/Num_Yasei");
    Ref<CguiTextCtrl> Num_Arts = Bind<CguiTextCtrl>("Contents02/Num_Arts");
    Ref<CguiTextCtrl> Num_Status = Bind<CguiTextCtrl>("Contents04/Num");
    Ref<CguiButtonCtrl> Btn_Info = Bind<CguiButtonCtrl>("Contents03/Btn_Info");
    std::vector<chara_grow::PhotoPocketIcon> photoPocketIcons =
        BindViews<chara_grow::PhotoPocketIcon>("Contents03/Icon_PhotoPocket");
    Ref<PhotoPocketLevelCtrl> photoPocketLevelCtrl = Bind<PhotoPocketLevelCtrl>("Contents03/Mark_PhotoPocketLevel");
  };

  struct CharaGrowMain : View<CharaGrowMain> {
    using View::View;
    // Name and attribute icon.
    void SetCharaInfo(const CharaPackData& cpd);
    // The parameter panel.
    void UpdateCharaParameter(const Shared<CharaPackData>& pack);

    Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Main/Left/CharaName/Txt_CharaName");
    Ref<CguiImageCtrl> Icon_Atr = Bind<CguiImageCtrl>("Main/Left/CharaName/Icon_Atr");
    CmnTabGUI cmn = BindView<CmnTabGUI>("Main/Right/WindowBase");
    StatusInfo statusInfo = BindView<StatusInfo>("Main/Left/StatusInfo");
    Ref<Node> Left = Bind("Main/Left");
    // The tabs' contents hang here.
    Ref<Node> Right = Bind("Main/Right");
    Ref<Node> LvLimitOpenRoot = Bind("Main/Right/LvLimitOpen");
    Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("LeftBtn/Btn_Yaji_Left");
    Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("RightBtn/Btn_Yaji_Right");
    Ref<CguiButtonCtrl> Btn_MoreInfo = Bind<CguiButtonCtrl>("Main/Left/Btn_MoreInfo");
    Ref<CguiButtonCtrl> Btn_Present = Bind<CguiButtonCtrl>("Main/Left/Btn_Present");
    Ref<CguiTextCtrl> Txt_Present_Num = Bind<CguiTextCtrl>("Main/Left/Btn_Present/BaseImage/Badges/Cmn_Badge/Num");
    Ref<CguiToggleButtonCtrl> Btn_Favorite = Bind<CguiToggleButtonCtrl>("Main/Left/Btn_Favorite");
    Ref<Node> Mark_Max = Bind("Main/Right/Mark_Max");
    Ref<CguiTextCtrl> Txt_MaxInfo = Bind<CguiTextCtrl>("Main/Right/Txt_MaxInfo");
    Ref<Node> CampaignInfo = Bind("Main/Right/Campaign/SelCmn_CampaignInfo");
    Ref<CguiTextCtrl> Campaign_TimeInfo =
        Bind<CguiTextCtrl>("Main/Right/Campaign/SelCmn_CampaignInfo/TimeInfo/Num_Time");
    Ref<Node> AEImage_CharaEffect = Bind("Main/Left/AEImage_CharaEffect");
    Ref<ExAnimator> CharaEdit_CharaGrow_SE = Bind<ExAnimator>("");
    Ref<Node> Btn_Accessory = Bind("Main/Left/Btn_Accessory");
  };

  struct CommonGUI : View<CommonGUI> {
    static constexpr ViewPlace kPlaces[] = {{kScreen, ""}};
    using View::View;
    Ref<Node> baseObj = root;
    CharaGrowTop charaGrowTop = BindView<CharaGrowTop>("CharaGrow_Top");
    CharaGrowMain charaGrowMain = BindView<CharaGrowMain>("CharaGrow_Main");
  };

  SelCharaGrowCtrl();
  ~SelCharaGrowCtrl() override;

  // `sceneHost` is where the item windows leave the scene to a quest or shop.
  void Init(CharaEditHost* sceneHost = nullptr);
  void Setup();
  void SetupParam(bool _enableLeftRightButton, bool _enableMoreButton);
  void SetupBySceneForce(int charaId, int selectTab, bool itemWindow);
  void SetDisable();
  // True when the press was used up within the screen.
  bool OnClickMenuReturn(Callback<> callback);
  void OnClickCharaTopButton(int charaId);

  // The main view (SelCharaGrowHost).
  int CurrentCharaId() const override { return currentCharaId; }
  EffectStatus GetEffectStatus() const override { return effectStatus; }
  void SetEffectStatus(EffectStatus status) override { effectStatus = status; }
  void CharaGrowSetup(int charaId, bool resetTab) override;
  void UpdateCharaParameter() override;
  void RefreshTabFrame() override;
  void DisableStrengthButtons() override;
  void StartSequence(TabType tab, Routine sequence) override;
  void StartEffect(RoutineHandle& slot, Routine effect) override;
  Routine Finishing(Routine sequence);
  Ref<RenderTextureChara> Figure() const override { return renderTextureChara; }
  bool IsTutorialMode() const override { return IsTutorial; }
  void OpenItemWindow(std::vector<ItemInput> itemList, bool isMulti, int index) override;
  chara_grow::WindowTokuseiInfo& TraitWindow() override { return *tokuseiInfoWindow_; }
  // The item windows (GrowItemWindows::Host).
  void RequestScene(SceneName name, Shared<SceneArgs> args) override;
  const GrowItemWindows& ItemWindows() const { return *itemWindows_; }

  void SwitchCurrentTab(int index);
  // The first visit of a tab opens its tips and remembers the visit on the server.
  void ShowFirstVisitTips(int index);
  void SetActStrengthButton(int index);
  void SetOwnCoin(int tabIndex);
  void SetMaxInfo(int tabIdx);
  bool OnSelectTab(int index);
  void OnClickButton(CguiButtonCtrl& button);
  void OnClickArrowButton(CguiButtonCtrl& button);
  void OnClickCharaDetailButton();

  // The guide's hooks.
  bool IsTutorial = false;
  int TutorialClickTabIndex = kNoTutorialTab;
  bool TouchRect();
  void SetTouchRect(bool value) override { touchRect = value; }
  Ref<Node> GetCharaTopRectTransform(int id) const;
  bool IsPlayingAnimCharaSelect() const;
  Ref<Node> GetTabRectTransform(TabType tab);
  // The wild-release tab's, for the guide.
  Ref<Node> GetWildReleaseBtnRectTransform() const { return Tab(TabType::WildRelease).GuideButton(); }
  bool FinishedOpenConfirmationWindow() const { return Tab(TabType::WildRelease).FinishedOpenConfirmationWindow(); }
  Ref<Node> GetWindowButtonRectTransform(int index) const {
    return Tab(TabType::WildRelease).GetWindowButtonRectTransform(index);
  }
  bool IsFinishedAnimCharaTopButton = false;

  Mode CurrentMode() const { return currentMode; }
  const std::vector<Shared<CharaPackData>>& DispCharaPackList() const { return DispCharaPackList_; }
  const std::optional<CommonGUI>& GuiData() const { return guiData; }
  int SelectedTab() const override;
  chara_grow::SelCharaGrowTab& Tab(TabType tab) const;
  GrowItemExchange& ItemExchange() const { return *itemExchange_; }
  WindowGrowthAchievementReward& GrowthAchievementRewardWindow() const { return *growthAchievementRewardWindow_; }
  EffectStatus effectStatus = EffectStatus::None;

  void Update() override;
  void OnDisable() override;

 private:
  void StopFlows();
  void OnStartCharaTop(int index, Node& row);
  void OnUpdateCharaTop(int index, Node& row);
  void DecideSort(const SortTarget& sorted);
  void ShowListView();
  void SetupFigure(const CharaPackData& cpd);
  void UpdateCampaign();
  Shared<CharaPackData> CurrentPack() const;

  std::optional<CommonGUI> guiData;
  // The tabs whose first-visit tips this screen has shown.
  std::bitset<chara_grow::kTabCount> tipsAsked_;
  std::array<std::unique_ptr<chara_grow::SelCharaGrowTab>, chara_grow::kTabCount> tabs_;
  // The photo pocket tab's holder, which also keeps the exchange's warning choice.
  SelCharaGrowPhotoPocket* photoPocket_ = nullptr;
  std::unique_ptr<GrowItemExchange> itemExchange_;
  std::unique_ptr<WindowGrowthAchievementReward> growthAchievementRewardWindow_;
  Ref<Node> tokuseiInfoRoot_;
  std::unique_ptr<chara_grow::WindowTokuseiInfo> tokuseiInfoWindow_;
  std::unique_ptr<GrowItemWindows> itemWindows_;
  CharaEditHost* sceneHost_ = nullptr;
  Mode currentMode = Mode::Top;
  int currentCharaId = 0;
  SortType sortType = SortType::LEVEL;
  // The character list's rows, with the icons that each made.
  CharaUtil::CharaRows charaRows_;
  std::vector<Shared<CharaPackData>> haveCharaPackList;
  std::vector<Shared<CharaPackData>> DispCharaPackList_;
  Ref<RenderTextureChara> renderTextureChara;
  // The growth campaign open when the screen was set up; its badges show it until it ends, and a campaign that opens
  // meanwhile waits for the next visit.
  Shared<CampaignGrowData> currentCampaign;
  bool enableLeftRightButton = false;
  bool enableMoreButton = false;
  bool touchRect = false;
  // One slot a tab, stepped right before the Update, which sees in the same frame that a flow has ended: a flow that
  // ends sets Finished.
  std::array<RoutineHandle, chara_grow::kTabCount> sequences_;
};
