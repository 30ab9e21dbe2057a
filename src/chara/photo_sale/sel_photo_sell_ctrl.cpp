/*
 * Runs the sale around one ordered list, sellPhotoPackList: taps, the conditions window and a
 * finished party release add to it, and the badges, the price and the confirmation are read from
 * it. Data flows from ReloadDataManager, which fetches the owned photos and the ids in use,
 * through ApplySort, whose result arrives in OnDecideSort, to the row callbacks of the grid. That
 * order matters, since a reload puts the unfiltered list on display until the sort has run. Server
 * work goes through two routines, and both reload, sort and redraw once the answer is in.
 */
#include "chara/photo_sale/sel_photo_sell_ctrl.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "chara/edit/scene_chara_edit.h"
#include "chara/photo/photo_icon_rows.h"
#include "chara/photo_list/photo_list_sizes.h"
#include "core/animation/ex_animator.h"
#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/photo/data_manager_photo.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "ui/item_windows/photo_release_confirm.h"
#include "ui/lists/size_change_btn_gui.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

REGISTER_COMPONENT(SelPhotoSellCtrl);

namespace {

using RegisterType = SortFilterDefine::RegisterType;
using PhotoSellRules::LvType;

constexpr std::string_view kScreen = "SceneCharaEdit/GUI/Prefab/GUI_PhotoSell";
constexpr std::string_view kConfirmWindow = "SceneCharaEdit/GUI/Prefab/GUI_PhotoSell_Window";
constexpr std::string_view kFilterWindow = "SelCmn/GUI/Prefab/GUI_FilterWindow_PhotoSell";
constexpr Vec3 kConfirmScale{0.7F, 0.7F, 1};
constexpr int kConfirmPoolRows = 10;
constexpr std::string_view kClickCue = "prd_se_click";
// The positions of the conditions window's buttons.
constexpr int kFirstType = 4;
// Positions 0 to 3 are the rarity buttons, 4 to 7 the types and 8 upward the levels; the window's
// labels run in the same order.
constexpr int kFirstLevel = 8;

constexpr std::array<int, 4> kRarityBits{PhotoSellRules::S1, PhotoSellRules::S2, PhotoSellRules::S3,
                                         PhotoSellRules::S4};
// Indexed by button position less kFirstType, so position 5 is entry 1, Ability; a position past
// the last entry changes nothing.
constexpr std::array<int, 3> kTypeBits{PhotoSellRules::Status, PhotoSellRules::Ability, PhotoSellRules::Other};

// The flag is the state before the press, so pressing a lit button clears its bit: mask 5 with bit
// 4 gives 1 when on, and mask 1 with bit 4 gives 5 when off.
int Flip(int mask, int bit, bool on) { return on ? mask & ~bit : mask | bit; }

}  // namespace

// The caller works out the rows because they depend on the icon size, while the empty text looks
// only at the number of photos.
void SelPhotoSellCtrl::PhotoSellTopGUI::ResizeScrollView(int count, int rows) const {
  Txt_None->SetActive(count < 1);
  ScrollView->Resize(rows, 0);
}

SelPhotoSellCtrl::GUIPhotoSellFilter::GUIPhotoSellFilter(Node& window) : View(window) {
  for (int i = 0; i < kButtons; ++i) {
    std::vector<Ref<CguiToggleButtonCtrl>>& list = i < kFirstType    ? RarityBtnList
                                                   : i < kFirstLevel ? TypeBtnList
                                                                     : TempBtnList;
    list.push_back(PartsList.at(i).button);
  }
}

