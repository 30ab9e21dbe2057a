// SelAccessoryGrowCtrl: the character scene's accessory growth screen: a select page that lists the player's
// accessories to pick the one to grow, and a grow page with that accessory, its level and parameters before and after
// the chosen materials, and the materials to choose from. The level-up plays, then the growth is sent.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/scene/scene_name.h"
#include "engine/ui/view.h"
#include "ui/lists/accessory_icon_list.h"
#include "ui/sort/sort_views.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/accessory/accessory_param_row.h"

class CguiAECtrl;
class ExAnimator;
class IconAccessoryCtrl;
class SortFilterBtnsAllCtrl;
namespace ORVFW::uGUI {
class ReuseScroll;
}

class SelAccessoryGrowCtrl : public Component {
 public:
  using AccessoryList = std::vector<Shared<OwnedAccessory>>;
  // The numbers matter outside this class: the mode is passed as an int to onReturnSceneNameCB and
  // by the screen's CurrentMode. INVALID means that no page has been shown since Setup.
  enum class Mode { INVALID = 0, SELECT = 1, GROW = 2 };
  // Tells which list a touched icon belongs to. It shares its numbers with Mode but is compared
  // with it nowhere; the handler checks the two separately.
  enum class Type { INVALID = 0, SELECT = 1, GROW = 2 };

  struct SetupParam {
    // The scene to leave to from the page shown, or None when the screen handles its return itself.
    Callback<SceneName(int)> onReturnSceneNameCB;
  };

  // One parameter line of the grow page: the present value in row, and beside it the value after
  // the chosen materials.
  struct GrowParamView : View<GrowParamView> {
    using View::View;

    AccessoryParamRowView row = BindView<AccessoryParamRowView>("");
    Ref<CguiTextCtrl> Num_After = Bind<CguiTextCtrl>("Num_After");
  };

  struct Select : View<Select> {
    // Both pages name the same prefab, so one instance made in Init serves Select and Grow.
    static constexpr ViewPlace kPlaces[] = {{"SceneAccessory/GUI/Prefab/GUI_AccessoryGrow", "AccessoryGrow_Top"}};
    using View::View;

    Ref<ExAnimator> AccessoryGrow_Top = Bind<ExAnimator>("");
    Ref<CguiButtonCtrl> Btn_Sale = Bind<CguiButtonCtrl>("All/WindowAll/SortFilterBtnsAll/Btn_Sale");
    SortFilterBarView SortFilterBar = BindView<SortFilterBarView>("All/WindowAll/SortFilterBtnsAll");
    Ref<Node> Btn_SizeChange = Bind("All/WindowAll/SortFilterBtnsAll/Btn_SizeChange");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("All/WindowAll/SortFilterBtnsAll/Num_Own");
    Ref<ORVFW::uGUI::ReuseScroll> ScrollView = Bind<ORVFW::uGUI::ReuseScroll>("All/WindowAll/ScrollView");
    Ref<Node> Txt_None_Nofilter = Bind("All/WindowAll/Txt_None_Nofilter");
    Ref<Node> Txt_None_Noitem = Bind("All/WindowAll/Txt_None_Noitem");
  };
  struct Grow : View<Grow> {
    static constexpr ViewPlace kPlaces[] = {{"SceneAccessory/GUI/Prefab/GUI_AccessoryGrow", "AccessoryGrow_Main"}};
    using View::View;

