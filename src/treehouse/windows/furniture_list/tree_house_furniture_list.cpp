/*
 * Draws and drives the furniture list: the tab, display type and order pick kinds out of the
 * room's furnitureDataList, and the two grids show them through UpdateCategory and
 * UpdateFurniture. An entry remembers its kind as an index into that full list, not into the shown
 * rows, and the press handlers turn it back into a kind through KindAt. Changes gather locally
 * first: favoriteFuniture is sent as a difference when the tab changes or the list is left,
 * furnitureNew when the scene is disabled. OnEnableScene has to load the favourites before
 * OnStartControl builds the first rows, since both the selection of kinds and the favourite
 * buttons read them.
 */
#include "treehouse/windows/furniture_list/tree_house_furniture_list.h"

#include <algorithm>

#include "data/chara/chara_static_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/tree_house/data_manager_tree_house.h"
#include "engine/base/waits.h"
#include "engine/ui/view.h"
#include "treehouse/modes/tree_house_screens.h"
#include "treehouse/modes/tree_house_views.h"
#include "treehouse/stage/camera_views.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/furniture/tree_house_furniture_window_ctrl.h"

namespace treehouse {

namespace {

constexpr int kOn = 1;
constexpr int kOff = 0;
// The sort window's choice that applies the order; the others and the close button only close.
constexpr int kApplySort = 2;
// The action mark's sprites: a character action, then the four special kinds.
constexpr int kCharaActionMark = 1;
// The special values 1 to 4 take the sprites 2 to 5, one above their own number, because sprite 1
// belongs to the character action.
constexpr int kLastSpecial = 4;

}  // namespace

struct TreeHouseFurnitureList::Tab : View<Tab> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/TreeHouseCategoryTab", ""}};
  using View::View;
  Ref<CguiToggleButtonCtrl> toggle = root->Require<CguiToggleButtonCtrl>();
  Ref<CguiTextCtrl> Txt = Bind<CguiTextCtrl>("BaseImage/Txt");
  Ref<Node> Badge = Bind("BaseImage/Badge");
  // The position in kFurnitureTabs last given to UpdateCategory, -1 until then. OnClickCategory
  // does not read it but asks the grid for the pressed node's index.
  int index = -1;
};

// The icon of an entry, with the marks of its piece.
struct PieceIconView : View<PieceIconView> {
  using View::View;
  Ref<CguiRawImageCtrl> Texture_Item = Bind<CguiRawImageCtrl>("Texture_Item");
  Ref<Node> Texture_Photo = Bind("Texture_Photo");
  Ref<Node> Badge = Bind("Badge");
  Ref<Node> Current = Bind("Current");
  Ref<Node> Remove = Bind("Remove");
  Ref<CguiReplaceSpriteCtrl> Mark_FriendsAction = Bind<CguiReplaceSpriteCtrl>("Mark_FriendsAction");
  Ref<CguiRawImageCtrl> Icon_Chara_Interior = Bind<CguiRawImageCtrl>("Icon_Chara_Interior");
  Ref<CguiTouchTrigger> TouchPanel = Bind<CguiTouchTrigger>("TouchPanel");
};

