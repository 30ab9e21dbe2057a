// CharaWindowCtrl: the one character detail window of the game: a 3D figure of the character, her name plate and four
// tabs (status pages, skills, profile with face icons, animal picture), with buttons that page through the caller's
// list or leave for the growth screen, the dress-up mirror, her story quests or the home's view of her. It is a shared
// window: made on first use, kept hidden, and opened on a character with the caller's DetailParamSetting.
//
// The window's parts are nested types, bound once by Init; each tab's filling is in a file of its own
// (chara_window_status.cpp, chara_window_skills.cpp, chara_window_profile.cpp), and its rules are plain functions
// (chara_window_rules.h).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/scene_name.h"
#include "data/chara/chara_static_data.h"
#include "data/chara/detail_param_setting.h"
#include "data/game_status/user_flag_data.h"
#include "engine/base/routine_host.h"
#include "engine/ui/view.h"
#include "ui/lists/chara_skill_info.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/chara/chara_window_rules.h"

class CguiAECtrl;
class CguiColorCtrl;
class CguiTabGroupCtrl;
class CguiTouchTrigger;
class CharaPackData;
class ExAnimator;
class IconCharaCtrl;
class MarkLockCtrl;
class RenderTextureChara;
namespace ORVFW::uGUI {
class ReuseScroll;
}
namespace ui {
class ScrollView;
}

class CharaWindowCtrl : public Component, public SharedWindow {
 public:
  using DetailParamSetting = ::DetailParamSetting;
  using Preset = DetailParamSetting::Preset;
  // The close callback of one Open.
  using OnClick = Callback<>;

  static constexpr std::string_view WILD_RELEASE_MARK_LOCK_STR = "野性解放１階段達成";
  // The heights of the miracle's and the special attack's panels for up to three lines, and what each further line
  // adds.
  static constexpr float SPECIALY_ATTACK_DEFAULT_Y = 123.0F;
  static constexpr float PELKANO_MIRACLE_DEFAULT_Y = 123.0F;
  static constexpr float SKILL_UI_TEXT_SIZE = 24.0F;
  static constexpr int SKILL_UI_DEFAULT_LINE_NUM = 3;
  // The base of the per mille bonus ratios.
  static constexpr double r1000 = 1000.0;