// A button is shown when its position has a label and that label does not contain
// BTN_DISABLE_STR_NAME; positions beyond the end of the labels are hidden as well.
void SelPhotoSellCtrl::GUIPhotoSellFilter::SetActiveSellButton() const {
  const std::vector<std::string>& labels = SortFilterDefine::sellPhotoFilterPhotoNameList;
  for (int i = 0; i < Count(PartsList); ++i) {
    if (const Ref<CguiTextCtrl>& text = PartsList.at(i).text) text->SetText(HasIndex(labels, i) ? labels.at(i) : "");
  }
  // The position runs on across the three lists instead of restarting, so the first type button,
  // after four rarity ones, is checked against label 4.
  int position = 0;
  for (const std::vector<Ref<CguiToggleButtonCtrl>>* list : {&RarityBtnList, &TypeBtnList, &TempBtnList}) {
    for (const Ref<CguiToggleButtonCtrl>& button : *list) {
      const bool shown = HasIndex(labels, position) &&
                         labels.at(position).find(SortFilterDefine::BTN_DISABLE_STR_NAME) == std::string::npos;
      button->GetNode().SetActive(shown);
      ++position;
    }
  }
  for (const Ref<CguiToggleButtonCtrl>& button : Btn_EventList) button->GetNode().SetActive(false);
}

void SelPhotoSellCtrl::GUIPhotoSellFilter::AddOnClickListener(
    const Callback<bool(CguiToggleButtonCtrl&, int)>& onClick) const {
  for (const std::vector<Ref<CguiToggleButtonCtrl>>* list :
       {&RarityBtnList, &TypeBtnList, &TempBtnList, &Btn_EventList}) {
    for (const Ref<CguiToggleButtonCtrl>& button : *list) button->AddOnClickListener(onClick);
  }
}

// Heads the third group of buttons according to the use of the window; the sale passes SellPhoto
// and gets the level heading, which fits its TempBtnList.
void SelPhotoSellCtrl::GUIPhotoSellFilter::SetCategoryText(SortFilterDefine::PhotoFilterType filterType) const {
  using FilterType = SortFilterDefine::PhotoFilterType;
  Txt03->SetText(filterType == FilterType::PhotoAlbum  ? "登錄狀態"
                 : filterType == FilterType::SellPhoto ? "等級"
                                                       : "特殊效果");
}

SelPhotoSellCtrl::SelPhotoSellCtrl() = default;
SelPhotoSellCtrl::~SelPhotoSellCtrl() = default;

// The order counts: the saved options must be cloned and the top GUI bound before SetupSizeChange
// reads both, and the sort is registered once the buttons it takes exist.
void SelPhotoSellCtrl::Init() {
  Node& root = Resources::Instantiate(kScreen, GetNode());
  guiData.baseObj = root;
  guiData.animation = root.Require<ExAnimator>();
  if (const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData)
    cloneUserOptionData = stored->Clone();
  const PhotoSellTopGUI& top = guiData.photoSellTopGUI.emplace(root);
  confirmWindow_ = Resources::Instantiate(kConfirmWindow, root);
  guiData.windowPhotoSell.emplace(PhotoSellConfirmWindow::PlaceIn(*confirmWindow_));
  filterWindow_ = Resources::Instantiate(kFilterWindow, root);
  const GUIPhotoSellFilter& filter = guiData.windowSelectAll.emplace(*filterWindow_);
  SetupSizeChange();
  if (!isDebug) {
    // The windows move from the screen's root to the system panel, so they no longer go away with
    // this node and OnDestroy has to remove them.
    for (const Ref<Node>& window : {confirmWindow_, filterWindow_}) {
      SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, *window);
      window->SetParent(CanvasManager::SystemPanel());
      window->SetSiblingIndex(CanvasManager::Windows().GetNode(WindowId::TouchMask).SiblingIndex());
    }
    filter.SetActiveSellButton();
    filter.SetCategoryText(SortFilterDefine::PhotoFilterType::SellPhoto);
    filter.AddOnClickListener({this, &SelPhotoSellCtrl::OnClickToggleButton});
  }
  sizeChangeBtnGUI->ResetScrollView();
  for (const Ref<CguiButtonCtrl>& button : {top.ButtonL, top.ButtonR, top.ButtonC}) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &SelPhotoSellCtrl::OnClickButton});
  }
  // The shared sort window asks SortTargetList for the photos to work on and gives its result to
  // OnDecideSort; PHOTO_SELL_MAIN is the key by which ApplySort runs this registration again.
  CanvasManager::HdlOpenWindowSortFilter().Register({.registerType = RegisterType::PHOTO_SELL_MAIN,
                                                     .filterButton = top.Btn_FilterOnOff,
                                                     .sortButton = top.Btn_Sort,
                                                     .sortUdButton = top.Btn_SortUpDown,
                                                     .funcGetTargetBaseList = {this, &SelPhotoSellCtrl::SortTargetList},
                                                     .funcDisideTarget = {this, &SelPhotoSellCtrl::OnDecideSort}},
                                                    false);
}

