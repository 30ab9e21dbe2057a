// SelMasterSkillCtrl: the growth screen of the player's master skills (隊長技能成長), one of the character scene's
// screens. The owned skills are listed on the left; the right panel shows the chosen one and plans a feed of level
// items, which a confirmation window sends, after which the gauge climbs through every level gained.
#pragma once

#include <optional>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/item/item_data.h"
#include "data/master_skill/data_manager_master_skill.h"
#include "data/master_skill/master_skill_pack_data.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/typed_grid.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/count_stepper.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Holds everything the growth screen works with: nested views tie prefab nodes to typed fields,
// and the members below them keep the skills, the level items and the current plan. The owner
// calls Initialize once, then Setup on each entry, and OnClickMenuReturn on the way out. Between
// those, row clicks and the count stepper feed the plan in selectGrowSkillData, the confirmation
// takes a GrowSkillData of its own, and a coroutine carries out the request. DestroyWindow is a
// separate duty, because removing this node doesn't remove the window.
class SelMasterSkillCtrl : public Component {
 public:
  static constexpr std::string_view kScreen = "SceneCharaEdit/GUI/Prefab/GUI_UserSkillGrow";
  static constexpr std::string_view kWindow = "SceneCharaEdit/GUI/Prefab/GUI_UserEdit_Window_UserSkillGrow";

  // The chosen skill and the planned feed.
  struct GrowSkillData {
    // Shared with the other holders of the pack, so copying a GrowSkillData doesn't copy the
    // skill. It is null in a default-constructed plan.
    Shared<MasterSkillPackData> skillPackData;
    ItemInput useItem;
    // Empty when no level item belongs to the plan, so test it before reading.
    std::optional<DataManagerMasterSkill::LevelItemData> useLvItem;
  };

  // Fields find their nodes by path strings, which the compiler can't check: a node renamed or
  // moved in the prefab needs the same change here.
  struct MasterSkillGui : View<MasterSkillGui> {
    static constexpr ViewPlace kPlaces[] = {{kScreen, ""}};
    using View::View;

    struct LeftObj : View<LeftObj> {
      using View::View;
      Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("ScrollView");
    };
    struct RightObj : View<RightObj> {
      using View::View;
      Ref<Node> root = Bind("");
      Ref<CguiImageCtrl> SkillIcon = Bind<CguiImageCtrl>("SkillInfo/Icon_PlayerSkill");
      Ref<CguiTextCtrl> SkillName = Bind<CguiTextCtrl>("SkillInfo/Txt_UserSkill");
      Ref<CguiTextCtrl> SkillInfo = Bind<CguiTextCtrl>("SkillInfo/Txt_SkillInfo");
      Ref<CguiTextCtrl> LevelTextBefore = Bind<CguiTextCtrl>("ExpInfo/Txt_Lv_Before");
      Ref<CguiTextCtrl> LevelNumBefore = Bind<CguiTextCtrl>("ExpInfo/Num_Lv_L");
      Ref<Node> LevelArrow = Bind("ExpInfo/Img_Yaji");
      Ref<CguiTextCtrl> LevelTextAfter = Bind<CguiTextCtrl>("ExpInfo/Txt_Lv_After");
      Ref<CguiTextCtrl> LevelNumAfter = Bind<CguiTextCtrl>("ExpInfo/Num_Lv_R");
      Ref<ui::Image> ExpGageUp = Bind<ui::Image>("ExpInfo/ExpGage/Gage_Up");
      Ref<ui::Image> ExpGageNow = Bind<ui::Image>("ExpInfo/ExpGage/Gage");
      Ref<CguiTextCtrl> ExpNextNum = Bind<CguiTextCtrl>("ExpInfo/Num_Exp_Next");
      Ref<CguiAECtrl> AEImage_ExpUp = Bind<CguiAECtrl>("ExpInfo/AEImage_ExpUp");
      Ref<CguiAECtrl> AEImage_LvUp = Bind<CguiAECtrl>("ExpInfo/AEImage_LevelUP");
      Ref<Node> InfoMax = Bind("Info_Max");
      // Parent of the level texts, the arrow, both gauge images and both effects bound above, so
      // hiding it hides them all. Info_Max lies beside it and can be shown in its place.
      Ref<Node> ExpInfo = Bind("ExpInfo");
      Ref<Node> ItemIconSet = Bind("CharaGrow_ItemIconSet");
      Ref<Node> ItemIconSetIconHolder = Bind("CharaGrow_ItemIconSet/Icon_Item");
      // Holds only the planned count. The owned count is bound outside it, so this node can be
      // hidden while that number stays.
      Ref<Node> ItemIconSetUseCountObj = Bind("CharaGrow_ItemIconSet/Count");
      Ref<CguiTextCtrl> ItemIconSetUseCountText = Bind<CguiTextCtrl>("CharaGrow_ItemIconSet/Count/Num_Count");
      Ref<CguiTextCtrl> ItemIconSetHaveCountText = Bind<CguiTextCtrl>("CharaGrow_ItemIconSet/Num_Own");
      Ref<CguiTextCtrl> UseItemNameText = Bind<CguiTextCtrl>("Txt01");
      // The minus and plus buttons and the slider.
      Ref<CountStepper> Exchange = Bind<CountStepper>("Exchange");
      Ref<CguiTextCtrl> UseCoinText = Bind<CguiTextCtrl>("UseCoin/Num");
      Ref<CguiTextCtrl> OwnCoinText = Bind<CguiTextCtrl>("OwnCoin/Num");
      Ref<CguiButtonCtrl> ExecuteButton = Bind<CguiButtonCtrl>("ButtonC");
    };