    Ref<ExAnimator> AccessoryGrow_Main = Bind<ExAnimator>("");
    SortFilterBarView SortFilterBar = BindView<SortFilterBarView>("All/AccessoryAll/SortFilterBtnsAll");
    Ref<Node> Btn_SizeChange = Bind("All/AccessoryAll/SortFilterBtnsAll/Btn_SizeChange");
    Ref<CguiButtonCtrl> ButtonL = Bind<CguiButtonCtrl>("All/UseInfo/ButtonL");
    Ref<CguiButtonCtrl> ButtonR = Bind<CguiButtonCtrl>("All/UseInfo/ButtonR");
    Ref<CguiTextCtrl> AccessoryName = Bind<CguiTextCtrl>("All/BaseAccessory/StatusInfo/AccessoryName");
    Ref<CguiTextCtrl> Txt02 = Bind<CguiTextCtrl>("All/BaseAccessory/StatusInfo/VeiwTipe/Txt02");
    Ref<CguiTextCtrl> Num_Lv_Before = Bind<CguiTextCtrl>("All/BaseAccessory/StatusInfo/Num_Lv_Before");
    Ref<CguiTextCtrl> Num_Lv_After = Bind<CguiTextCtrl>("All/BaseAccessory/StatusInfo/Num_Lv_After");
    Ref<CguiAECtrl> AEImage_LvUp = Bind<CguiAECtrl>("All/BaseAccessory/StatusInfo/AEImage_LvUp");
    Ref<CguiTextCtrl> Num_SelPhoto = Bind<CguiTextCtrl>("All/AccessoryAll/Num_SelPhoto");
    Ref<ORVFW::uGUI::ReuseScroll> ScrollView = Bind<ORVFW::uGUI::ReuseScroll>("All/AccessoryAll/ScrollView");
    Ref<IconAccessoryCtrl> Icon_Accessory = Bind<IconAccessoryCtrl>("All/BaseAccessory/StatusInfo/Icon_Accessory");
    // The number of lines comes from the prefab and not from the accessory, so code that fills
    // them has to cope with more or fewer entries than lines.
    std::vector<GrowParamView> Params = BindViews<GrowParamView>("All/BaseAccessory/StatusInfo/Param");
    Ref<Node> Txt_None_Nofilter = Bind("All/AccessoryAll/Txt_None_Nofilter");
  };

  // Defined in the source file, where SortFilterBtnsAllCtrl is complete; the unique_ptr members
  // could not destroy it with only the declaration above.
  SelAccessoryGrowCtrl();
  ~SelAccessoryGrowCtrl() override;

  void Init();
  void Setup(SetupParam param);
  // After Setup, for a visit that grows one given accessory: straight to its grow page, when the player holds it.
  void SetupBySceneForce(std::int64_t accessoryId);
  // Needs Init to have run, as it reaches into both pages without a check.
  void Dest();
  // The callback is called only when the return leaves the screen, not when it leads from the grow
  // page to the select page.
  void OnClickMenuReturn(Callback<> callback);
  // This is the page last shown by Update, so it lags behind a request until the next Update.
  Mode CurrentMode() const { return currentMode_; }

  const Shared<OwnedAccessory>& BaseAccessory() const { return baseAccessory_; }
  const AccessoryList& FeedAccessories() const { return feedAccessories_; }

  void Update() override;

 private:
  void MakeLists();
  void RefreshSelectAccessoryList();
  void RefreshGrowAccessoryList();
  void RefreshGrow();
  void SettingGrowBySelectInfo();
  void BindSelectCell(IconAccessorySet& cell, int index) const;
  void BindFeedCell(IconAccessorySet& cell, int index) const;
  void OnTouchAccessoryIcon(Type type, IconAccessoryCtrl& icon);
  void OnUpdateAccessoryLock(IconAccessoryCtrl& icon);
  bool ReturnAccessorySelect();
  void OnClickSale();
  void OnClickGrow();
  void UpdateNumOwn() const;
  void ShowPage(Mode page);
  // Both arguments are copies held by the routine, so clearing or changing the members while it
  // waits does not alter what is sent.
  Routine ServerRequestGrow(Shared<OwnedAccessory> base, AccessoryList feed);

  // Handlers write requestMode_ and Update brings currentMode_ up to it. Both start as INVALID, so
  // Update does nothing before Setup.
  Mode requestMode_ = Mode::INVALID;
  Mode currentMode_ = Mode::INVALID;
  // Both views are empty until Init and are used without a check afterwards.
  std::optional<Select> select_;
  std::optional<Grow> grow_;
  // Null until the first Setup; MakeLists takes this one as the sign that the lists exist.
  std::unique_ptr<SortFilterBtnsAllCtrl> selectSortFilterBar_;
  std::unique_ptr<SortFilterBtnsAllCtrl> growSortFilterBar_;
  AccessoryIconList selectList_;
  AccessoryIconList growList_;
  // Compared with list entries by pointer, so it has to be the very object that the player's list
  // holds.
  Shared<OwnedAccessory> baseAccessory_;
  // Kept in the order of choosing, which the numbers on the icons show.
  AccessoryList feedAccessories_;
  // Holds for the last preview only: SettingGrowBySelectInfo has to run after each change of the
  // materials and before the cells are bound.
  bool simulateGrowLvMax_ = false;
  SetupParam setupParam_;
  // Counts as true while a growth is under way, which OnClickGrow uses to refuse another.
  RoutineHandle serverRequestGrow_;
  RoutineHandle pageChange_;
};