void SelPhotoSellCtrl::OnDestroy() {
  for (const Ref<Node>& window : {confirmWindow_, filterWindow_}) {
    // Both references are still empty if Init never ran.
    if (window) window->Destroy();
  }
}

void SelPhotoSellCtrl::SetupSizeChange() {
  sizeChangeBtnGUI = std::make_unique<SizeChangeBtnGUI>(*guiData.photoSellTopGUI->Btn_SizeChange);
  // A new size changes the icons per row, so resetCallback drops the recorded cells, which
  // RefreshBadges would otherwise go on visiting. The photo count is a callback so that it gives
  // the length of the list at the time of asking.
  sizeChangeBtnGUI->Setup({
      .sizeIndex = PhotoListSizes::StartIndex(cloneUserOptionData.photoIconSizeSell),
      .iconPhotoParamList = PhotoListSizes::Make(PhotoListSizes::kAllViewSizes, GetNode()),
      .refScrollView = guiData.photoSellTopGUI->ScrollView,
      .funcResult = {this,
                     [this](const SizeChangeBtnGUI::ResultParam& result) {
                       PhotoListSizes::Keep(cloneUserOptionData, &UserOptionData::photoIconSizeSell, result.sizeIndex);
                     }},
      .onStartItem = {this, &SelPhotoSellCtrl::OnStartItemPhotoSelect},
      .onUpdateItem = {this, &SelPhotoSellCtrl::OnUpdateItemPhotoSelect},
      .resetCallback = {this, [this] { guiData.reservePhotoIcon.clear(); }},
      .dispIconPhotoCountCallback = {this, [this] { return Count(dispPhotoPackList); }},
  });
}

int SelPhotoSellCtrl::IconsPerRow() const { return sizeChangeBtnGUI->CurrentSize().num; }

// Runs at each entry. The selection is emptied before ApplySort because SortTargetList passes it
// along, and the options are cloned again to pick up what was stored since Init.
void SelPhotoSellCtrl::Setup() {
  ReloadDataManager();
  sellPhotoPackList.clear();
  if (const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData)
    cloneUserOptionData = stored->Clone();
  ApplySort();
  sizeChangeBtnGUI->ResetScrollView();
  guiData.photoSellTopGUI->ResizeScrollView(Count(dispPhotoPackList),
                                            SizeChangeBtnGUI::RowCount(Count(dispPhotoPackList), IconsPerRow()));
  UpdateOwnCount();
  UpdateInfo();
  guiData.animation->ExPlayAnimation(ExCguiStatus::START);
}

// The selection stays until the closing animation has ended and is cleared before the callback
// runs. An empty callback is allowed.
void SelPhotoSellCtrl::OnClickMenuReturn(Callback<> callback) {
  guiData.animation->ExPlayAnimation(ExCguiStatus::END, {this, [this, callback] {
                                                           Reset();
                                                           if (callback) callback();
                                                         }});
}

void SelPhotoSellCtrl::Reset() { sellPhotoPackList.clear(); }

void SelPhotoSellCtrl::ApplySort() {
  CanvasManager::HdlOpenWindowSortFilter().SolutionList(RegisterType::PHOTO_SELL_MAIN);
}