    // START when the screen shows, END before it goes.
    Ref<ExAnimator> SelCmn_AllInOut = Bind<ExAnimator>("UserSkill_Main");
    // Paths inside a nested view start at the view's own node: ScrollView in LeftObj is
    // UserSkill_Main/All/Left/ScrollView. Left and Right both lie under the node that carries the
    // animator, so one START or END covers the two.
    LeftObj Left = BindView<LeftObj>("UserSkill_Main/All/Left");
    RightObj Right = BindView<RightObj>("UserSkill_Main/All/Right");
  };

  // One row of the list.
  struct SkillGrowBarGui : View<SkillGrowBarGui> {
    static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/MasterSkillRow", ""}};
    using View::View;
    // The row keeps no index of its own; whoever fills it has to supply the index, as
    // OnUpdateScroll receives it.
    Ref<CguiButtonCtrl> BaseButton = Bind<CguiButtonCtrl>("");
    Ref<CguiImageCtrl> SkillMiniIcon = Bind<CguiImageCtrl>("BaseImage/Icon_Skill");
    Ref<CguiTextCtrl> SkillName = Bind<CguiTextCtrl>("BaseImage/Txt_Skill");
    Ref<CguiTextCtrl> LevelText = Bind<CguiTextCtrl>("BaseImage/Num_Lv");
    Ref<Node> CurrentFrame = Bind("BaseImage/Current");
  };

