// SelCharaGrowLevel: the level-up tab of the growth screen. The player feeds Tamsel饅頭 and other experience items,
// one unit a tap, sees the level, the gauge and the coins the feed would reach, and confirms; the feed is sent and
// played as a presentation (the gauge ten frames a level). At the top rank and her cap the tab offers the release of
// the cap (LvLimitOpen) instead.
#pragma once

#include <optional>
#include <vector>

#include "chara/grow/sel_chara_grow_tab.h"
#include "core/animation/ex_animator.h"
#include "data/chara/data_manager_chara.h"
#include "engine/base/routine_host.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/view.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

// Declares the level tab as one SelCharaGrowTab among the growth screen's tabs. The host calls the
// overrides; touches on item slots and in the windows come in through the public handlers, which
// change the shared selection, and two coroutines play the feed and the cap release. The nested
// View types tie fields to prefab nodes by path, so a renamed node must be renamed here too. Views
// that need the window prefab are optionals, filled after construction begins. The motion host is
// the last member, so it is destroyed before the views and the host reference declared above it.
class SelCharaGrowLevel final : public chara_grow::SelCharaGrowTab, public Tracked {
 public:
  using TabType = chara_grow::TabType;
  using EffectStatus = chara_grow::EffectStatus;
  // Holds the feed's confirmation, the count window, the cap release's confirmation and the
  // feeding presentation; the four views name this prefab in their kPlaces and differ in the child
  // they take.
  static constexpr std::string_view kWindows = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_Lv";
  static constexpr std::string_view kItemIconSet = "SceneCharaEdit/GUI/Prefab/CharaGrow_ItemIconSet";

  // The tab's level, gauge and item rows.
  struct LvUpTab : View<LvUpTab> {
    // The content node is looked up by the enum's number, so the order of kTabContents has to
    // follow the order of TabType.
    static constexpr ViewPlace kPlaces[] = {{chara_grow::kScreen, chara_grow::kTabContents[ToInt(TabType::LevelUp)]}};
    using View::View;
    // Default initialisers run in the order of declaration, after the View base is built; that is
    // why root and Bind can be used here, and why a field may rely only on fields above it.
    Ref<Node> baseObj = root;
    Ref<CguiTextCtrl> Num_Lv_L = Bind<CguiTextCtrl>("ExpInfo/Num_Lv_L");
    // Bound through Num_Lv_L, as Img_Yaji is below: moving or renaming that number's node breaks
    // these two paths as well, while Txt_Lv_After hangs directly under ExpInfo.
    Ref<Node> Txt_Lv_Before = Bind("ExpInfo/Num_Lv_L/Txt_Lv_Before");
    Ref<Node> Txt_Lv_After = Bind("ExpInfo/Txt_Lv_After");
    Ref<CguiTextCtrl> Num_Lv_R = Bind<CguiTextCtrl>("ExpInfo/Num_Lv_R");
    // This number lies inside the Result_Lvup node, whose animator is bound in the next field, so
    // the two belong to one moving piece of the prefab.
    Ref<CguiTextCtrl> Num_Result = Bind<CguiTextCtrl>("ExpInfo/Result_Lvup/Num_Result");
    Ref<ExAnimator> Result_Lvup = Bind<ExAnimator>("ExpInfo/Result_Lvup");
    Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("Base/ScrollView");
    Ref<CguiTextCtrl> Num_Exp_Next = Bind<CguiTextCtrl>("ExpInfo/Num_Exp_Next");
    // Two images of the same ExpGage node, filled separately. The count window and the
    // confirmation have the same pair under their own roots, so a change in how the gauge is drawn
    // concerns three places.
    Ref<ui::Image> Gage_Up = Bind<ui::Image>("ExpInfo/ExpGage/Gage_Up");
    Ref<ui::Image> Gage = Bind<ui::Image>("ExpInfo/ExpGage/Gage");
    Ref<Node> Img_Yaji = Bind("ExpInfo/Num_Lv_L/Img_Yaji");
    Ref<CguiAECtrl> AEImage_result = Bind<CguiAECtrl>("ExpInfo/AEImage_result");
    // The banner's words: how well the feed went.
    Ref<CguiTextCtrl> ResultWords = Bind<CguiTextCtrl>("ExpInfo/AEImage_result/Content/Text");
    Ref<CguiAECtrl> AEImage_LevelUP = Bind<CguiAECtrl>("ExpInfo/AEImage_LevelUP");
  };

