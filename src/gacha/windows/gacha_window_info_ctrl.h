// GachaWindowInfoCtrl: the shared window that tells what a gacha gives and how likely each prize is: the rates by
// rarity with the guarantee rules, the characters, photos, furniture and items with their single rates, and the bonus
// items of a pull, one tab each; its arrows step along a chain of steps or boxes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/animation/ex_animator.h"
#include "data/gacha/gacha_pack_data.h"
#include "data/gacha/probability_data.h"
#include "engine/base/callback.h"
#include "engine/base/collections.h"
#include "engine/base/routine.h"
#include "engine/base/routine_host.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view.h"
#include "gacha/windows/gacha_prize_list.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

class ItemStaticBase;

inline constexpr std::string_view kGachaWindowInfoTemplate = "SceneGacha/GUI/Prefab/GUI_GachaWindow_Info";

class GachaWindowInfoCtrl : public Component, public SharedWindow {
 public:
  // The value is both the page's key and its button's index in the tab group.
  MEMBER_ENUM(TabType, TabRate, TabFriends, TabPhoto, TabTreeHouseFurniture, TabItem, TabOption);
  MEMBER_ENUM(Sequence, NONE, INACTIVE, OPEN_START, OPEN_WAIT, ACTIVE, CALLBACK_ACTION, CLOSE_START, CLOSE_WAIT);

  // The rate table has three lines of four cells.
  static constexpr int LineCount = 3;
  static constexpr int ColumnCount = 4;

  using TabInnerFrameGUI = GachaPrizeList::TabInnerFrameGUI;
  using RarityStarBar = GachaPrizeList::RarityStarBar;
  using ItemInfoLabelGUI = GachaPrizeList::ItemInfoLabelGUI;

  // One page: a scroll view, and the text it shows when it has nothing.
  struct GachaInfoTab : View<GachaInfoTab> {
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<ui::ScrollView> ScrollRect = Bind<ui::ScrollView>("ScrollView");
    Ref<Node> Viewport = Bind("ScrollView/Viewport");
    Ref<Node> Content = Bind("ScrollView/Viewport/Content");
    // The bonus page of a layout may do without.
    Ref<CguiTextCtrl> NoneText = BindOptional<CguiTextCtrl>("Txt_None");
  };

  struct GachaDetailInfoWindowGUI : View<GachaDetailInfoWindowGUI> {
    static constexpr ViewPlace kPlaces[] = {{kGachaWindowInfoTemplate, ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<Node> InBase = Bind("Base");
    Ref<ExAnimator> BaseAnim = Bind<ExAnimator>("Base");
    Ref<CguiButtonCtrl> BtnClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
    Ref<CguiTabGroupCtrl> TabGroup = Bind<CguiTabGroupCtrl>("Base/Window/Base/TabGroup");
    // By TabType.
    std::vector<GachaInfoTab> gachaDetailTabMap = {BindView<GachaInfoTab>("Base/Window/Base/Info_Gachadrop"),
                                                   BindView<GachaInfoTab>("Base/Window/Base/Info_Friends"),
                                                   BindView<GachaInfoTab>("Base/Window/Base/Info_Photo"),
                                                   BindView<GachaInfoTab>("Base/Window/Base/Info_Interior"),
                                                   BindView<GachaInfoTab>("Base/Window/Base/Info_Item"),
                                                   BindView<GachaInfoTab>("Base/Window/Base/Info_Option")};
    Ref<CguiButtonCtrl> LeftArrow = Bind<CguiButtonCtrl>("Base/Window/LeftBtn/Btn_Yaji_Left");
    Ref<CguiButtonCtrl> RightArrow = Bind<CguiButtonCtrl>("Base/Window/RightBtn/Btn_Yaji_Right");
    Ref<CguiTextCtrl> StepNum = Bind<CguiTextCtrl>("Base/Window/Num_Step");
    // The gacha whose pages are shown.
    Shared<GachaStaticData> SelectGachaStaticData;
  };

  // One column of the rate table: its three lines.
  struct RateColumnGUI : View<RateColumnGUI> {
    using View::View;
    std::vector<Ref<CguiTextCtrl>> Num = BindList<CguiTextCtrl>("Num");
  };

  // The rates of one kind by rarity.
  struct TotalRatioLabelGUI : View<TotalRatioLabelGUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GachaInfo_Parts04", ""}};
    using View::View;

    // The cell of line l and column c, both from 1.
    Ref<CguiTextCtrl> Cell(int line, int column) const { return NumList.at((line - 1) * ColumnCount + (column - 1)); }

    std::vector<RateColumnGUI> NumAll = BindViews<RateColumnGUI>("Base/NumAll");
    // The twelve cells, line by line.
    std::vector<Ref<CguiTextCtrl>> NumList = LineByLine(NumAll);
    Ref<CguiTextCtrl> Txt02 = Bind<CguiTextCtrl>("Base/Txt02");
    Ref<Node> NumAll03 = Bind("Base/NumAll03");
    Ref<CguiTextCtrl> Txt03 = Bind<CguiTextCtrl>("Base/Txt03");
    Ref<Node> NumAll04 = Bind("Base/NumAll04");
    Ref<CguiTextCtrl> Txt04 = Bind<CguiTextCtrl>("Base/Txt04");
    Ref<CguiTextCtrl> LabelTitle = Bind<CguiTextCtrl>("Base/TitleBase/Txt");
    Ref<Node> StarBase = Bind("Base/IconAll");
    Ref<Node> RarityBase = Bind("Base/Rarity_All");

   private:
    static std::vector<Ref<CguiTextCtrl>> LineByLine(const std::vector<RateColumnGUI>& columns);
  };