  // The confirmation, with the state before and after the feed.
  struct WindowMasterSkill : View<WindowMasterSkill> {
    // The second string names the node inside the prefab that the view stands on, and the paths
    // below continue from there.
    static constexpr ViewPlace kPlaces[] = {{kWindow, "Window_UserSkillGrow"}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiImageCtrl> SkillIcon = Bind<CguiImageCtrl>("Base/Window/Icon_UserSkill");
    Ref<CguiTextCtrl> SkillName = Bind<CguiTextCtrl>("Base/Window/Txt_SkillName");
    Ref<CguiTextCtrl> SkillInfoBefore = Bind<CguiTextCtrl>("Base/Window/UserSkillInfo_Before/Txt_SkillInfo");
    Ref<CguiTextCtrl> SkillInfoAfter = Bind<CguiTextCtrl>("Base/Window/UserSkillInfo_After/Txt_SkillInfo");
    Ref<CguiTextCtrl> LevelNumBefore = Bind<CguiTextCtrl>("Base/Window/ExpInfo/Num_Lv_Before");
    Ref<CguiTextCtrl> LevelNumAfter = Bind<CguiTextCtrl>("Base/Window/ExpInfo/Num_Lv_After");
    Ref<ui::Image> ExpGageUp = Bind<ui::Image>("Base/Window/ExpInfo/ExpGage/Gage_Up");
    Ref<ui::Image> ExpGageNow = Bind<ui::Image>("Base/Window/ExpInfo/ExpGage/Gage");
    Ref<CguiTextCtrl> ExpNextNum = Bind<CguiTextCtrl>("Base/Window/ExpInfo/Num_Exp_Next");
    Ref<CguiRawImageCtrl> UseItemIcon = Bind<CguiRawImageCtrl>("Base/Window/ItemInfo/Icon_Tex");
    Ref<CguiTextCtrl> UseItemName = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Txt01");
    Ref<CguiTextCtrl> UseItemBeforeNum = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Num_BeforeTxt");
    Ref<CguiTextCtrl> UseItemAfterNum = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Num_AfterTxt");
    // The nodes are named for coins and the fields for gold, but both mean the same currency.
    Ref<CguiTextCtrl> UseGoldBeforeNum = Bind<CguiTextCtrl>("Base/Window/UseCoin/Num_BeforeTxt");
    Ref<CguiTextCtrl> UseGoldAfterNum = Bind<CguiTextCtrl>("Base/Window/UseCoin/Num_AfterTxt");

    void Setup(const GrowSkillData& setting);

    // A separate object from selectGrowSkillData, so reassigning the screen's plan leaves this one
    // as it was. The skill pack inside is still shared, and a change to the pack itself shows
    // through both.
    GrowSkillData openSettings;
  };

  // Builds the screen under this node and the confirmation window on the system panel; once, with the scene.
  void Initialize();
  // On entering the mode: the list anew, the first skill chosen, the screen's START.
  void Setup();
  // END, then `callback`.
  void OnClickMenuReturn(Callback<> callback);
  // The confirmation window lives on the system panel, outside the scene.
  void DestroyWindow();

  // Starts at 0, so the value alone doesn't tell whether a skill has been chosen or the list is
  // empty.
  int FocusIndex() const { return focusIndex_; }
  bool IsGrowing() const { return isGrowing; }

  // Optional because the view can exist only once its nodes do. Reading through it while it is
  // empty is undefined behaviour, and the same goes for the window below.
  std::optional<MasterSkillGui> guiData;
  std::optional<WindowMasterSkill> masterSkillGrowWindow;
  std::vector<Shared<MasterSkillPackData>> MasterSkillPackDataList;
  std::vector<DataManagerMasterSkill::LevelItemData> LevelItemDataList;
  std::vector<SkillGrowBarGui> ScrollButtonList;
  GrowSkillData selectGrowSkillData;
  // Kept as a member because the request runs on after the click that starts it has returned.
  RoutineHandle IERequestMasterSkillGrow;
  bool isGrowing = false;

 private:
  void UpdateMasterSkill();
  void SetupSelectedInfo();
  void UpdateNextLevelInfo();
  void OnCountChanged(int count);
  void OnStartScroll(SkillGrowBarGui& row);
  // Takes the row and the index separately, since a row view isn't bound to one skill for good.
  void OnUpdateScroll(SkillGrowBarGui& row, int index);
  void OnClickSkillSelectButton(int index);
  void OnClickExecuteButton();
  bool OnClickWindowButton(int index);
  // A coroutine member: this object has to outlive it, and members may have changed each time it
  // resumes after a wait.
  Routine RequestMasterSkilGrow();

  TypedGrid<SkillGrowBarGui> list_;
  // Refers to a node outside this component's own subtree, so it isn't reached by way of GetNode.
  Ref<Node> windowRoot_;
  int focusIndex_ = 0;
};