// Rebuilds the owned, displayed and in-use lists together. The displayed one is unfiltered at this
// point, so the callers follow up with ApplySort.
void SelPhotoSellCtrl::ReloadDataManager() {
  havePhotoPackList = ValuesOf(DataManager::DmPhoto().GetUserPhotoMap());
  dispPhotoPackList = havePhotoPackList;
  deckPhotoDataId.clear();
  const auto add = [this](std::int64_t id) {
    // An id of 0 or less is an empty slot, and a photo used in several decks is listed once: 12,
    // 0, 12, 30 leaves 12 and 30.
    if (id > 0 && !Contains(deckPhotoDataId, id)) deckPhotoDataId.push_back(id);
  };
  for (const UserDeckData::Category deckCategory :
       {UserDeckData::Category::NORMAL, UserDeckData::Category::PVP, UserDeckData::Category::TRAINING}) {
    for (const Shared<UserDeckData>& deck : DataManager::DmDeck().GetUserDeckList(deckCategory)) {
      for (const std::vector<std::int64_t>& slot : deck->equipPhotoList) {
        for (const std::int64_t id : slot) add(id);
      }
    }
  }
  // Photos of the loan entries count as in use too, even when no deck holds them.
  for (const LoanPackData& loan : DataManager::DmUserInfo().loanPackList) {
    for (const std::int64_t id : loan.photoDataIdList) add(id);
  }
}

bool SelPhotoSellCtrl::IsInUse(const PhotoPackData& photo) const { return Contains(deckPhotoDataId, photo.dataId()); }

// Takes a fresh snapshot for the rule functions. Lock, level and party state can change while a
// request is out, so a Candidate must not be kept across a wait.
PhotoSellRules::Candidate SelPhotoSellCtrl::CandidateOf(const PhotoPackData& photo) const {
  const PhotoStaticBase& base = photo.staticData->baseData;
  return {.rarity = ToInt(base.rarity),
          .type = base.type,
          .level = photo.dynamicData.level,
          .exp = photo.dynamicData.exp,
          .inUse = IsInUse(photo),
          .locked = photo.dynamicData.lockFlag,
          .forbidden = base.forbiddenDiscardFlg,
          .story = SceneCharaEdit::IsStoryPhoto(photo.staticData.Get())};
}

// Summed anew on each call, so no running total has to be kept in step with the selection.
int SelPhotoSellCtrl::SellPrice() const {
  int price = 0;
  for (const Shared<PhotoPackData>& photo : sellPhotoPackList) price += photo->staticData->GetSalePrice();
  return price;
}

// Counts the owned photos, not the displayed ones, so a filter leaves the figure alone; it is
// current only after ReloadDataManager.
void SelPhotoSellCtrl::UpdateOwnCount() {
  guiData.photoSellTopGUI->Num_Own->SetParams(AmountText(Count(havePhotoPackList)) + "/" +
                                              AmountText(DataManager::DmPhoto().PhotoStockLimit()));
}

void SelPhotoSellCtrl::UpdateInfo() {
  const PhotoSellTopGUI& top = *guiData.photoSellTopGUI;
  top.PossessionGold->SetText(AmountText(DataManager::DmItem().GetUserItemData(ItemDef::ITEM_ID_T_COIN).num));
  top.GetCoin_Num->SetText(AmountText(SellPrice()));
  // Clearing and selling need a selection, while the conditions window stays available because it
  // is a way to make one.
  const bool any = !sellPhotoPackList.empty();
  top.ButtonL->SetActEnable(any);
  top.ButtonR->SetActEnable(any);
  top.ButtonC->SetActEnable(true);
}

// Starts from the owned photos and not from the displayed ones, so loosening a filter brings
// photos back. The selection goes along as disableFilterPhotoList, and locked or undiscardable
// photos are also listed in lowerDisableSortPhotoList.
SortTarget SelPhotoSellCtrl::SortTargetList() {
  SortTarget target{.photoList = havePhotoPackList, .disableFilterPhotoList = sellPhotoPackList};
  for (const Shared<PhotoPackData>& photo : havePhotoPackList) {
    if (photo->dynamicData.lockFlag || photo->staticData->baseData.forbiddenDiscardFlg) {
      target.lowerDisableSortPhotoList.push_back(photo);
    }
  }
  return target;
}