  // The nodes of one item slot, made from kItemIconSet.
  struct ItemSlotView : View<ItemSlotView> {
    // Slots are made from a prefab of their own instead of being found in the screen, so their
    // number is not fixed by the screen's layout.
    static constexpr ViewPlace kPlaces[] = {{kItemIconSet, ""}};
    using View::View;
    Ref<Node> Icon_Item = Bind("Icon_Item");
    Ref<Node> Txt_ExpBonus = Bind("Txt_ExpBonus");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("Num_Own");
    Ref<Node> Count = Bind("Count");
    // Lies below Count, the node bound just above it, so the number and the node that carries it
    // can be reached separately.
    Ref<CguiTextCtrl> Num_Count = Bind<CguiTextCtrl>("Count/Num_Count");
    Ref<Node> ColorBase = Bind("ColorBase");
  };

  // One item slot of a row.
  struct LvUpItem {
    // 0 until the slot is given an item. The struct is plain data and no View, so a slot can exist
    // before its nodes do, as the member lvUpItem does.
    int itemId = 0;
    Ref<Node> baseObj;
    Ref<IconItemCtrl> iconItemCtrl;
    Ref<Node> expBonus;
    Ref<CguiTextCtrl> itemNum;
    Ref<Node> imgCount;
    Ref<CguiTextCtrl> itemCount;
    Ref<Node> ColorBase;
  };

  // One attribute's row of the tab: its icon, its bonus, its colour and the grid of its slots.
  struct ItemRowView : View<ItemRowView> {
    // A prefab of its own, like the slot's; the row's slots go into its Grid.
    static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/CharaGrowItemRow", ""}};
    using View::View;
    Ref<Node> Grid = Bind("Grid");
    Ref<Node> Txt_ExpBonus = Bind("Txt_ExpBonus");
    Ref<Node> Txt_All = Bind("Txt_All");
    Ref<CguiReplaceSpriteCtrl> Img_Atr = Bind<CguiReplaceSpriteCtrl>("Img_Atr");
    // Three fields share the path ColorBase on purpose: they are the colour switch, the sprite
    // switch and the image of one node. Renaming the node means changing all three.
    Ref<CguiColorCtrl> ColorBase_Colours = Bind<CguiColorCtrl>("ColorBase");
    Ref<CguiReplaceSpriteCtrl> ColorBase_Sprites = Bind<CguiReplaceSpriteCtrl>("ColorBase");
    Ref<ui::Image> ColorBase = Bind<ui::Image>("ColorBase");
  };

  // A row refers to its slots by index and does not own them. Indexes stay good when iconItemList
  // grows and moves its elements, where pointers would dangle; but erasing or reordering elements
  // there would make every later index point to the wrong slot.
  struct ItemListBar {
    Ref<Node> baseObj;
    ItemRowView view;
    std::vector<int> slots;  // Indexes into iconItemList.
  };

  // A row of the feed's confirmation and its slots.
  struct ConfirmRow {
    // Unlike ItemListBar, a confirmation row owns its slots directly, so it does not depend on
    // iconItemList.
    Ref<Node> baseObj;
    std::vector<LvUpItem> slots;
  };