// One row of the list. The handlers set in SetupFurniture keep a reference to the entry and read
// its id at the moment of the press, so a row that has been given another kind acts on the kind it
// shows now.
struct TreeHouseFurnitureList::Entry : View<Entry> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/TreeHouseFurnitureEntry", ""}};
  using View::View;
  Ref<CguiButtonCtrl> body = root->Require<CguiButtonCtrl>();
  Ref<CguiTextCtrl> ItemName = Bind<CguiTextCtrl>("BaseImage/ItemName");
  Ref<CguiTextCtrl> Num_Grid = Bind<CguiTextCtrl>("BaseImage/Num_Grid");
  Ref<CguiTextCtrl> Num_Hgight_Depth = Bind<CguiTextCtrl>("BaseImage/Num_Hgight_Depth");
  Ref<CguiTextCtrl> Num_Placement = Bind<CguiTextCtrl>("BaseImage/PlacementNow/Num_Placement");
  Ref<Node> Txt_Space = Bind("BaseImage/Txt_Space");
  Ref<Node> Disable = Bind("BaseImage/Disable");
  Ref<Node> Current = Bind("BaseImage/Current");
  Ref<CguiButtonCtrl> Btn_Tid = Bind<CguiButtonCtrl>("BaseImage/Btn_ Tid");
  Ref<CguiButtonCtrl> Btn_OK = Bind<CguiButtonCtrl>("Btn_OK");
  Ref<CguiToggleButtonCtrl> BtnFavorite = Bind<CguiToggleButtonCtrl>("BaseImage/BtnFavorite");
  Ref<Node> Icon = Bind("BaseImage/Icon_Furniture_mini");
  // Has to stay above the members that copy from it: default member initialisers run in
  // declaration order, so a Texture_Item placed higher would read an icon that is not built yet.
  PieceIconView icon = BindView<PieceIconView>("BaseImage/Icon_Furniture_mini");
  Ref<CguiRawImageCtrl> Texture_Item = icon.Texture_Item;
  Ref<Node> Texture_Photo = icon.Texture_Photo, Badge = icon.Badge, IconCurrent = icon.Current, Remove = icon.Remove;
  Ref<CguiReplaceSpriteCtrl> Mark_FriendsAction = icon.Mark_FriendsAction;
  Ref<CguiRawImageCtrl> Icon_Chara_Interior = icon.Icon_Chara_Interior;
  Ref<CguiTouchTrigger> TouchPanel = icon.TouchPanel;
  // The data holder: the kind's index in the room's list, or -1.
  int id = -1;
};

// A choice of the sort window, with the name of its order.
struct SortChoiceView : View<SortChoiceView> {
  using View::View;
  Ref<CguiToggleButtonCtrl> toggle = root->Require<CguiToggleButtonCtrl>();
  Ref<CguiTextCtrl> Num_Txt = Bind<CguiTextCtrl>("Num_Txt");
};

// The list below the main screen: the categories' tabs, the pieces, and the buttons of their order.
struct FurnitureListView : View<FurnitureListView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse", "FurnitureList"}};
  using View::View;
  Ref<CguiTextCtrl> furnitureNone = Bind<CguiTextCtrl>("Txt_None");
  Ref<CguiButtonCtrl> btnSort = Bind<CguiButtonCtrl>("Furniture_IconList/Btn_Sort");
  Ref<CguiTextCtrl> sortLabel = Bind<CguiTextCtrl>("Furniture_IconList/Btn_Sort/BaseImage/Txt_btn");
  Ref<CguiButtonCtrl> btnDisp = Bind<CguiButtonCtrl>("Furniture_IconList/Btn_DisplayChange");
  Ref<CguiTextCtrl> dispLabel = Bind<CguiTextCtrl>("Furniture_IconList/Btn_DisplayChange/BaseImage/On/Txt");
  Ref<Node> btnFilter = Bind("Furniture_IconList/Btn_FilterOnOff");
  Ref<Node> categories = Bind("Furniture_BtnList/List/ScrollView");
  Ref<Node> pieces = Bind("Furniture_IconList/List/ScrollView");
};

