// GrowItemWindows: where the items of a growth step come from. The single-item window lists one item's sources; the
// multiple-item window shows up to eight items side by side, one source list each, and the player picks the item. A
// source is a quest that drops the item or a shop that exchanges it; a tap leads there, with arguments that bring the
// player back to the same friend and tab with the same window open again.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "chara/board/grow_item_sources.h"
#include "core/scene/scene_name.h"
#include "data/item/item_data.h"
#include "data/quest/quest_one_pack_data.h"
#include "data/shop/shop_data.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/ui/view.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/scroll/reuse_scroll.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

struct SceneArgs;

class GrowItemWindows : public Tracked {
 public:
  using ListKind = GrowItemSources::ListKind;
  using ListBarKind = GrowItemSources::ListBarKind;
  static constexpr std::string_view kWindows = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Window_ItemInfo";

  // The last opening, which the growth screen opens again when the player comes back.
  struct OpenItemWindowParam {
    std::vector<ItemInput> itemList;
    bool isMulti = false;
    int index = 0;
  };

  // What the windows ask of the growth screen.
  class Host {
   public:
    virtual int CurrentCharaId() const = 0;
    virtual int SelectedTab() const = 0;
    virtual void RequestScene(SceneName name, Shared<SceneArgs> args) = 0;

   protected:
    ~Host() = default;
  };

  struct IconItemPack {
    Ref<IconItemCtrl> iconItemCtrl;
    Ref<CguiTextCtrl> Txt_Num;
    void Show(const ItemInput& need) const;
  };

  struct SingleItemInfoWindow : View<SingleItemInfoWindow> {
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_ItemInfo"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    Ref<Node> Icon_Item = Bind("Base/Window/ItemInfo/Icon_Item");
    Ref<CguiTextCtrl> Txt_Num = Bind<CguiTextCtrl>("Base/Window/ItemInfo/Txt_Num");
    Ref<ReuseScroll> ScrollView_QuestAll = Bind<ReuseScroll>("Base/Window/QuestInfo/ScrollView_QuestAll");
    Ref<Node> Txt_NoneInfo = Bind("Base/Window/QuestInfo/Txt_NoneInfo");
    IconItemPack iconItemPack;
  };

  // One of the eight items above the lists, and its count.
  struct ItemSlot : View<ItemSlot> {
    using View::View;
    Ref<CguiTextCtrl> Txt_Num = Bind<CguiTextCtrl>("Txt_Num");
  };
  // One item's list of sources.
  struct SourceList : View<SourceList> {
    using View::View;
    Ref<ReuseScroll> ScrollView_QuestAll = Bind<ReuseScroll>("ScrollView_QuestAll");
  };

