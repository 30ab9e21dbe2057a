// GachaWindowBoxInfoCtrl: the window that shows what the current box of a box gacha still holds: its featured prizes
// under rarity headings, and every other prize with its count left, those still in the box first.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/gacha/gacha_static_data.h"
#include "data/gacha/probability_data.h"
#include "engine/base/callback.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"
#include "gacha/windows/gacha_prize_list.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

inline constexpr std::string_view kGachaWindowBoxInfoTemplate = "SceneGacha/GUI/Prefab/GUI_GachaWindow_InfoBox";
inline constexpr std::string_view kGachaBoxItemTemplate = "SceneGacha/GUI/Prefab/GachaInfo_Parts_BoxItem";

class GachaWindowBoxInfoCtrl : public Component, public SharedWindow {
 public:
  using Action = Callback<>;
  using RarityStarBar = GachaPrizeList::RarityStarBar;
  using ItemInfoLabelGUI = GachaPrizeList::ItemInfoLabelGUI;
  using TabInnerFrameGUI = GachaPrizeList::TabInnerFrameGUI;

  struct GachaWindowBoxInfoGUI : View<GachaWindowBoxInfoGUI> {
    static constexpr ViewPlace kPlaces[] = {{kGachaWindowBoxInfoTemplate, ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<Node> InBase = Bind("Base");
    Ref<ExAnimator> BaseAnim = Bind<ExAnimator>("Base");
    Ref<CguiButtonCtrl> BtnClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
    // Kept hidden: a box is shown on its own.
    Ref<CguiButtonCtrl> LeftArrow = Bind<CguiButtonCtrl>("Base/Window/LeftBtn/Btn_Yaji_Left");
    Ref<CguiButtonCtrl> RightArrow = Bind<CguiButtonCtrl>("Base/Window/RightBtn/Btn_Yaji_Right");
    Ref<ui::ScrollView> ScrollView = Bind<ui::ScrollView>("Base/Window/Base/Info_Gachadrop/ScrollView");
    Ref<Node> ScrollContent = Bind("Base/Window/Base/Info_Gachadrop/ScrollView/Viewport/Content");
  };

  // One prize of "提供一覧" with its count left out of the full box.
  struct BoxInfoLabel : View<BoxInfoLabel> {
    static constexpr ViewPlace kPlaces[] = {{kGachaBoxItemTemplate, ""}};
    using View::View;

    // Fills the row from the prize; a prize without an item record leaves the row as its template shows it.
    void Setup(const ProbabilityData::Element& element) const;

    Ref<Node> InBase = Bind("Base");
    Ref<CguiImageCtrl> InBaseImage = Bind<CguiImageCtrl>("Base");
    Ref<Node> StarIconAllObj = Bind("Base/Icon_All");
    std::vector<Ref<Node>> StarIconImageList = BindList<Node>("Base/Icon_All/Icon");
    Ref<CguiTextCtrl> RarityText = Bind<CguiTextCtrl>("Base/Txt_Rarity");
    Ref<CguiTextCtrl> ItemNameText = Bind<CguiTextCtrl>("Base/Txt_ItemName");
    Ref<CguiTextCtrl> NumPercentText = Bind<CguiTextCtrl>("Base/Num_Percent");
    Ref<CguiReplaceSpriteCtrl> MarkKind = Bind<CguiReplaceSpriteCtrl>("Base/Mark_Kind");
    Ref<Node> DisableImage = Bind("Disable");
  };

  // Binds the window, holds it shut and wires its close button. The shell calls it once.
  void Initialize();
  // For a box gacha, while no opening or closing runs: waits for the rates that the caller has asked for, fills the
  // window and opens it. `closeEndCb` is called once it has closed again.
  void Open(Shared<GachaStaticData> staticData, Action openEndCb, Action closeEndCb);
  // Ignored while an opening or closing runs.
  void Close(Action closeEndCb);
  void OnCliskCloseButton(CguiButtonCtrl& button);
  void RefreshBoxRateInfo();

  const std::optional<GachaWindowBoxInfoGUI>& Gui() const { return gachaWindowBoxInfoGuiData; }
  bool IsMoving() const { return static_cast<bool>(IEWindowMove); }

  bool IsWindowOpen() const override;

 private:
  Routine OpenWindow(Action openEndCb);
  Routine CloseWindow(Action innerCloseEndCb);

  std::optional<GachaWindowBoxInfoGUI> gachaWindowBoxInfoGuiData;
  RoutineHandle IEWindowMove;
  Action windowCloseEndCb;
  Shared<GachaStaticData> currentGachaStaticData;
};