// A result without a photo list counts as an empty one and brings up the text for no photos.
void SelPhotoSellCtrl::OnDecideSort(const SortTarget& sorted) {
  dispPhotoPackList = sorted.photoList.value_or(PhotoList{});
  sortType = sorted.sortType;
  // A result that comes before the size buttons exist is stored without touching the grid, since
  // IconsPerRow reads them.
  if (!sizeChangeBtnGUI) return;
  const int count = Count(dispPhotoPackList);
  guiData.photoSellTopGUI->ResizeScrollView(count, SizeChangeBtnGUI::RowCount(count, IconsPerRow()));
}

void SelPhotoSellCtrl::RefreshGrid() { guiData.photoSellTopGUI->ScrollView->Refresh(); }

// Called when a row is made: its cells are recorded in reservePhotoIcon and get their listeners
// here, once, while OnUpdateItemPhotoSelect refills the same cells with other photos.
void SelPhotoSellCtrl::OnStartItemPhotoSelect(int /*index*/, Node& row) {
  photo_icon_rows::BuildRow(row, sizeChangeBtnGUI->CurrentSize(), guiData.reservePhotoIcon,
                            {this, [this](IconPhotoSet& cell) {
                               IconPhotoCtrl& icon = *cell.iconPhotoCtrl;
                               icon.AddOnClickListener({this, &SelPhotoSellCtrl::OnTouchPhotoIcon});
                               icon.AddOnUpdateLockListener({this, &SelPhotoSellCtrl::OnUpdatePhotoLock});
                               icon.AddOnUpdateStatus({this, [this](IconPhotoCtrl&) {
                                                         // The selection is trimmed first, so that the
                                                         // refresh draws the badges from the shortened list.
                                                         DropLockedFromSelection();
                                                         RefreshGrid();
                                                       }});
                             }});
}

// The badge is the one-based place in the selection: the third photo picked shows 3, and 2 once an
// earlier one is deselected. A cell without a photo gets position -1 and shows no badge.
void SelPhotoSellCtrl::ShowBadges(const IconPhotoSet& cell) const {
  const Shared<PhotoPackData>& photo = cell.iconPhotoCtrl->photoPackData;
  const int position = photo ? IndexOf(sellPhotoPackList, photo) : -1;
  cell.DispCurrent(position >= 0);
  cell.DispCount(position >= 0, std::to_string(position + 1));
}

void SelPhotoSellCtrl::OnUpdateItemPhotoSelect(int index, Node& row) {
  for (int k = 0; k < IconsPerRow(); ++k) {
    const IconPhotoSet* cell = photo_icon_rows::CellIn(guiData.reservePhotoIcon, row, k);
    if (!cell) continue;
    // With five icons to a row, row 2 covers list positions 10 to 14.
    const int at = index * IconsPerRow() + k;
    IconPhotoCtrl& icon = *cell->iconPhotoCtrl;
    // Past the end of the list the cell is emptied as well as hidden, so that no photo from the
    // row's earlier use is left in it for ShowBadges or a tap to find.
    if (!HasIndex(dispPhotoPackList, at)) {
      icon.Setup({.ppd = nullptr});
      cell->baseObj->SetActive(false);
      continue;
    }
    cell->baseObj->SetActive(true);
    const Shared<PhotoPackData>& photo = dispPhotoPackList.at(at);
    icon.Setup({.ppd = photo, .sortType = sortType});
    // The list is read when the icon asks for it, not now, so a later sort is taken into account.
    icon.onReturnPhotoPackDataList = {this, [this] { return dispPhotoPackList; }};
    ShowBadges(*cell);
    const PhotoSellRules::Marks marks = PhotoSellRules::MarksFor(CandidateOf(*photo));
    if (marks.disabled) icon.DispImgDisable(true);
    if (marks.disabledText) icon.DispTextDisable(true, std::nullopt, marks.disabledText);
    if (marks.party) icon.DispParty(true);
  }
}

