// GachaResultGUI: the gacha screen's result: ten slots of what a pull gave, and the ways on from it.
#pragma once

#include <set>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/gacha/play_result.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/view.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

// One slot: what was drawn, and what replaced it when it was a duplicate.
struct ResultIconBase : View<ResultIconBase> {
  using View::View;

  Ref<Node> baseObj = Bind("");
  Ref<ExAnimator> Animation = Bind<ExAnimator>("");
  Ref<Node> MarkNew = Bind("Cmn_Mark_New");
  Ref<Node> Base = Bind("Base");
  Ref<Node> BaseExchange = Bind("Base_Exchange");
  Ref<Node> IconBaseTr = Bind("Icon_Base");
  Ref<ui::GridLayout> IconReplaceTr = Bind<ui::GridLayout>("Icon_Replace");
};

struct GachaResultView : View<GachaResultView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GUI_GachaResult", ""}};
  using View::View;

  Ref<Node> baseObj = Bind("");
  Ref<CguiButtonCtrl> Btn_Next = Bind<CguiButtonCtrl>("Buttons/Btn_Next");
  Ref<CguiButtonCtrl> Btn_Party = Bind<CguiButtonCtrl>("Buttons/Btn_Party");
  Ref<CguiButtonCtrl> Btn_Friends = Bind<CguiButtonCtrl>("Buttons/Btn_Friends");
  Ref<CguiButtonCtrl> Btn_Onemore = Bind<CguiButtonCtrl>("Buttons/Btn_Onemore");
  Ref<CguiTextCtrl> Btn_OnemoreText = Bind<CguiTextCtrl>("Buttons/Btn_Onemore/BaseImage/Txt");
  Ref<CguiButtonCtrl> Btn_BoxInfo = Bind<CguiButtonCtrl>("Buttons/Btn_BoxInfo");
  Ref<CguiButtonCtrl> Btn_StepInfo = Bind<CguiButtonCtrl>("Buttons/Btn_StepInfo");
  Ref<CguiButtonCtrl> Btn_TreeHouse = Bind<CguiButtonCtrl>("Buttons/Btn_TreeHouse");
  Ref<Node> Back = Bind("Back");
  Ref<Node> ResultEffect = Bind("AEImage_ResultEffect");
  Ref<Node> Spotlight = Bind("Spotlight");
  Ref<Node> ResultAllObj = Bind("ResultAll");
  std::vector<ResultIconBase> ResultIconBaseList = BindViews<ResultIconBase>("ResultAll/Icon");
};

class GachaResultGUI {
 public:
  explicit GachaResultGUI(GachaResultView view) : view(std::move(view)) {}

  void Show() const { view.baseObj->SetActive(true); }
  void Hide() const { view.baseObj->SetActive(false); }
  bool IsShown() const { return view.baseObj && view.baseObj->IsActive(); }
  // Fills the slots from the drawn entries; a long press on a piece of furniture opens its window.
  void ShowResult(const PlayResult& result, std::vector<Ref<Node>>& resultIconObjList) const;

  GachaResultView view;
  bool IsOpenBonusItemWindow = false;
};

// The bonus items of a pull, merged by id in ascending order, with the ids that are new and whether any of them was
// converted as a duplicate.
struct BonusItems {
  std::vector<ItemData> items;
  std::set<int> newIds;
  bool anyReplaced = false;
};
BonusItems BonusItemsOf(const PlayResult& result);

// The board under the slots: the grid of those shown with its margin, so that one icon is not lost in a board of ten.
Vec2 ResultBoardSize(const ui::GridLayout& slots);