  // The order cards of the three kinds, as a status page makes them: an ACTION card shows its charge, a TRY card its
  // condition.
  struct ActionCardView : View<ActionCardView> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/CharaInfo_OrderCard_Tameru", ""}};
    using View::View;
    Ref<CguiTextCtrl> text = Bind<CguiTextCtrl>("Base/Txt");
  };
  struct TryCardView : View<TryCardView> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/CharaInfo_OrderCard_Yasei", ""}};
    using View::View;
    Ref<CguiImageCtrl> mark = Bind<CguiImageCtrl>("Base/Mark");
  };

  // One of the five order cards of a status page: the card of its kind shows, the others hide.
  class GUIOrderCard {
   public:
    GUIOrderCard(Node& tameru, Node& tokui, Node& yasei);
    void Setup(const CharaOrderCard* coc) const;

    Ref<Node> BaseTameru;
    Ref<Node> BaseTokui;
    Ref<Node> BaseYasei;
    Ref<CguiImageCtrl> YaseiMark;
    Ref<CguiTextCtrl> TameruTxt;
  };

  // One status page, bound by the status list for each page it shows; the page makes its order cards once.
  struct GUIInfoStatus : View<GUIInfoStatus> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/CharaInfo_StatusPage", ""}};
    static constexpr int kOrderCards = 5;

    using View::View;

    Ref<Node> baseObj = root;
    // Total, promotions, HP, attack, defence, avoid (on "Info_ArtsLv") and plasm points (on "Info_Pelkano").
    std::vector<Ref<CguiTextCtrl>> StatusTextList{Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Total/Num"),
                                                  Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Yasei/Num"),
                                                  Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_HP/Num"),
                                                  Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Atack/Num"),
                                                  Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Guard/Num"),
                                                  Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_ArtsLv/Num"),
                                                  Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Pelkano/Num")};
    Ref<CguiTextCtrl> StatusTextLv = Bind<CguiTextCtrl>("Info_Status/Box01/Base_Lv/Gage_Lv/Num_Lv");
    Ref<CguiImageCtrl> LvGage = Bind<CguiImageCtrl>("Info_Status/Box01/Base_Lv/Gage_Lv/Img_Gage");
    Ref<CguiTextCtrl> StatusTextKizunaLv = Bind<CguiTextCtrl>("Info_Status/Box01/Base_Lv/Gage_HeartLv/Num_Lv");
    Ref<CguiImageCtrl> KizunaLvGage = Bind<CguiImageCtrl>("Info_Status/Box01/Base_Lv/Gage_HeartLv/Img_HeartGage");
    Ref<Node> Box02 = Bind("Info_Status/Box02");
    Ref<CguiTextCtrl> Info_Flag_Beat = Bind<CguiTextCtrl>("Info_Status/Box02/Base_Flag/Info_Flag_Beat/Num");
    Ref<CguiTextCtrl> Info_Flag_Try = Bind<CguiTextCtrl>("Info_Status/Box02/Base_Flag/Info_Flag_Try/Num");
    Ref<CguiTextCtrl> Info_Flag_Action = Bind<CguiTextCtrl>("Info_Status/Box02/Base_Flag/Info_Flag_Action/Num");
    Ref<Node> OrderCardGrid = Bind("Info_Status/Box02/Grid");
    std::vector<GUIOrderCard> guiOrderCardList;
    // Bond, HP, attack and defence.
    std::vector<Ref<CguiTextCtrl>> TxtBonusRatioList{
        Bind<CguiTextCtrl>("Info_Status/Box01/Base_Lv/Gage_HeartLv/Num_EventEffect"),
        Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_HP/Num_EventEffect"),
        Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Atack/Num_EventEffect"),
        Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Guard/Num_EventEffect")};
    Ref<Node> Info_StatusKind_Event = Bind("Info_StatusKind_Event");
    Ref<Node> Info_StatusKind_Normal = Bind("Info_StatusKind_Normal");
    Ref<CguiTextCtrl> Num_Page_Event = Bind<CguiTextCtrl>("Info_StatusKind_Event/Num_Page");
    Ref<CguiTextCtrl> Num_Page_Normal = Bind<CguiTextCtrl>("Info_StatusKind_Normal/Num_Page");
    Ref<CguiTextCtrl> Txt_Event = Bind<CguiTextCtrl>("Info_StatusKind_Event/Txt_Event");
    // Total, HP, attack, defence, avoid, then the beat, try and action flags.
    std::vector<Ref<CguiTextCtrl>> TxtBoardPlusList{
        Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Total/Num_BoardPlus"),
        Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_HP/Num_BoardPlus"),
        Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Atack/Num_BoardPlus"),
        Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_Guard/Num_BoardPlus"),
        Bind<CguiTextCtrl>("Info_Status/Box01/Parameter/Info_ArtsLv/Num_BoardPlus"),
        Bind<CguiTextCtrl>("Info_Status/Box02/Base_Flag/Info_Flag_Beat/Num_BoardPlus"),
        Bind<CguiTextCtrl>("Info_Status/Box02/Base_Flag/Info_Flag_Try/Num_BoardPlus"),
        Bind<CguiTextCtrl>("Info_Status/Box02/Base_Flag/Info_Flag_Action/Num_BoardPlus")};
  };

  // One of the four face icons of the profile tab.
  struct GUIIconChara : View<GUIIconChara> {
    explicit GUIIconChara(views::PartNode slot);

    Ref<Node> baseObj = root;
    // Holds the icon, which the window makes when the layout has none.
    Ref<Node> iconAnchor = Bind("Icon_CharaSet/Icon_Chara");
    Ref<IconCharaCtrl> Icon_Chara;
    Ref<Node> Current = Bind("Icon_CharaSet/Current");
    Ref<Node> Remove = Bind("Icon_CharaSet/Remove");
    Ref<Node> selected = Bind("Icon_CharaSet/Fnt_Selected");
    Ref<Node> disable = Bind("Icon_CharaSet/Txt_Disable");
    Ref<CguiTextCtrl> Txt_LockInfo = Bind<CguiTextCtrl>("Mark_Lock/Txt_LockInfo");
    Ref<CguiAECtrl> AEImage_Eff_Change = Bind<CguiAECtrl>("Icon_CharaSet/AEImage_Eff_Change");
    Ref<MarkLockCtrl> Mark_Lock = Bind<MarkLockCtrl>("Mark_Lock");
  };

  // One mark of the red list's scale: its base and its letters, each with its sets of colours.
  struct RedListIconView : View<RedListIconView> {
    using View::View;

    Ref<CguiColorCtrl> imageColors = Bind<CguiColorCtrl>("Base_Color");
    Ref<CguiImageCtrl> image = Bind<CguiImageCtrl>("Base_Color");
    Ref<CguiColorCtrl> textColors = Bind<CguiColorCtrl>("Txt");
    Ref<CguiTextCtrl> text = Bind<CguiTextCtrl>("Txt");
  };

  // The window's nodes, bound once.
  struct GUI : View<GUI> {
    static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/GUI_CharaInfo", ""}};
    static constexpr int RED_LIST_NUM = 7;
    MEMBER_ENUM(NameType, Normal, NickName);
    // The name plate, which the story archive shows too (chara_name_plate.h).
    class Name;

    explicit GUI(Node& baseTr);
    ~GUI();
    GUI(const GUI&) = delete;
    GUI& operator=(const GUI&) = delete;

    Ref<Node> baseObj = root;
    Ref<Node> All = Bind("All");
    Ref<ExAnimator> AllAnimator = Bind<ExAnimator>("All");
    Ref<CguiButtonCtrl> Btn_View = Bind<CguiButtonCtrl>("All/Btn_View");
    Ref<CguiButtonCtrl> Btn_Yaji_Left = Bind<CguiButtonCtrl>("All/Btn_Yaji_Left");
    Ref<CguiButtonCtrl> Btn_Yaji_Right = Bind<CguiButtonCtrl>("All/Btn_Yaji_Right");
    Ref<CguiButtonCtrl> Btn_Close = Bind<CguiButtonCtrl>("All/Btn_Close");
    Ref<CguiButtonCtrl> Btn_Scenario = Bind<CguiButtonCtrl>("All/Btn_Scenario");
    Ref<MarkLockCtrl> markLockCtrl = Bind<MarkLockCtrl>("All/Btn_Scenario/Mark_Lock");
    Ref<CguiButtonCtrl> Btn_DressUp = Bind<CguiButtonCtrl>("All/Btn_DressUp");
    Ref<CguiButtonCtrl> Btn_Grow = Bind<CguiButtonCtrl>("All/Btn_Grow");
    // By NameType.
    std::vector<Name> names;

    Ref<CguiRawImageCtrl> Texture_Animal = Bind<CguiRawImageCtrl>("All/RightBase/Info_Picture/Box01/Texture_Animal");
    Ref<CguiTextCtrl> Txt_CopyLight = Bind<CguiTextCtrl>("All/RightBase/Info_Picture/Box01/Txt_CopyLight");
    Ref<CguiTextCtrl> Txt_Tabitat = Bind<CguiTextCtrl>("All/RightBase/Info_Picture/Box02/Txt_Info");
    Ref<CguiTextCtrl> Txt_DistributionArea = Bind<CguiTextCtrl>("All/RightBase/Info_Picture/Box03/Txt_Info");
    Ref<Node> Box04 = Bind("All/RightBase/Info_Picture/Box04");
    Ref<CguiTextCtrl> Txt_Current = Bind<CguiTextCtrl>("All/RightBase/Info_Picture/Box04/Txt_Current");
    Ref<CguiTextCtrl> Txt_Info = Bind<CguiTextCtrl>("All/RightBase/Info_Picture/Box04/Txt_Info");
    // LC, NT, VU, EN, CR, EW and EX.
    std::vector<RedListIconView> redList{
        BindView<RedListIconView>("All/RightBase/Info_Picture/Box04/RedList/Icon_RedList_LC"),
        BindView<RedListIconView>("All/RightBase/Info_Picture/Box04/RedList/Icon_RedList_NT"),
        BindView<RedListIconView>("All/RightBase/Info_Picture/Box04/RedList/Icon_RedList_VU"),
        BindView<RedListIconView>("All/RightBase/Info_Picture/Box04/RedList/Icon_RedList_EN"),
        BindView<RedListIconView>("All/RightBase/Info_Picture/Box04/RedList/Icon_RedList_CR"),
        BindView<RedListIconView>("All/RightBase/Info_Picture/Box04/RedList/Icon_RedList_EW"),
        BindView<RedListIconView>("All/RightBase/Info_Picture/Box04/RedList/Icon_RedList_EX")};
    Ref<CguiTextCtrl> Txt_FlavorText = Bind<CguiTextCtrl>("All/RightBase/Info_Picture/Box05/Txt_Info");

    Ref<ui::ScrollView> ScrollView = Bind<ui::ScrollView>("All/RightBase/Info_Skill/ScrollView");
    // By CharaUtil::GUISkillInfo::Type.
    std::vector<CharaUtil::GUISkillInfo> guiSkillInfoList{
        BindView<CharaUtil::GUISkillInfo>(
            "All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_01"),
        BindView<CharaUtil::GUISkillInfo>(
            "All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_02"),
        BindView<CharaUtil::GUISkillInfo>(
            "All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_03"),
        BindView<CharaUtil::GUISkillInfo>(
            "All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_04"),
        BindView<CharaUtil::GUISkillInfo>(
            "All/RightBase/Info_Skill/ScrollView/Viewport/Content/CharaInfo_List_Skill_05_kiseki")};
    Ref<CguiTabGroupCtrl> TabGroup = Bind<CguiTabGroupCtrl>("All/RightBase/TabGroup");
    Ref<CguiAECtrl> AEImage_WindowOpen = Bind<CguiAECtrl>("AEImage_WindowOpen");
    Ref<CguiAECtrl> AEImage_WindowClose = Bind<CguiAECtrl>("AEImage_WindowClose");
    Ref<Node> infoSkill = Bind("All/RightBase/Info_Skill");
    Ref<Node> infoProfile = Bind("All/RightBase/Info_Profile");
    Ref<Node> infoStatus = Bind("All/RightBase/Info_Status");
    Ref<Node> infoPicture = Bind("All/RightBase/Info_Picture");
    Ref<ORVFW::uGUI::ReuseScroll> Info_Status_ScrollView =
        Bind<ORVFW::uGUI::ReuseScroll>("All/RightBase/Info_Status/ScrollView");
    Ref<CguiButtonCtrl> Info_Status_Btn_Guide_L = Bind<CguiButtonCtrl>("All/RightBase/Info_Status/Btn_Guide_L");
    Ref<CguiButtonCtrl> Info_Status_Btn_Guide_R = Bind<CguiButtonCtrl>("All/RightBase/Info_Status/Btn_Guide_R");
    // By the name of the page's object.
    std::map<std::string, GUIInfoStatus> guiInfoStatusMap;
    std::vector<GUIIconChara> guiIconCharaList{
        BindView<GUIIconChara>("All/RightBase/Info_Profile/IconSetting/Icon_Chara01"),
        BindView<GUIIconChara>("All/RightBase/Info_Profile/IconSetting/Icon_Chara02"),
        BindView<GUIIconChara>("All/RightBase/Info_Profile/IconSetting/Icon_Chara03"),
        BindView<GUIIconChara>("All/RightBase/Info_Profile/IconSetting/Icon_Chara04")};
    // The profile and the voice cast.
    std::vector<Ref<CguiTextCtrl>> ProfileTextList{Bind<CguiTextCtrl>("All/RightBase/Info_Profile/Base/Txt_Profile"),
                                                   Bind<CguiTextCtrl>("All/RightBase/Info_Profile/CVInfo/Txt_Name")};
    Ref<Node> renderTexture = Bind("All/Mask/RenderChara");
    Ref<Node> Null_BlurSpread = Bind("All/Null_BlurSpread");
    Ref<CguiTextCtrl> Txt_GachaInfo = Bind<CguiTextCtrl>("All/Txt_GachaInfo");
    Ref<CguiAECtrl> AEImage_KisekiEff = Bind<CguiAECtrl>("All/AEImage_KisekiEff");
  };

  // The status pages of the character on show: `list`, a page without bonus empty, and `isSpecial` when two pages
  // were doubled to four.
  using BonusCharaData = CharaWindowRules::BonusPages;

  CharaWindowCtrl();
  ~CharaWindowCtrl() override;

  // Binds the window, once.
  void Init();
  void Open(Shared<CharaPackData> cpd, Shared<DetailParamSetting> param, OnClick clickCloseBtnCB = nullptr);
  // On the character and with the settings of the last Open; the buttons stay as they were.
  void OpenPrev();
  // Also while the close animation plays.
  bool IsActive() const;
  bool FinishedOpen() const { return !iEOpen; }
  // Plays the close animation, after which the window hides itself. The close callback is the close button's.
  void Close();
  // Another character in the open window, with the same settings.
  void ChangeChara(Shared<CharaPackData> cpd);
  void SetupButton(const Shared<CharaPackData>& cpd);
  void OnClickButton(CguiButtonCtrl& pbc);
  bool OnSelectDetailTab(int index);
  // Stores the face icon chosen on the profile tab.
  void CharaChangeIcon();

  // The status list's hooks; a page knows its index by its object's name.
  int GetScrollCount() const { return static_cast<int>(bonusCharaData.list.size()); }
  bool IsNormalCharaParam(int index) const;
  bool IsNormalChara(int index) const;
  void OnStartInfoStatus(int index, Node& page);
  void OnUpdateInfoStatus(int index, Node& page);
  // The page kind's sign and numbers, and the event that a bonus page counts in.
  void ShowStatusKind(const GUIInfoStatus& status, int index, const std::optional<::BonusCharaData>& bonus) const;
  void UpdateInfoStatusNumPage(const Ref<CguiTextCtrl>& text, int page) const;
  void UpdateSkill(int index, CharaUtil::GUISkillInfo& panel, bool notOwnedChara);

  const Shared<CharaPackData>& CurrentChara() const { return currentCharaPackData; }
  // The page and the face in focus, as the player sees them.
  int BonusPageIndex() const { return BonusCharaDataListIndex; }

  bool IsWindowOpen() const override { return IsActive(); }
  void DismissWindow() override;

  void Update() override;

 private:
  Routine OpenSequence();
  BonusCharaData MakeStatusPages() const;
  void StartOpenSequence();
  void OnClickPaging(bool toLeft);
  void FocusStatusPage(int index);
  void OpenDressUpByWipe();
  void OpenScenario();
  void GoToStoryQuests();
  void SetupScenarioLock();
  void SetupPreview();
  void ShowKisekiEffect();
  void BlurScreen(bool blurred) const;
  // The profile tab, the face icons and the picture tab.
  void SetupProfile();
  void SetupFaceIcons();
  void OnTouchFaceIcon(int index);
  void SetupPicture();
  Routine StoreFaceIcon(Shared<CharaPackData> chara, int faceIconId, int oldFaceIconId);
  Shared<SceneArgs> BuildMenuBackArgs(bool isQuest, SceneName name) const;

  OnClick callback;
  std::optional<GUI> guiData;
  Shared<CharaPackData> currentCharaPackData;
  std::optional<DetailParamSetting::CharaList> dispCharaPackList;
  Ref<RenderTextureChara> renderTextureChara;
  UserFlagData userFlagData;
  int selectIconIndex = 0;
  bool maxDispChangeChara = false;
  int BonusCharaDataListIndex = 0;
  BonusCharaData bonusCharaData;
  RoutineHandle iEOpen;
  Shared<DetailParamSetting> openParam;
  bool opened_ = false;
  // The face icon's request outlives the window's hiding, so that a refusal can put the old face back.
  RoutineHost requests_;
};