// Deselecting one photo renumbers those picked after it, so every recorded cell is updated and not
// just the tapped one.
void SelPhotoSellCtrl::RefreshBadges() {
  for (const IconPhotoSet& cell : guiData.reservePhotoIcon) ShowBadges(cell);
}

void SelPhotoSellCtrl::OnTouchPhotoIcon(IconPhotoCtrl& icon) {
  SoundManager::Play(std::string(kClickCue));
  // Keeps its own reference to the photo, because the release callback runs later, when the icon
  // may already show another one.
  const Shared<PhotoPackData> photo = icon.photoPackData;
  if (!photo || photo->IsInvalid()) return;
  const bool selected = Contains(sellPhotoPackList, photo);
  switch (PhotoSellRules::TapOn(CandidateOf(*photo), selected)) {
    case PhotoSellRules::Tap::Nothing:
      break;
    // Nothing is selected yet; RequestUpdatePhoto does that once the server has answered.
    case PhotoSellRules::Tap::OfferRelease:
      PhotoUtil::OpenWindowConfirmReleasePhotoDeck(icon,
                                                   {this, [this, photo] { StartRoutine(RequestUpdatePhoto(photo)); }});
      break;
    case PhotoSellRules::Tap::Deselect:
      std::erase(sellPhotoPackList, photo);
      break;
    case PhotoSellRules::Tap::Toggle:
      if (selected) {
        std::erase(sellPhotoPackList, photo);
      } else {
        sellPhotoPackList.push_back(photo);
      }
      break;
  }
  RefreshBadges();
  UpdateInfo();
}

// Photos can be locked after they were picked, so the selection is purged of them here. The price
// and the buttons are updated only if something was dropped.
void SelPhotoSellCtrl::DropLockedFromSelection() {
  const auto before = sellPhotoPackList.size();
  std::erase_if(sellPhotoPackList, [](const Shared<PhotoPackData>& photo) { return photo->dynamicData.lockFlag; });
  if (sellPhotoPackList.size() != before) UpdateInfo();
}

void SelPhotoSellCtrl::OnUpdatePhotoLock(IconPhotoCtrl& icon) {
  // Goes through the ordinary tap, for which TapOn gives Deselect when a selected photo is locked.
  // The Contains test skips a photo that has already been dropped.
  if (icon.photoPackData && icon.photoPackData->dynamicData.lockFlag &&
      Contains(sellPhotoPackList, icon.photoPackData)) {
    OnTouchPhotoIcon(icon);
  }
  RefreshGrid();
}

// The photo is taken by value because the routine outlives the call that starts it.
Routine SelPhotoSellCtrl::RequestUpdatePhoto(Shared<PhotoPackData> photo) {
  DataManager::DmPhoto().RequestActionPhotoRelease(photo->dataId());
  // Only a photo that the server has taken out of its parties is selected.
  if (co_await RequestsAnswered()) {
    // The flags are read after the wait, as they may have changed meanwhile. The inUse flag is
    // left out of the test because deckPhotoDataId still holds the ids from before the release
    // until the reload below.
    const PhotoSellRules::Candidate candidate = CandidateOf(*photo);
    if (!candidate.forbidden && !candidate.locked && !Contains(sellPhotoPackList, photo)) {
      sellPhotoPackList.push_back(photo);
    }
  }
  ReloadDataManager();
  // The photo has joined the selection by now, so SortTargetList passes it along with the others.
  ApplySort();
  UpdateInfo();
  RefreshGrid();
}