  // A box's character and photo rates by rarity, rarities 4 to 2 from the top.
  struct RatioLabelFriendsPhotoGUI : View<RatioLabelFriendsPhotoGUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GachaInfo_Parts04_Half", ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    // Rarities 4, 3 and 2.
    std::vector<Ref<CguiTextCtrl>> charaNumList = BindList<CguiTextCtrl>("Friends/NumAll01/Num");
    std::vector<Ref<CguiTextCtrl>> photoNumList = BindList<CguiTextCtrl>("Photo/NumAll01/Num");
  };

  // A box's item or furniture rates by rarity, rarities 5 to 1 from the top.
  struct RatioLabelItemGUI : View<RatioLabelItemGUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GachaInfo_Parts04_Item", ""}};
    using View::View;

    Ref<Node> baseObj = Bind("");
    Ref<CguiTextCtrl> Txt_Kind = Bind<CguiTextCtrl>("Base/TitleBase/Txt");
    // Rarities 5 to 1.
    std::vector<Ref<CguiTextCtrl>> itemNumList = BindList<CguiTextCtrl>("Base/Num");
  };

  struct DetailMessageGUI : View<DetailMessageGUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GachaInfo_Parts05", ""}};
    using View::View;
    Ref<CguiTextCtrl> DetailText = Bind<CguiTextCtrl>("Txt");
  };

  // One prize that brings a bonus.
  struct OmakeInfoLabelGUI : View<OmakeInfoLabelGUI> {
    static constexpr ViewPlace kPlaces[] = {{"SceneGacha/GUI/Prefab/GachaInfo_Parts03_Item", ""}};
    using View::View;

    Ref<Node> IconAllObj = Bind("Base/Icon_All");
    std::vector<Ref<Node>> IconAllList = BindList<Node>("Base/Icon_All/Icon");
    Ref<CguiTextCtrl> RarityText = Bind<CguiTextCtrl>("Base/Txt_Rarity");
    Ref<CguiTextCtrl> Name = Bind<CguiTextCtrl>("Base/Name");
    Ref<IconItemCtrl> Icon_Item = Bind<IconItemCtrl>("Base/Icon_Item/Icon_Item");
    Ref<Node> Mark_Limited = Bind("Base/Mark_Limited");
    Ref<Node> Mark_New = Bind("Base/Mark_New");
    Ref<Node> DisableImage = Bind("Base/Disable");
    // Where the icons of the prize's three bonuses go.
    std::vector<Ref<Node>> Get_Item = BindList<Node>("Base/Get_Item/Icon_Item");
  };

  // Binds the window, holds it shut and wires its buttons. The shell calls it once.
  void Initialize();
  // Run by the caller until it ends: waits for the rates that the caller has asked for, then opens the window on the
  // pack's gacha. `finishCb` is called once the window has closed. With no rates cached (the request failed) the
  // window stays shut and `finishCb` is called at once.
  Routine Open(Shared<GachaPackData> gpd, Callback<> finishCb);
  void Close();
  // Switches the open window to another gacha of the chain, fetching its rates; 0 changes nothing.
  Routine UpdateDetailWindow(int gachaId);
  bool OnSelectTab(int index);
  void RefleshGachaDetailWindow();

  void OnClickCloseButton(CguiButtonCtrl& button);
  // 0 steps to the previous gacha of the chain, 1 to the next.
  void OnClickArrowButton(CguiButtonCtrl& button, int direction);

  Sequence GetSequence() const { return m_Sequence; }
  TabType CurrentTab() const { return currentTab; }
  const std::optional<GachaDetailInfoWindowGUI>& Gui() const { return detailWindowGuiData; }

  // The guarantees of a pull type.
  static bool IsDecidedFour(const GachaStaticTypeData& type);
  static bool IsDecidedRarity(const GachaStaticTypeData& type);
  static ProbabilityData::Type TabType2ProbabilityType(TabType tab);

  bool IsWindowOpen() const override { return m_Sequence != Sequence::INACTIVE; }
  void Update() override;

 private:
  void SetupRateList();
  void SetupGachaRate(const TotalRatioLabelGUI& ratioLabel, const std::vector<ProbabilityData::Element>& elementList,
                      bool isDecided4) const;
  void SetupBoxRate(Node& body, const ProbabilityData& rates) const;
  void SetupFriendsPhotoTreeHouseFurnitureItemList();
  void SetupOptionList();
  void SetupBonusIcon(IconItemCtrl* itemIcon, int id, int num);
  void SetupBonusIconItemSet(IconItemCtrl* itemIcon, int id);
  void OpenTreeHouseFurnitureWindow(int itemId);
  Node& MakeBasePanel(Node& content) const;

  std::optional<GachaDetailInfoWindowGUI> detailWindowGuiData;
  RoutineHandle updateGachaDetail;
  Sequence m_ReqSequence = Sequence::NONE;
  Sequence m_Sequence = Sequence::INACTIVE;
  TabType currentTab = TabType::TabRate;
  Callback<> m_CallBack;
};