// Holds the views and grids out of the header, which only declares the type. The members build on
// each other in declaration order: list gives gui, and gui gives the short names that follow it,
// so they can't be reordered freely.
struct TreeHouseFurnitureList::Panel {
  explicit Panel(const TreeHouseMainView& main, const TreeHouseWindowsView& windows)
      : list(main.FurnitureList),
        gui(*list),
        winSort(windows.SortWindow->GetNode()),
        winFurniture(windows.Window_FurnitureEffect->GetNode()) {}
  // The sort window: one toggle for each order, the list's index the order's value.
  struct WIN_SORT : View<WIN_SORT> {
    static constexpr ViewPlace kPlaces[] = {{"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "SortWindow"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> win = Bind<CguiOpenWindowCtrl>("");
    // ExecSort casts a position here to FurnitureSortType, and MakefurnitureDataDisp goes the
    // other way to find the label. Swapping two lines would apply one order under the other's
    // name.
    std::vector<SortChoiceView> choices{
        BindView<SortChoiceView>("Base/Window/Sort/Btn01"), BindView<SortChoiceView>("Base/Window/Sort/Btn02"),
        BindView<SortChoiceView>("Base/Window/Sort/Btn03"), BindView<SortChoiceView>("Base/Window/Sort/Btn04")};
    // Filled by Toggles() from choices, which therefore has to be declared first.
    std::vector<Ref<CguiToggleButtonCtrl>> btn = Toggles();

   private:
    std::vector<Ref<CguiToggleButtonCtrl>> Toggles() const {
      std::vector<Ref<CguiToggleButtonCtrl>> toggles;
      for (const SortChoiceView& choice : choices) toggles.push_back(choice.toggle);
      return toggles;
    }
  };
  // The furniture bonus window: the bond bonus above, the five-star pieces' stamina below.
  struct WIN_FURNITURE : View<WIN_FURNITURE> {
    static constexpr ViewPlace kPlaces[] = {
        {"SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window", "Window_FurnitureEffect"}};
    using View::View;
    Ref<CguiOpenWindowCtrl> win = root->Require<CguiOpenWindowCtrl>();
    Ref<CguiTextCtrl> ratio = Bind<CguiTextCtrl>("Base/Window/Info01/Txt_Effect");
    Ref<CguiTextCtrl> bonus = Bind<CguiTextCtrl>("Base/Window/Info01/Txt_NowEffect");
    Ref<CguiTextCtrl> next = Bind<CguiTextCtrl>("Base/Window/Info01/Txt_NextEffect");
    Ref<CguiTextCtrl> ratioSSR = Bind<CguiTextCtrl>("Base/Window/Info02/Txt_Effect");
    Ref<CguiTextCtrl> bonusSSR = Bind<CguiTextCtrl>("Base/Window/Info02/Txt_NowEffect");
    Ref<CguiTextCtrl> nextSSR = Bind<CguiTextCtrl>("Base/Window/Info02/Txt_NextEffect");
  };
  Ref<Node> list;
  FurnitureListView gui;
  Ref<CguiTextCtrl> furnitureNone = gui.furnitureNone;
  Ref<CguiButtonCtrl> btnSort = gui.btnSort;
  Ref<CguiTextCtrl> sortLabel = gui.sortLabel;
  Ref<CguiButtonCtrl> btnDisp = gui.btnDisp;
  Ref<CguiTextCtrl> dispLabel = gui.dispLabel;
  Ref<Node> btnFilter = gui.btnFilter;
  WIN_SORT winSort;
  WIN_FURNITURE winFurniture;
  TypedGrid<Tab> categoryScroll;
  TypedGrid<Entry> furnitureScroll;
};

// Builds the panel from the screens' views, then ties the grids, the sort toggles and five button
// actions to members of this class. No rows are made for the data here; that waits for
// OnStartControl.
TreeHouseFurnitureList::TreeHouseFurnitureList(TreeHouseState& state, TreeHouseScreens& screens, FurnitureEdit& edit)
    : FlowPart(state),
      state_(state),
      screens_(screens),
      edit_(edit),
      panel_(std::make_unique<Panel>(screens.MainView(), screens.Windows())) {
  // onCreate is set before Attach, here and for the pieces, so that no view can be created by the
  // grid without its listeners.
  panel_->categoryScroll.onCreate = {
      this, [this](Tab& tab) { tab.toggle->AddOnClickListener({this, &TreeHouseFurnitureList::OnClickCategory}); }};
  panel_->categoryScroll.Attach(*panel_->gui.categories, {this, &TreeHouseFurnitureList::UpdateCategory});
  panel_->furnitureScroll.onCreate = {this, &TreeHouseFurnitureList::SetupFurniture};
  panel_->furnitureScroll.Attach(*panel_->gui.pieces, {this, &TreeHouseFurnitureList::UpdateFurniture});
  // The four toggles share one handler, which clears them as a group; which of them is on is read
  // back only in ExecSort.
  for (const Ref<CguiToggleButtonCtrl>& toggle : panel_->winSort.btn) {
    toggle->AddOnClickListener({this, &TreeHouseFurnitureList::OnClickSort});
  }
  screens_.SetAction(ButtonAction::kNextDisplay, {this, &TreeHouseFurnitureList::NextDisplay});
  screens_.SetAction(ButtonAction::kSortWindow, {this, &TreeHouseFurnitureList::OpenSort});
  screens_.SetAction(ButtonAction::kFurnitureInfo, {this, &TreeHouseFurnitureList::OpenBonus});
  screens_.SetAction(ButtonAction::kEdit2Furniture, {this, &TreeHouseFurnitureList::Edit2Furniture});
  screens_.SetAction(ButtonAction::kFurniture2Edit, {this, &TreeHouseFurnitureList::Furniture2Edit});
}

// Defined here and not in the header because unique_ptr needs the complete Panel to delete it, and
// Panel is complete only in this source file.
TreeHouseFurnitureList::~TreeHouseFurnitureList() = default;

// Puts the list's state back to the start of a visit. It touches no rows, since categorySel is set
// only afterwards in OnStartControl.
void TreeHouseFurnitureList::OnEnableScene() {
  FurnitureListChoices& choices = ListChoices();
  // Banner and poster are choices for wall hangings alone, while OnStartControl begins on large
  // furniture, so either of them falls back to ALL. A FAVORITE choice is kept, which is why the
  // label below has two cases.
  if (choices.furnitureDispType == FurnitureDispType::BANNER || choices.furnitureDispType == FurnitureDispType::POSTER)
    choices.furnitureDispType = FurnitureDispType::ALL;
  panel_->dispLabel->SetText(choices.furnitureDispType == FurnitureDispType::FAVORITE ? "我的最愛" : "一覽");
  panel_->btnFilter->SetActive(false);
  // A working copy: presses change only this set, and UpdateFavorite later compares it with the
  // data manager's to find what to send.
  favoriteFuniture = DataManager::DmTreeHouse().FavoriteFurnitureItemIdList;
  furnitureNew.clear();
  edit_.furnitureSel = -1;
}

// The category is set before the tabs are shown, because UpdateCategory compares each tab with
// categorySel to decide which one is on.
void TreeHouseFurnitureList::OnStartControl() {
  categorySel = Category::LARGE_FURNITURE;
  panel_->categoryScroll.Show(static_cast<int>(kFurnitureTabs.size()));
  MakefurnitureDataDisp();
}

// Sends the kinds seen during this visit in one request, or none if nothing new was seen. Until
// then only furnitureNew keeps their badges off.
void TreeHouseFurnitureList::OnDisableScene() {
  if (!furnitureNew.empty()) DataManager::DmItem().RequestActionUpdateNewFlag(furnitureNew);
  furnitureNew.clear();
}

// An item counts as new until it is in the saved list of old items or in furnitureNew. Callers
// test this before they add an id, which also keeps the same id from being added twice.
bool TreeHouseFurnitureList::IsNew(int itemId) const {
  return !DataManager::DmItem().GetOldItemIdList().contains(itemId) && !Contains(furnitureNew, itemId);
}

// Only owned kinds count: without the test on num, a tab would carry a badge for a piece that the
// player does not have.
bool TreeHouseFurnitureList::HasNew(Category category) const {
  return std::ranges::any_of(state_.furnitureDataList, [&](const Shared<FurnitureData>& kind) {
    return kind->category() == category && kind->num > 0 && IsNew(kind->id());
  });
}

// Counts the room's pieces of this kind by id. Pieces whose no is below 1 are left out, so they
// neither use up the owned number nor make the put-away button appear.
int TreeHouseFurnitureList::PlacedCount(const FurnitureData& kind) const {
  return static_cast<int>(std::ranges::count_if(state_.room.furnitureList, [&](const Shared<FurnitureCtrl>& piece) {
    return piece->no >= 1 && piece->data->id() == kind.id();
  }));
}

// Turns an entry's id back into its kind. The -1 of an empty row and an index past the end both
// give null, which the press handlers take as nothing to do.
Shared<FurnitureData> TreeHouseFurnitureList::KindAt(int kindIndex) const {
  const auto& all = state_.furnitureDataList;
  return kindIndex >= 0 && kindIndex < static_cast<int>(all.size()) ? all[kindIndex] : nullptr;
}

// Rebuilds the rows from the current choices, and must run after a change to the tab, display type
// or order. It also moves the selection to the first shown kind. The tabs are not redrawn here;
// callers that need their badges updated refresh them separately.
void TreeHouseFurnitureList::MakefurnitureDataDisp() {
  FurnitureListChoices& choices = ListChoices();
  // Leaving the wall hangings with the banner or poster filter still set would filter another
  // category by a type made for them, so the choice and its label go back to ALL first.
  if (categorySel != Category::WALL_HANGINGS && (choices.furnitureDispType == FurnitureDispType::BANNER ||
                                                 choices.furnitureDispType == FurnitureDispType::POSTER)) {
    choices.furnitureDispType = FurnitureDispType::ALL;
    panel_->dispLabel->SetText("一覽");
  }
  // Only categories with an entry in furnitureSortType can be sorted. For the others the rows come
  // in NUMBER order and the sort button is disabled.
  const auto sort = choices.furnitureSortType.find(categorySel);
  const bool sortable = sort != choices.furnitureSortType.end();
  const FurnitureSortType order = sortable ? sort->second : FurnitureSortType::NUMBER;
  furnitureDataDisp_ = treehouse::MakeFurnitureDataDisp(state_.furnitureDataList, categorySel,
                                                        choices.furnitureDispType, order, favoriteFuniture);
  panel_->btnSort->SetActEnable(sortable);
  // The label is copied from the matching choice of the sort window, so the wording lives in one
  // place. at() throws if an order has no choice there.
  panel_->sortLabel->SetText(panel_->winSort.choices.at(static_cast<std::size_t>(order)).Num_Txt->Text());
  edit_.furnitureSel = -1;
  if (!furnitureDataDisp_.empty()) {
    const auto& all = state_.furnitureDataList;
    // The selection is an index into the full list, as entry.id is. If the first shown kind stands
    // at place 12 of furnitureDataList, furnitureSel becomes 12 and not 0. With no rows it stays
    // -1.
    edit_.furnitureSel = static_cast<int>(std::ranges::find(all, furnitureDataDisp_.front()) - all.begin());
  }
  // The grid is resized only after furnitureDataDisp_ is replaced, because UpdateFurniture looks
  // its row up in that vector.
  panel_->furnitureScroll.Resize(static_cast<int>(furnitureDataDisp_.size()));
  panel_->furnitureNone->GetNode().SetActive(furnitureDataDisp_.empty());
  panel_->furnitureNone->SetText(EmptyText(choices.furnitureDispType));
}

void TreeHouseFurnitureList::Refresh() {
  panel_->categoryScroll.Refresh();
  panel_->furnitureScroll.Refresh();
}

// Enters the Furniture mode. The running move is dropped before the list is shown, so the room is
// not left in a move while a new kind is picked.
void TreeHouseFurnitureList::Edit2Furniture() {
  screens_.Play(Transition::Edit2Furniture);
  state_.isMove = EditMove::kNone;
  OnShown();
}

// Goes back to the Edit mode and sends the changed favourites. The request runs as its own
// routine, so the return does not wait for the answer.
void TreeHouseFurnitureList::Furniture2Edit() {
  screens_.Play(Transition::Furniture2Edit);
  state_.camEditNo = EditViewOnEntry(state_.camEditNo);
  edit_.EnableEditButtons();
  SendFavorites();
}

// Shop, gacha and reset are locked while the list is up. Move and placement stay enabled because
// both of them lead out of the Furniture mode again.
void TreeHouseFurnitureList::OnShown() {
  for (const ButtonField field : {ButtonField::btnShopEdit, ButtonField::btnGachaEdit, ButtonField::btnReset})
    screens_.MainButton(field).SetActEnable(false);
  for (const ButtonField field : {ButtonField::btnMove, ButtonField::btnPlacemennt})
    screens_.MainButton(field).SetActEnable(true);
  MakefurnitureDataDisp();
  Refresh();
}

void TreeHouseFurnitureList::SetupCategory(Tab& tab) {
  tab.toggle->AddOnClickListener({this, &TreeHouseFurnitureList::OnClickCategory});
}

// Draws one tab. An index outside kFurnitureTabs gives an empty, unmarked tab, and the known test
// keeps at() from throwing for it.
void TreeHouseFurnitureList::UpdateCategory(Tab& tab, int index) {
  tab.index = index;
  const bool known = index >= 0 && index < static_cast<int>(kFurnitureTabs.size());
  const Category category = known ? kFurnitureTabs.at(static_cast<std::size_t>(index)) : Category::INVALID;
  tab.Txt->SetText(known ? ValueOr(DataManagerTreeHouse::categoryList, category) : "");
  tab.Badge->SetActive(known && HasNew(category));
  tab.toggle->SetToggleIndex(known && category == categorySel ? kOn : kOff);
}

// Switches to the pressed tab. A press on the tab already open is refused, so it neither rebuilds
// the rows nor sends favourites.
bool TreeHouseFurnitureList::OnClickCategory(CguiToggleButtonCtrl& toggle, int /*index*/) {
  const std::optional<int> at = panel_->categoryScroll.IndexOf(toggle.GetNode());
  if (!at || *at < 0 || *at >= static_cast<int>(kFurnitureTabs.size())) return false;
  const Category pressed = kFurnitureTabs.at(static_cast<std::size_t>(*at));
  if (pressed == categorySel) return false;
  // The new kinds of the tab being left count as seen from now on. This has to run before
  // categorySel changes, or the badges of the tab just opened would go out before the player saw
  // them.
  for (const Shared<FurnitureData>& kind : state_.furnitureDataList) {
    if (kind->category() == categorySel && kind->num > 0 && IsNew(kind->id())) furnitureNew.push_back(kind->id());
  }
  categorySel = pressed;
  panel_->categoryScroll.Refresh();
  // Refresh has just set the pressed tab to kOn, since categorySel already names it. The handler
  // puts it back to kOff before it returns true, as OnClickSort does with its toggles.
  toggle.SetToggleIndex(kOff);
  MakefurnitureDataDisp();
  // Changing tabs is also a point where favourites are sent; the routine ends at once if none were
  // changed.
  StartRoutine(UpdateFavorite());
  return true;
}

// Ties the controls of a row to this class. The lambdas hold the entry by reference and pass on
// the id it has at the press, so they need not be set again when the row changes its kind.
void TreeHouseFurnitureList::SetupFurniture(Entry& entry) {
  entry.body->SetActEnable(false, false, true);
  entry.Btn_Tid->AddOnClickListener({this, [this, &entry](CguiButtonCtrl&) { StartRoutine(OnClickTid(entry.id)); }});
  entry.Btn_OK->AddOnClickListener({this, [this, &entry](CguiButtonCtrl&) { OnClickFurnitureSet(entry); }});
  entry.BtnFavorite->AddOnClickListener(
      {this, [this, &entry](CguiToggleButtonCtrl&, int index) { return OnClickFurnitureFavorite(entry, index); }});
  // Only the second callback, the long press, is given. It is ignored unless the state is idle, so
  // the details can't open over another running step.
  entry.TouchPanel->AddListener(nullptr, {this, [this, &entry] {
                                            if (state_.IsIdle()) StartRoutine(OnClickFurnitureIconLong(entry.id));
                                          }});
}

// Draws one row from furnitureDataDisp_, with the owned and placed numbers taken fresh at each
// call. That is why Refresh is enough after a piece is placed or put away.
void TreeHouseFurnitureList::UpdateFurniture(Entry& entry, int index) {
  const bool shown = index >= 0 && index < static_cast<int>(furnitureDataDisp_.size());
  const Shared<FurnitureData> kind = shown ? furnitureDataDisp_[index] : nullptr;
  const auto& all = state_.furnitureDataList;
  // A row without a kind gets -1, so presses on it find nothing in KindAt. The early return below
  // then leaves the rest of the row as it was.
  entry.id = kind ? static_cast<int>(std::ranges::find(all, kind) - all.begin()) : -1;
  if (!kind) {
    entry.ItemName->SetText("");
    entry.Texture_Item->SetRawImage("");
    entry.BtnFavorite->SetToggleIndex(kOff);
    return;
  }
  const TreeHouseFurnitureStatic& dat = *kind->dat;
  const int placed = PlacedCount(*kind);
  const EntryTexts texts = EntryTextsOf(*kind, placed);
  entry.ItemName->SetText(dat.GetName());
  entry.Num_Grid->SetText(texts.grid);
  entry.Num_Hgight_Depth->SetText(texts.heightOrDepth);
  entry.Num_Placement->SetText(texts.placement);
  // A curtain needs a free rail as well as a piece to spare, so it can be greyed out with none of
  // its kind placed.
  const bool noRail = kind->category() == Category::CURTAIN && !edit_.FreeRail();
  entry.Txt_Space->SetActive(noRail);
  // The kind is used up when as many are placed as owned: with 3 owned, 2 placed leaves the row
  // usable and 3 placed greys it out. Btn_OK below tests the exact opposite, so the two must
  // change together.
  entry.Disable->SetActive(placed >= kind->num || noRail);
  entry.Current->SetActive(false);
  entry.Btn_Tid->GetNode().SetActive(placed > 0);
  entry.Texture_Photo->SetActive(false);
  entry.Texture_Item->GetNode().SetActive(true);
  entry.Texture_Item->SetRawImage(dat.GetIconName());
  entry.Badge->SetActive(IsNew(kind->id()));
  entry.IconCurrent->SetActive(false);
  entry.Remove->SetActive(false);
  const int special = dat.specialValue();
  // The character action wins over a special kind. A special value of 3 without an action gives
  // sprite 4; 0 or anything above 4 gives 0, which hides the mark.
  const int mark =
      dat.charaActionId() > 0 ? kCharaActionMark : (special >= 1 && special <= kLastSpecial ? special + 1 : 0);
  entry.Mark_FriendsAction->GetNode().SetActive(mark > 0);
  if (mark > 0) entry.Mark_FriendsAction->Replace(mark);
  // The interior icon needs both a character id above 0 and data found for it; otherwise it is
  // hidden and no image is set.
  const Shared<CharaStaticData> chara =
      dat.iconCharaId() > 0 ? DataManager::DmChara().GetCharaStaticData(dat.iconCharaId()) : nullptr;
  entry.Icon_Chara_Interior->GetNode().SetActive(static_cast<bool>(chara));
  if (chara) entry.Icon_Chara_Interior->SetRawImage(chara->GetMiniIconName());
  entry.Btn_OK->SetActEnable(placed < kind->num && !noRail);
  entry.BtnFavorite->SetToggleIndex(favoriteFuniture.count(kind->id()) > 0 ? kOn : kOff);
}

// Selects the kind and marks it as seen, then starts a new piece if the Furniture mode is on. The
// owned number is not checked here; UpdateFurniture does that by disabling the button.
void TreeHouseFurnitureList::OnClickFurnitureSet(const Entry& entry) {
  const Shared<FurnitureData> kind = KindAt(entry.id);
  if (!kind) return;
  edit_.furnitureSel = entry.id;
  if (IsNew(kind->id())) furnitureNew.push_back(kind->id());
  Refresh();
  if (state_.modes.IsFurniture()) edit_.NewFurniture();
}

// The index is read as the state before the press: a button at kOn takes the kind out of the set,
// one at kOff puts it in. Nothing is sent yet, and the rows are not rebuilt, so a kind taken out
// stays listed under the favourites until the next rebuild.
bool TreeHouseFurnitureList::OnClickFurnitureFavorite(const Entry& entry, int toggleIndex) {
  const Shared<FurnitureData> kind = KindAt(entry.id);
  if (!kind) return false;
  if (toggleIndex == kOn) {
    favoriteFuniture.erase(kind->id());
  } else {
    favoriteFuniture.insert(kind->id());
  }
  return true;
}

// Puts away all placed pieces of a kind after asking. The index comes by value and the kind is
// held in a shared pointer, so both outlast a row that changes while the question is open.
Routine TreeHouseFurnitureList::OnClickTid(int kindIndex) {
  const Shared<FurnitureData> kind = KindAt(kindIndex);
  if (!kind) co_return;
  const std::string message = "將收拾掉配置中的所有\n＜" + kind->dat->GetName() + "＞\n\n確定進行嗎？";
  if (co_await Ask("收拾", message) != kYes) co_return;
  edit_.TidKind(*kind);
  // Fewer pieces are placed now, so the numbers, the grey-out and the put-away button of the rows
  // have to be drawn again.
  MakefurnitureDataDisp();
  Refresh();
}

// Opens the kind's details and stays running until the window reports its end, so the routine
// lasts as long as the window does.
Routine TreeHouseFurnitureList::OnClickFurnitureIconLong(int kindIndex) {
  const Shared<FurnitureData> kind = KindAt(kindIndex);
  if (!kind) co_return;
  // The flag is shared between the routine and the window's callback, so it stays valid for
  // whichever of them lives longer.
  auto closed = std::make_shared<bool>(false);
  CanvasManager::HdlTreeHouseFurnitureWindowCtrl().Open(
      {.closeEndCb = {this, [closed] { *closed = true; }}, .thfs = kind->dat});
  co_await Until([closed] { return *closed; });
}

// Sends the favourites as two sets, those taken off and those added. With 10 and 11 saved and 11
// and 12 in the local copy, 10 goes into offIds and 12 into onIds.
Routine TreeHouseFurnitureList::UpdateFavorite() {
  DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  OrderedSet<int> offIds;
  OrderedSet<int> onIds;
  for (const int id : house.FavoriteFurnitureItemIdList) {
    if (favoriteFuniture.count(id) == 0) offIds.insert(id);
  }
  for (const int id : favoriteFuniture) {
    if (house.FavoriteFurnitureItemIdList.count(id) == 0) onIds.insert(id);
  }
  // A kind switched on and off again is in neither set, so a visit without a net change sends no
  // request.
  if (offIds.empty() && onIds.empty()) co_return;
  house.RequestActionUpdateFavorite(offIds, onIds);
  co_await RequestsAnswered();
}

void TreeHouseFurnitureList::NextDisplay() {
  FurnitureListChoices& choices = ListChoices();
  // The qualifier is needed: inside the class, plain NextDisplay would name this member, which
  // hides the rule function of the same name.
  choices.furnitureDispType = treehouse::NextDisplay(choices.furnitureDispType, categorySel);
  panel_->dispLabel->SetText(DisplayLabel(choices.furnitureDispType));
  MakefurnitureDataDisp();
}

// Opens the sort window with the tab's present order switched on. Presses inside only move the
// toggles; the order itself changes in ExecSort.
void TreeHouseFurnitureList::OpenSort() {
  screens_.ShowWindowPanel();
  CguiOpenWindowCtrl& window = *panel_->winSort.win;
  window.SetupButtonOnly({this, &TreeHouseFurnitureList::ExecSort});
  window.ForceOpen();
  const auto sort = ListChoices().furnitureSortType.find(categorySel);
  const int on = sort != ListChoices().furnitureSortType.end() ? static_cast<int>(sort->second) : 0;
  for (std::size_t i = 0; i < panel_->winSort.btn.size(); ++i) {
    panel_->winSort.btn[i]->SetToggleIndex(static_cast<int>(i) == on ? kOn : kOff);
  }
}

// A press on the choice that is on is refused, so the window can't be left without an order. Any
// other press first clears the whole group.
bool TreeHouseFurnitureList::OnClickSort(CguiToggleButtonCtrl& /*toggle*/, int index) {
  if (index == kOn) return false;
  for (const Ref<CguiToggleButtonCtrl>& toggle : panel_->winSort.btn) toggle->SetToggleIndex(kOff);
  return true;
}

// Applies the order only for the apply choice and only if the tab has an order to change. Each tab
// keeps its own, so the others are untouched.
bool TreeHouseFurnitureList::ExecSort(int index) {
  auto& types = ListChoices().furnitureSortType;
  const auto sort = types.find(categorySel);
  if (index == kApplySort && sort != types.end()) {
    for (std::size_t i = 0; i < panel_->winSort.btn.size(); ++i) {
      // The position of the toggle that is on becomes the order, the third one giving the value 2.
      // If none is on, the old order stays.
      if (panel_->winSort.btn[i]->GetToggleIndex() == kOn) sort->second = static_cast<FurnitureSortType>(i);
    }
    MakefurnitureDataDisp();
  }
  return true;
}

// Fills the bonus window from the data manager's figures at each opening, so it shows the values
// of that moment and does not follow later changes.
void TreeHouseFurnitureList::OpenBonus() {
  screens_.ShowWindowPanel();
  Panel::WIN_FURNITURE& window = panel_->winFurniture;
  window.win->Setup("家具加成", "", PresetType::CLOSE, true);
  window.win->ForceOpen();
  const DataManagerTreeHouse& house = DataManager::DmTreeHouse();
  const TreeHouseKizunaBonusData& bond = house.KizunaBonusData;
  const TreeHouseStaminaBonusData& stamina = house.StaminaBonusData;
  window.ratio->SetText("友好點數＋" + state_.kizunaRatio + "％");
  window.bonus->ReplaceTextByDefault("Param01", std::to_string(bond.totalFurniturePoint));
  window.next->ReplaceTextByDefault("Param01", std::to_string(bond.nextLevelFurniturePoint));
  window.ratioSSR->SetText("體力最大值＋" + std::to_string(stamina.staminaBonus));
  window.bonusSSR->ReplaceTextByDefault("Param01", std::to_string(stamina.staminaFurnitureCount));
  window.nextSSR->ReplaceTextByDefault({{"Param01", std::to_string(stamina.nextStaminaFurnitureCount)},
                                        {"Param02", std::to_string(stamina.nextUpStaminaBonus)}});
  // The line about the next step is shown only if there is one: a further count of at least 1 and
  // a stamina gain above 0. With either at 0 it is hidden.
  window.nextSSR->GetNode().SetActive(stamina.nextStaminaFurnitureCount >= 1 && stamina.nextUpStaminaBonus > 0);
}

}  // namespace treehouse