void SelPhotoSellCtrl::OnClickButton(CguiButtonCtrl& button) {
  const PhotoSellTopGUI& top = *guiData.photoSellTopGUI;
  if (&button == top.ButtonL.Get()) {
    sellPhotoPackList.clear();
    RefreshGrid();
    UpdateInfo();
  } else if (&button == top.ButtonR.Get()) {
    // No confirmation opens while a sale is still running.
    if (!sellPhotoPackList.empty() && !serverRequestSell) OpenConfirmation();
  } else if (&button == top.ButtonC.Get()) {
    // The conditions are not reset here, so category and lvType keep what was chosen at an earlier
    // opening.
    guiData.windowSelectAll->baseWindow->Setup("一概選擇", "", CguiOpenWindowCtrl::PresetType::CANCEL_OK, true,
                                               {this, &SelPhotoSellCtrl::OnSelectAllOpenWindowButtonCallback});
    guiData.windowSelectAll->baseWindow->Open();
  }
}

// Locked photos go first, so neither the warnings nor the price count them, and if nothing remains
// no window opens.
void SelPhotoSellCtrl::OpenConfirmation() {
  DropLockedFromSelection();
  if (sellPhotoPackList.empty()) {
    RefreshGrid();
    return;
  }
  bool rare = false;
  bool grown = false;
  // The warnings are gathered over the whole selection: an ungrown ★4 raises only the rarity line,
  // a ★2 at level 5 only the growth line.
  for (const Shared<PhotoPackData>& photo : sellPhotoPackList) {
    const PhotoSellRules::Candidate candidate = CandidateOf(*photo);
    rare = rare || candidate.rarity >= PhotoSellRules::kWarnedRarity;
    grown = grown || PhotoSellRules::IsGrown(candidate);
  }
  const PhotoSellConfirmWindow& window = *guiData.windowPhotoSell;
  window.owCtrl->Setup(std::nullopt, PhotoSellRules::SaleMessage(rare, grown), CguiOpenWindowCtrl::PresetType::NO_YES,
                       true, {this, &SelPhotoSellCtrl::OnSelectOpenWindowButtonCallback});
  window.owCtrl->Open();
  ReuseScroll& grid = *window.ScrollView_PhotoIconAll;
  // The exchange returns the old flag, so the handlers are added and the pool is set up at the
  // first opening only; adding them again would run each handler twice per row.
  if (!std::exchange(confirmGridReady_, true)) {
    grid.onStartItem.Add(this, &SelPhotoSellCtrl::OnStartItemWindow);
    grid.onUpdateItem.Add(this, &SelPhotoSellCtrl::OnUpdateItemWindow);
    grid.InitForce();
    grid.Setup(kConfirmPoolRows, 0);
  }
  grid.Resize(PhotoSellRules::ConfirmRows(Count(sellPhotoPackList)), 0);
  window.Num->SetText(AmountText(SellPrice()));
}

void SelPhotoSellCtrl::OnStartItemWindow(int /*index*/, Node& row) {
  photo_icon_rows::BuildConfirmRow(row, PhotoSellConfirmWindow::SCROLL_ITEM_NUN_H, kConfirmScale, confirmRows_,
                                   {this, [](IconPhotoCtrl& icon) { icon.InvalidAE(); }});
}

// Rows are reused, so positions past the end of the selection are emptied and hidden. A row that
// was not recorded by OnStartItemWindow is left alone.
void SelPhotoSellCtrl::OnUpdateItemWindow(int index, Node& row) {
  const photo_icon_rows::ConfirmRow* made = photo_icon_rows::ConfirmRowOf(confirmRows_, row);
  if (!made) return;
  for (int k = 0; k < Count(made->icons); ++k) {
    IconPhotoCtrl& icon = *made->icons.at(k);
    Node& node = icon.GetNode();
    node.SetLocalScale(kConfirmScale);
    const int at = index * PhotoSellConfirmWindow::SCROLL_ITEM_NUN_H + k;
    const bool shown = HasIndex(sellPhotoPackList, at);
    icon.Setup({.ppd = shown ? sellPhotoPackList.at(at) : nullptr, .isEnableRaycast = false});
    node.SetActive(shown);
  }
}