  // The feed's confirmation.
  struct WindowLvUp : View<WindowLvUp> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_LvUp"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    // The prefab calls these nodes ItemUse and ItemOwn although the fields are for coins; the
    // miracle tab's confirmation binds the same two paths and also writes coin amounts there.
    Ref<CguiTextCtrl> Num_CoinUse = Bind<CguiTextCtrl>("Base/Window/ItemUse/Num");
    Ref<CguiTextCtrl> Num_CoinOwn = Bind<CguiTextCtrl>("Base/Window/ItemOwn/Num");
    Ref<Node> Icon_Chara = Bind("Base/Window/Icon_Chara");
    Ref<CguiTextCtrl> Txt_CharaName = Bind<CguiTextCtrl>("Base/Window/Txt_CharaName");
    Ref<CguiTextCtrl> Num_Lv_Before = Bind<CguiTextCtrl>("Base/Window/ExpInfo/Num_Lv_Before");
    Ref<CguiTextCtrl> Num_Lv_After = Bind<CguiTextCtrl>("Base/Window/ExpInfo/Num_Lv_After");
    Ref<ui::Image> Gage_Up = Bind<ui::Image>("Base/Window/ExpInfo/ExpGage/Gage_Up");
    Ref<ui::Image> Gage = Bind<ui::Image>("Base/Window/ExpInfo/ExpGage/Gage");
    Ref<CguiTextCtrl> Num_Exp_Next = Bind<CguiTextCtrl>("Base/Window/ExpInfo/Num_Exp_Next");
    Ref<ReuseScroll> ScrollView = Bind<ReuseScroll>("Base/Window/ItemUseInfo/ScrollView");
  };

  // The count window: how many units of one item to feed, on a slider, a step less or more.
  struct WindowItemUse : View<WindowItemUse> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_ItemUse"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    // These buttons can share one handler, since OnClickButtonForItemUse is given the button that
    // was pressed.
    Ref<CguiButtonCtrl> Btn_Plus = Bind<CguiButtonCtrl>("Base/Window/Btn_Plus");
    Ref<CguiButtonCtrl> Btn_Minus = Bind<CguiButtonCtrl>("Base/Window/Btn_Minus");
    Ref<CguiButtonCtrl> BtnClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
    Ref<CguiButtonCtrl> ButtonC = Bind<CguiButtonCtrl>("Base/Window/ButtonC");
    Ref<CguiTextCtrl> Num_Lv_Before = Bind<CguiTextCtrl>("Base/Window/ExpInfo/Num_Lv_Before");
    Ref<Node> Txt_Lv_Before = Bind("Base/Window/ExpInfo/Txt_Lv_Before");
    Ref<Node> Txt_Lv_After = Bind("Base/Window/ExpInfo/Txt_Lv_After");
    Ref<CguiTextCtrl> Num_Lv_After = Bind<CguiTextCtrl>("Base/Window/ExpInfo/Num_Lv_After");
    Ref<CguiTextCtrl> Num_Exp_Next = Bind<CguiTextCtrl>("Base/Window/ExpInfo/Num_Exp_Next");
    Ref<ui::Image> Gage_Up = Bind<ui::Image>("Base/Window/ExpInfo/ExpGage/Gage_Up");
    Ref<ui::Image> Gage = Bind<ui::Image>("Base/Window/ExpInfo/ExpGage/Gage");
    Ref<Node> Img_Yaji = Bind("Base/Window/ExpInfo/Img_Yaji");
    // Parts_ItemUseCoin holds the coin pair of this window, before and after, where the
    // confirmation has use and own instead.
    Ref<CguiTextCtrl> Num_BeforeCoin = Bind<CguiTextCtrl>("Base/Window/Parts_ItemUseCoin/Num_BeforeTxt");
    Ref<CguiTextCtrl> Num_AfterCoin = Bind<CguiTextCtrl>("Base/Window/Parts_ItemUseCoin/Num_AfterTxt");
    // The slider reports a float through OnValueChanged, while SelectLvUpForWindow takes an int;
    // the count must be brought to a whole number between the two.
    Ref<ui::Slider> SliderBar = Bind<ui::Slider>("Base/Window/SliderBar");
    Ref<Node> Icon_Item = Bind("Base/Window/Icon_Item");
  };

  // The confirmation of a cap release.
  struct WindowLevelLimitOver : View<WindowLevelLimitOver> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_LvLimitOpen"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<CguiTextCtrl> Num_Lv_Before = Bind<CguiTextCtrl>("Base/Window/Txt/Img_Yaji/Num_Lv_Before");
    Ref<CguiTextCtrl> Num_Lv_After = Bind<CguiTextCtrl>("Base/Window/Txt/Img_Yaji/Num_Lv_After");
    Ref<CguiTextCtrl> Txt01 = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Txt01");
    // The item's pair and the coins' pair further down have the same node names and differ only in
    // their parent, ItemInfo or UseCoin, so a path copied from one to the other still binds, but
    // to the wrong number.
    Ref<CguiTextCtrl> Num_BeforeTxt = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Img_Yaji/Num_BeforeTxt");
    Ref<CguiTextCtrl> Num_AfterTxt = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Img_Yaji/Num_AfterTxt");
    Ref<CguiRawImageCtrl> Icon_Tex = Bind<CguiRawImageCtrl>("Base/Window/ItemInfo/Icon_Tex");
    Ref<CguiTextCtrl> Num_Coin_BeforeTxt = Bind<CguiTextCtrl>("Base/Window/UseCoin/Img_Yaji/Num_BeforeTxt");
    Ref<CguiTextCtrl> Num_Coin_AfterTxt = Bind<CguiTextCtrl>("Base/Window/UseCoin/Img_Yaji/Num_AfterTxt");

    // Takes the whole character pack, while the panel's own Setup further down takes only the data
    // of the level limit.
    void Setup(const CharaPackData& charaData);
  };

  // The release panel that stands in place of the item rows.
  struct LvLimitOpen : View<LvLimitOpen> {
    // Placed in the same screen as the item rows, but under its own node, so the two can be shown
    // in turn.
    static constexpr ViewPlace kPlaces[] = {{chara_grow::kScreen, chara_grow::kLimitOpen}};
    using View::View;
    Ref<Node> baseObj = root;
    Ref<CguiButtonCtrl> ButtonC = Bind<CguiButtonCtrl>("ButtonC");
    Ref<CguiTextCtrl> Txt_ItemName = Bind<CguiTextCtrl>("Txt_ItemName");
    Ref<CguiTextCtrl> Num_Own = Bind<CguiTextCtrl>("Num_Own");
    Ref<IconItemCtrl> iconItemCtrl = Bind<IconItemCtrl>("ItemIcon/Icon_Item");
    Ref<CguiAECtrl> AEImage_result = Bind<CguiAECtrl>("AEImage_result");

    void Setup(const DataManagerChara::LevelLimitData& levelLimitData);
  };

  // The feeding presentation.
  struct LvupAuth : View<LvupAuth> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Auth_TamselbunFeed"}};
    using View::View;
    Ref<Node> baseObj = root;
    Ref<CguiAECtrl> AEImage_TamselbunFeed = Bind<CguiAECtrl>("AEImage_TamselbunFeed");
    // The paths are written out because the ending _L or _R changes from one node to the next and
    // cannot be made from a number alone. There are six images in A, four in B and three in C,
    // thirteen in all.
    std::vector<Ref<CguiReplaceAECtrl>> AEImage_AList = {Bind<CguiReplaceAECtrl>("Null_A_01_R/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_A_02_R/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_A_03_L/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_A_04_R/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_A_05_R/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_A_06_L/AEImage_Tamselbun")};
    std::vector<Ref<CguiReplaceAECtrl>> AEImage_BList = {Bind<CguiReplaceAECtrl>("Null_B_01_L/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_B_02_L/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_B_03_L/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_B_04_R/AEImage_Tamselbun")};
    std::vector<Ref<CguiReplaceAECtrl>> AEImage_CList = {Bind<CguiReplaceAECtrl>("Null_C_01_R/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_C_02_L/AEImage_Tamselbun"),
                                                         Bind<CguiReplaceAECtrl>("Null_C_03_R/AEImage_Tamselbun")};
  };

  // Two nodes come in because the tab has two faces: the item rows and the release panel. Both are
  // kept by reference, and so is the host, so all of them must outlive the tab.
  SelCharaGrowLevel(chara_grow::SelCharaGrowHost& host, Node& content, Node& limitPanel);
  ~SelCharaGrowLevel() override;

  TabType Type() const override { return TabType::LevelUp; }
  // Gives the item rows only; the release panel lies outside this node and is reached through
  // ShowLimitPanel.
  Ref<Node> Content() const override { return lvUpTab.baseObj; }
  std::string TabInfoText(const CharaPackData& chara) const override;
  std::string ButtonLText() const override { return "全部解除"; }
  void OnSwitch(const CharaPackData& chara) override;
  chara_grow::StrengthButtons GetStrengthButtons(const CharaPackData& chara) override;
  // Returns the stored cost and ignores the character, unlike the miracle tab, which works it out
  // from her on each call. The number is therefore as fresh as the last write to lvUpCostCoin.
  int NeedGold(const CharaPackData& /*chara*/) const override { return lvUpCostCoin; }
  std::optional<std::string> MaxInfo(const CharaPackData& chara) const override;
  bool InLimitCase(const CharaPackData& chara) const override;
  int ShowLimitPanel(const CharaPackData& chara) override;
  void OnClickButton(chara_grow::GrowButton button, const CharaPackData& chara) override;
  // The host's way to drop the selection; it goes through the same method as the tab's own
  // clearing, so the two cannot drift apart.
  void ClearSelection() override { ClearSelectLvUpItem(); }

  // Static, and given just an id, so it can be asked without a tab or an open growth screen.
  static bool CanLevelLimitOver(int charaId);
  // The attribute comes back as text here, while GetExpAddItemList takes it as an int; one cannot
  // be handed to the other without a conversion.
  static std::string GetItemId2AttributeId(int itemId);
  static std::vector<Shared<ItemStaticBase>> GetExpAddItemList(int attribute);

  void OnTouchLvUpIcon(int itemId);
  // The count window: opened by a long press, previewed on every move, applied by its OK.
  void OnLongTouchlvUpIcon(int itemId);
  void SelectLvUpForWindow(int value);
  void OnValueChanged(float value);
  void OnClickButtonForItemUse(CguiButtonCtrl& button);
  bool OnItemUseWindowCallback(int index);
  // Const: it answers for one item and leaves the selection as it is.
  bool CheckLvUp(int itemId) const;
  void SelectLvUp();
  void ClearSelectLvUpItem();
  void UpdateItemLvUp();
  bool OnSelectLvUpWindowButtonCallback(int index);
  // What the feeding's presentation has come to: the gauge's run, and whether its gains have been shown.
  struct Feeding;
  // The feed's request and presentation, and the cap release's.
  Routine ExpGageEffect();
  // A coroutine member keeps only a pointer to the tab in its frame, so the tab must live until
  // the run has ended or been stopped.
  Routine LevelLimitOverEffect();
  // The gauge running up to the answer's level, and the gains; the figure's motion runs beside it.
  Routine ShowFeeding(Shared<CharaPackData> cpd, DataManagerChara::CharaLevelupResult result, float afterFill,
                      Shared<Feeding> feeding);

  const std::vector<int>& SelectLvUpItemIdList() const { return selectLvUpItemIdList; }
  const LvUpTab& Tab() const { return lvUpTab; }
  // Dereferences the optional without a check, as ItemUseWindow does; both may be called only once
  // the windows have been made.
  const WindowLvUp& LvUpWindow() const { return *lvUpWindow; }
  const WindowItemUse& ItemUseWindow() const { return *itemUseWindow; }
  bool touchScreenAuth = false;

 private:
  // This pair serves the tab's list, and OnStartWindowLvUpItem with its partner the
  // confirmation's; the signatures are equal, so a mix-up of the two would still compile.
  void OnStartItemLvUp(int index, Node& row);
  void OnUpdateItemLvUp(int index, Node& row);
  // The bar is passed as non-const because a new slot has to be entered in it by its index, next
  // to the slot itself in iconItemList.
  void CreateLvUpItem(Node& grid, int slot, ItemListBar& bar);
  void SetupAttrBar(const ItemRowView& row, int attribute) const;
  // Writes only to the slot it is given, so it can fill a slot of the tab, of the confirmation or
  // of the count window: all three are LvUpItem.
  void SetupLvUpItem(LvUpItem& slot, const Shared<ItemStaticBase>& item) const;
  void OnStartWindowLvUpItem(int index, Node& row);
  void OnUpdateWindowLvUpItem(int index, Node& row);
  int CharaAttribute() const;
  // Takes the selection as an argument and does not read the member, so a tentative list can be
  // turned into item inputs without being applied first.
  std::vector<ItemInput> SelectionInputs(const std::vector<int>& selection) const;
  void ShowPreview(const DataManagerChara::SimulateAddExpResult& preview);
  void InitItemUseWindow(Node& windows);

  chara_grow::SelCharaGrowHost& host_;
  LvUpTab lvUpTab;
  LvLimitOpen lvLimitOpen;
  // The windows' parent is kept, as the views in the optionals below are placed inside it.
  Ref<Node> windowsRoot_;
  std::optional<LvupAuth> lvupAuth;
  std::optional<WindowLvUp> lvUpWindow;
  std::optional<WindowLevelLimitOver> levelLimitOverWindow;
  std::optional<WindowItemUse> itemUseWindow;
  // The count window's item slot, and the tentative list it shows.
  LvUpItem lvUpItem;
  // The tab's slots in one flat list, with the rows pointing into it by index. Clear or rebuild it
  // only together with itemListBar.
  std::vector<LvUpItem> iconItemList;
  std::vector<ItemListBar> itemListBar;
  std::vector<ConfirmRow> confirmRows_;
  // The applied selection, as plain item ids. The cost and the simulated result below are stored
  // apart from it, so whatever changes this list has to renew them too.
  std::vector<int> selectLvUpItemIdList;
  std::vector<ItemInput> windowItemList;
  // What NeedGold tells the host; 0 before anything is chosen.
  int lvUpCostCoin = 0;
  DataManagerChara::SimulateAddExpResult saExpResult;
  // The figure's last motions, which go on after a flow has ended.
  RoutineHost motionHost_;
};