  struct MultipleItemInfoWindow : View<MultipleItemInfoWindow> {
    static constexpr int COUNT = 8;
    static constexpr ViewPlace kPlaces[] = {{kWindows, "Window_ItemInfoAll"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> owCtrl = Bind<CguiOpenWindowCtrl>("");
    std::vector<ItemSlot> IconParents = BindViews<ItemSlot>("Base/Window/ItemInfo/Icon_ItemAll/Icon_Item");
    std::vector<SourceList> ScrollViewList = BindViews<SourceList>("Base/Window/QuestInfo/ScrollViewAll_");
    Ref<CguiTextCtrl> Current_Txt_ItemName = Bind<CguiTextCtrl>("Base/Window/ItemInfo/CurrentItemInfo/Txt_ItemName");
    Ref<Node> Current_Frame = Bind("Base/Window/ItemInfo/Icon_ItemAll/CurrentItemFrame");
    Ref<Node> Txt_NoneInfo = Bind("Base/Window/QuestInfo/Txt_NoneInfo");
    std::vector<IconItemPack> IconItemCtrlList;
    std::vector<Ref<ReuseScroll>> ScrollViewAllList;
  };

  struct GuiCharaGrowListBarQuest : View<GuiCharaGrowListBarQuest> {
    using View::View;
    void Setup(const QuestOnePackData& quest) const;

    Ref<CguiButtonCtrl> CharaGrow_ListBar_Quest = Bind<CguiButtonCtrl>("");
    Ref<Node> QuestKind = Bind("BaseImage/QuestKindAll/QuestKind");
    Ref<CguiTextCtrl> Txt_QuestKind = Bind<CguiTextCtrl>("BaseImage/QuestKindAll/QuestKind/Txt_Kind");
    Ref<Node> QuestKind_Event = Bind("BaseImage/QuestKindAll/QuestKind_Event");
    Ref<CguiTextCtrl> Txt_QuestKind_Event = Bind<CguiTextCtrl>("BaseImage/QuestKindAll/QuestKind_Event/Txt_Kind");
    Ref<Node> ModeKind = Bind("BaseImage/QuestKindAll/ModeKind");
    Ref<CguiTextCtrl> Txt_ModeKind = Bind<CguiTextCtrl>("BaseImage/QuestKindAll/ModeKind/Txt_Kind");
    Ref<CguiTextCtrl> Txt_QuestNameSub = Bind<CguiTextCtrl>("BaseImage/Txt_ChapterTitle");
    QuestUtil::QuestListBarCmnInfo questListBarCmnInfo =
        BindView<QuestUtil::QuestListBarCmnInfo>("BaseImage/QuestListBar_CmnInfo");
  };

  struct GuiCharaGrowListBarShop : View<GuiCharaGrowListBarShop> {
    using View::View;
    void Setup(const ShopData& shop, int itemId) const;

    Ref<CguiButtonCtrl> CharaGrow_ListBar_Shop = Bind<CguiButtonCtrl>("");
    Ref<CguiTextCtrl> Txt_QuestName = Bind<CguiTextCtrl>("BaseImage/QuestImfo/Txt_QuestName");
    Ref<CguiTextCtrl> Txt_EventName = Bind<CguiTextCtrl>("BaseImage/QuestImfo/Txt_QuestName/Txt_EventName");
    Ref<CguiRawImageCtrl> Icon_Tex = Bind<CguiRawImageCtrl>("BaseImage/ItemNumInfo/Icon_Tex");
    Ref<CguiTextCtrl> Item_Num = Bind<CguiTextCtrl>("BaseImage/ItemNumInfo/Num");
    Ref<Node> Disable = Bind("BaseImage/Disable");
    Ref<CguiReplaceSpriteCtrl> repSprite = Bind<CguiReplaceSpriteCtrl>("BaseImage");
  };

  // One source row of a list; only one of its two buttons shows.
  struct GuiCharaGrowListBar : View<GuiCharaGrowListBar> {
    static constexpr ViewPlace kPlaces[] = {{"SceneCharaEdit/GUI/Prefab/CharaGrow_ListBar", ""}};
    using View::View;
    void Setup(const QuestOnePackData& quest) const;
    void Setup(const ShopData& shop, int itemId) const;
    // Tells the tap handler what the row is.
    void AddParam(int id, const std::string& text) const;
    void AddOnClickListener(CguiButtonCtrl::OnClick handler) const;

    Ref<Node> baseObj = root;
    GuiCharaGrowListBarQuest listBarQuest = BindView<GuiCharaGrowListBarQuest>("CharaGrow_ListBar_Quest");
    GuiCharaGrowListBarShop listBarShop = BindView<GuiCharaGrowListBarShop>("CharaGrow_ListBar_Shop");
  };

  // Made on the system panel with the growth screen, and as long-lived.
  explicit GrowItemWindows(Host& host);
  ~GrowItemWindows();

  void OpenItemWindow(std::vector<ItemInput> itemList, bool isMulti, int index);
  void OnClickWindowItemIcon(int index);
  void OnClickWindowItemButton(CguiButtonCtrl& button);
  static bool OnSelectItemInfoWindowButtonCallback(int index);
  // Both windows, at once: the player leaves the screen. What they remember stays.
  void Close();
  // Whether the last window still has an item at its index, and opening it again when it has.
  bool CanReopenLast() const;
  bool ReopenLast();

  const OpenItemWindowParam& LastOpenItemWindowParam() const { return lastOpenItemWindowParam; }
  const std::vector<std::vector<ListBarKind>>& ItemWindowEnableOneList() const { return itemWindowEnableOneList; }
  const SingleItemInfoWindow& Single() const { return *singleItemInfoWindow; }
  const MultipleItemInfoWindow& Multiple() const { return *multipleItemInfoWindow; }
  // The row that shows entry `index` of a list (-1 for the single window), if it is pooled and shown.
  const GuiCharaGrowListBar* ShownRow(int list, int index) const;

  // The sources of one item, in the order the lists show them.
  static std::vector<ListBarKind> SourcesOf(int itemId);

 private:
  void InitializeItemWindow();
  // Once for each pooled row of any of the nine lists; then whenever a row shows entry `index` of list `list` (-1 for
  // the single window's).
  void OnStartWindowItemInfo(Node& row);
  void OnUpdateWindowItemInfo(int list, int index, Node& row);
  void RefreshLists();
  int ItemIdOfList(int list) const;
  Shared<SceneArgs> ReturnArgs() const;

  Host& host_;
  Ref<Node> windowsRoot_;
  std::optional<SingleItemInfoWindow> singleItemInfoWindow;
  std::optional<MultipleItemInfoWindow> multipleItemInfoWindow;
  OpenItemWindowParam lastOpenItemWindowParam;
  std::vector<std::vector<ListBarKind>> itemWindowEnableOneList;
  std::unordered_map<const Node*, std::unique_ptr<GuiCharaGrowListBar>> rows_;
  // The entry each pooled row shows, by list (-1 the single window).
  std::unordered_map<const Node*, std::pair<int, int>> rowEntries_;
};