// Index 1 is the yes of NO_YES. The running request is tested again here, so that a second yes
// cannot start another sale beside the first.
bool SelPhotoSellCtrl::OnSelectOpenWindowButtonCallback(int index) {
  if (index == 1 && !serverRequestSell) StartRoutine(serverRequestSell, ServerRequestSell(sellPhotoPackList));
  return true;
}

// The routine works on its own copy of the list, which stays whole when sellPhotoPackList is
// cleared.
Routine SelPhotoSellCtrl::ServerRequestSell(PhotoList selling) {
  DataManager::DmPhoto().RequestActionPhotoSale(selling);
  const bool answered = co_await RequestsAnswered();
  // This happens after a refused sale too: the lists are brought back in line with the data
  // manager, and the selection is dropped either way.
  ReloadDataManager();
  sellPhotoPackList.clear();
  ApplySort();
  UpdateOwnCount();
  UpdateInfo();
  RefreshGrid();
  // A refused sale sold nothing: the gate has told why.
  if (!answered) co_return;
  CguiOpenWindowCtrl& done = CanvasManager::HdlOpenWindowBasic();
  done.Setup("整理（販售）完成", "已整理（販售）", CguiOpenWindowCtrl::PresetType::CLOSE, false,
             {this, [](int) { return true; }});
  done.Open();
}

// The group is found by looking the button up in the three lists. Rarity and type buttons combine
// freely, while level buttons exclude one another; a button of no group changes nothing.
bool SelPhotoSellCtrl::OnClickToggleButton(CguiToggleButtonCtrl& button, int toggleIndex) {
  const GUIPhotoSellFilter& filter = *guiData.windowSelectAll;
  const bool on = toggleIndex != 0;
  if (const int rarity = IndexOf(filter.RarityBtnList, Ref(button)); rarity >= 0) {
    RegistRarityButton(rarity, on);
    return true;
  }
  if (const int type = IndexOf(filter.TypeBtnList, Ref(button)); type >= 0) {
    RegistPhotoTypeButton(kFirstType + type, on);
    return true;
  }
  if (const int level = IndexOf(filter.TempBtnList, Ref(button)); level >= 0) {
    if (on) {
      // Pressing the lit level button takes the condition back, after which HasConditions depends
      // on the category bits alone.
      button.SetToggleIndex(0);
      lvType = LvType::Invaid;
      return false;
    }
    for (const Ref<CguiToggleButtonCtrl>& other : filter.TempBtnList) {
      if (other.Get() != &button) other->SetToggleIndex(0);
    }
    // The place in the list is the enum's value: the first button gives Lv1Only (0), the second
    // Unspecified (1).
    lvType = static_cast<LvType>(level);
    return true;
  }
  return false;
}

void SelPhotoSellCtrl::RegistRarityButton(int position, bool on) {
  if (HasIndex(kRarityBits, position)) category = Flip(category, kRarityBits.at(position), on);
}

// Takes the position within the whole window: 6 becomes type 2, Other.
void SelPhotoSellCtrl::RegistPhotoTypeButton(int position, bool on) {
  const int type = position - kFirstType;
  if (HasIndex(kTypeBits, type)) category = Flip(category, kTypeBits.at(type), on);
}

bool SelPhotoSellCtrl::OnSelectAllOpenWindowButtonCallback(int index) {
  // Index 1 is the OK of CANCEL_OK. Without a condition the earlier selection stays as it is;
  // otherwise the new one replaces it.
  if (index != 1 || !PhotoSellRules::HasConditions(category, lvType)) return true;
  sellPhotoPackList.clear();
  // Only displayed photos are tried, so the current filter narrows the result, and the badge
  // numbers follow the order of the grid.
  for (const Shared<PhotoPackData>& photo : dispPhotoPackList) {
    if (PhotoSellRules::IsSelectedByConditions(CandidateOf(*photo), category, lvType)) {
      sellPhotoPackList.push_back(photo);
    }
  }
  RefreshGrid();
  UpdateInfo();
  return true;
}
