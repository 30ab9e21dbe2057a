/*
 * Runs a list screen with three tabs: the player's characters, photos and accessories. Init builds
 * the widgets once, and Setup then reloads the data on each visit and opens the character tab.
 * ChangeMode shows one tab; characters and photos are registered with the shared sort window,
 * which answers through OnDecideChara and OnDecidePhoto, while accessories are sorted by a bar of
 * their own. The row callbacks read the displayed lists by index, so a changed list needs its
 * scroll view resized or refreshed. Touching an icon opens a detail window that is given the
 * displayed list.
 */
#include "chara/photo_list/sel_chara_photo_all_ctrl.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "chara/photo/photo_icon_rows.h"
#include "chara/photo_list/photo_all_rules.h"
#include "chara/photo_list/photo_list_sizes.h"
#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/accessory/data_manager_accessory.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/chara_util.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/photo/data_manager_photo.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/view.h"
#include "ui/icons/detail_windows.h"
#include "ui/icons/icon_accessory_ctrl.h"
#include "ui/icons/icon_accessory_set.h"
#include "ui/icons/icon_chara_ctrl.h"
#include "ui/lists/chara_list_rows.h"
#include "ui/lists/size_change_btn_gui.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_filter_btns_all_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

REGISTER_COMPONENT(SelCharaPhotoAllCtrl);

namespace {

using RegisterType = SortFilterDefine::RegisterType;
using Mode = SelCharaPhotoAllCtrl::Mode;

constexpr std::string_view kScreen = "SceneCharaEdit/GUI/Prefab/GUI_CharaPhotoAll";
constexpr std::string_view kCharaCell = "SceneCharaEdit/GUI/Prefab/CharaGrow_Btn_CharaSelect";
// A row of the list, whose grid holds its cells.
struct RowView : View<RowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_S", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_M", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_L", ""},
                                          {"SceneAccessory/GUI/Prefab/AccessoryAll_Icon_Accessory_List_XL", ""}};
  using View::View;
  Ref<Node> grid = Bind("Grid");
};
constexpr std::string_view kClickCue = "prd_se_click";
// Setup puts the Txt_CharaSelect heading at this position before the character rows are filled;
// OnUpdateChara then hands the heading on with each row.
constexpr float kHeadingParkX = -1000;
constexpr float kHeadingParkY = 84;
// Given to the character scroll view's Setup in Init; the number of rows in the list is set
// separately through Resize.
constexpr int kCharaPoolRows = 10;
// The accessory icon holder of a cell: the rows are those of the photos, whose cells hold a 144 icon.

}  // namespace

// The constructor and destructor are defined here, where SizeChangeBtnGUI and
// SortFilterBtnsAllCtrl are complete types, as a unique_ptr needs in order to destroy what it
// holds.
SelCharaPhotoAllCtrl::SelCharaPhotoAllCtrl() = default;
SelCharaPhotoAllCtrl::~SelCharaPhotoAllCtrl() = default;

// Meant to run once, before Setup: a second run would instantiate the screen again. The GUI record
// must be in place before SetupSizeChanges, which dereferences it.
void SelCharaPhotoAllCtrl::Init() {
  Node& root = Resources::Instantiate(kScreen, GetNode());
  if (!isDebug) SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::FRONT, GetNode());
  // The options may not have arrived yet; the copy then keeps its initial values, and Setup tries
  // again on each visit.
  if (const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData)
    cloneUserOptionData = stored->Clone();
  GUI& gui = guiData.emplace(root);
  SetupSizeChanges();
  // The three tabs share one handler, which tells them apart by the button's address.
  for (const Ref<CguiToggleButtonCtrl>& button : {gui.Btn_Chara, gui.Btn_Photo, gui.Btn_Accessory}) {
    button->AddOnClickListener({this, &SelCharaPhotoAllCtrl::OnClickToggle});
  }
  // The callback is looked up at the click and not copied here, so PhotoAllScreen can assign it
  // after Init has returned.
  gui.Btn_PhotoAlbum->AddOnClickListener(Callback<>{this, [this] {
                                                      if (PhotoAlbumButtonCallBack) PhotoAlbumButtonCallBack();
                                                    }});
  // Both row callbacks are attached before Setup and Resize, so that rows made or filled by those
  // calls already reach them.
  gui.charaScrollView->onStartItem.Add(this, &SelCharaPhotoAllCtrl::OnStartChara);
  gui.charaScrollView->onUpdateItem.Add(this, &SelCharaPhotoAllCtrl::OnUpdateChara);
  gui.charaScrollView->Setup(kCharaPoolRows, 0);
  // A first size from the count of all characters, owned or not: 100 of them give 100 / 3 + 1 = 34
  // rows. OnDecideChara later sets the count for the list really shown.
  gui.charaScrollView->Resize(Count(DataManager::DmChara().CharaStaticDataList()) / PhotoAllRules::kCharaColumns + 1,
                              0);
}

// Builds the size buttons for photos and accessories. Each is given the row callbacks of its list
// and a reset callback that empties the matching cell records, so that cells of a former size are
// not found again when rows are rebuilt.
void SelCharaPhotoAllCtrl::SetupSizeChanges() {
  GUI& gui = *guiData;
  photoSizeChangeBtnGUI = std::make_unique<SizeChangeBtnGUI>(*gui.photoSizeChange);
  photoSizeChangeBtnGUI->Setup({
      .sizeIndex = PhotoListSizes::StartIndex(cloneUserOptionData.photoIconSizeAllView),
      .iconPhotoParamList = PhotoListSizes::Make(PhotoListSizes::kAllViewSizes, GetNode()),
      .refScrollView = gui.photoScrollView,
      .funcResult = {this,
                     [this](const SizeChangeBtnGUI::ResultParam& result) { SendPhotoIconSize(result.sizeIndex); }},
      .onStartItem = {this, &SelCharaPhotoAllCtrl::OnStartItemPhotoSelect},
      .onUpdateItem = {this, &SelCharaPhotoAllCtrl::OnUpdateItemPhotoSelect},
      .resetCallback = {this, [this] { photoCells_.clear(); }},
      .dispIconPhotoCountCallback = {this, [this] { return Count(dispPhotoPackList); }},
  });
  // The accessory size is kept in the game status flags, not in the user options that hold the
  // photo size, so the two lists change size independently.
  const int accessorySize = DataManager::DmGameStatus()
                                .MakeUserFlagData()
                                .GetIconSizeData(SortFilterDefine::IconPlace::AccessoryAll)
                                .SizeIndex;
  accessorySizeChangeBtnGUI = std::make_unique<SizeChangeBtnGUI>(*gui.accessorySizeChange);
  // A stored index that names no size falls back to 0, the first entry, whereas the photo list
  // falls back to the last one through StartIndex.
  accessorySizeChangeBtnGUI->Setup({
      .sizeIndex = PhotoListSizes::IsSize(accessorySize) ? accessorySize : 0,
      .iconPhotoParamList = PhotoListSizes::MakeAccessoryAll(GetNode()),
      .refScrollView = gui.accessoryScrollView,
      .funcResult = {this,
                     [](const SizeChangeBtnGUI::ResultParam& result) {
                       DataManager::DmGameStatus().RequestActionUpdateIconsideIndex(
                           SortFilterDefine::IconPlace::AccessoryAll, result.sizeIndex);
                     }},
      .onStartItem = {this, &SelCharaPhotoAllCtrl::OnStartItemAccessorySelect},
      .onUpdateItem = {this, &SelCharaPhotoAllCtrl::OnUpdateItemAccessorySelect},
      .resetCallback = {this, [this] { accessoryCells_.clear(); }},
      .dispIconPhotoCountCallback = {this, [this] { return Count(dispAccessoryList); }},
  });
}

void SelCharaPhotoAllCtrl::SendPhotoIconSize(int sizeIndex) {
  PhotoListSizes::Keep(cloneUserOptionData, &UserOptionData::photoIconSizeAllView, sizeIndex);
}

// Runs on each visit, after Init. The order matters: the accessory bar must exist before
// ReloadAccessoryList uses it, and the lists must be loaded before ChangeMode shows and registers
// them.
void SelCharaPhotoAllCtrl::Setup() {
  // The bar loads the saved accessory sort, which the sort data holds once the game has started.
  if (!accessoryBar_) {
    // Built on the first visit only; later visits reuse the same bar.
    accessoryBar_ =
        std::make_unique<SortFilterBtnsAllCtrl>(RegisterType::ACCESSORY_ALL, *guiData->accessoryFilterBtns,
                                                Callback<>{this, &SelCharaPhotoAllCtrl::OnChangedAccessorySortFilter});
  }
  SetupPhotoList();
  haveCharaPackList = ValuesOf(DataManager::DmChara().GetUserCharaMap());
  // Both displayed lists start as the whole owned list, so they are usable until the sort window
  // answers; OnDecideChara then replaces them.
  dispCharaPackList_ = haveCharaPackList;
  originalDispCharaPackList_ = haveCharaPackList;
  ReloadAccessoryList();
  if (const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData)
    cloneUserOptionData = stored->Clone();
  // Worked out from haveCharaPackList, so it has to follow the reload of that list above.
  notHaveCharaStaticDataList = CharaUtil::CreateNotHaveCharaStaticDataList(haveCharaPackList);
  const GUI& gui = *guiData;
  // The heading is needed only when there are characters the player does not own.
  gui.Txt_CharaSelect->SetActive(!notHaveCharaStaticDataList.empty());
  CharaUtil::SetupRectTransformOutScreenRange(*gui.Txt_CharaSelect, kHeadingParkX, kHeadingParkY);
  // No button was pressed here, so true asks ChangeMode to set the character button's toggle
  // itself.
  ChangeMode(Mode::ModeChara, true);
  gui.animation->ExPlayAnimation(ExCguiStatus::START);
}

// The callback is handed to the END animation instead of being called here, so the caller's return
// waits for it; an empty callback is skipped.
void SelCharaPhotoAllCtrl::OnClickMenuReturn(Callback<> callback) {
  guiData->animation->ExPlayAnimation(ExCguiStatus::END, {this, [callback] {
                                                            if (callback) callback();
                                                          }});
}

void SelCharaPhotoAllCtrl::SetupPhotoList() { dispPhotoPackList = ValuesOf(DataManager::DmPhoto().GetUserPhotoMap()); }

void SelCharaPhotoAllCtrl::ReloadAccessoryList() { dispAccessoryList = accessoryBar_->GetSortFilteredAccessoryList(); }

// Shows one tab and hides the other two. The buttons of the other tabs go to index 0 in either
// case; the chosen button is set to 1 only when sw is true, and a click passes false, which leaves
// that button's index alone.
void SelCharaPhotoAllCtrl::ChangeMode(Mode mode, bool sw) {
  const GUI& gui = *guiData;
  const std::array<std::pair<Mode, Ref<CguiToggleButtonCtrl>>, 3> buttons{
      {{Mode::ModeChara, gui.Btn_Chara}, {Mode::ModePhoto, gui.Btn_Photo}, {Mode::ModeAccessory, gui.Btn_Accessory}}};
  for (const auto& [each, button] : buttons) {
    if (each != mode)
      button->SetToggleIndex(0);
    else if (sw)
      button->SetToggleIndex(1);
  }
  gui.charaAll->SetActive(mode == Mode::ModeChara);
  gui.photoAll->SetActive(mode == Mode::ModePhoto);
  gui.accessoryAll->SetActive(mode == Mode::ModeAccessory);
  // Characters and photos share one set of sort buttons, registered anew for the tab shown;
  // accessories have their own set.
  gui.charaPhotoFilterBtns->SetActive(mode != Mode::ModeAccessory);
  gui.photoSizeChange->SetActive(mode == Mode::ModePhoto);
  gui.accessoryFilterBtns->SetActive(mode == Mode::ModeAccessory);
  SortWindowCtrl& sortWindow = CanvasManager::HdlOpenWindowSortFilter();
  const SortFilterBtnGUI& bar = gui.sortFilterBtnGUI;
  switch (mode) {
    case Mode::ModeChara:
      // The base list is all owned characters, not the list shown, so that characters hidden by
      // one filter can come back under the next.
      sortWindow.Register(
          {.registerType = RegisterType::CHARA_ALL,
           .filterButton = bar.Btn_FilterOnOff,
           .sortButton = bar.Btn_Sort,
           .sortUdButton = bar.Btn_SortUpDown,
           .funcGetTargetBaseList = {this, [this] { return SortTarget{.charaList = haveCharaPackList}; }},
           .funcDisideTarget = {this, &SelCharaPhotoAllCtrl::OnDecideChara}},
          true);
      break;
    case Mode::ModePhoto:
      gui.photoNumOwn->SetParams(AmountText(Count(DataManager::DmPhoto().GetUserPhotoMap())) + "/" +
                                 AmountText(DataManager::DmPhoto().PhotoStockLimit()));
      // Reset before registering, so that the Resize in OnDecidePhoto comes after it and uses the
      // current size.
      photoSizeChangeBtnGUI->ResetScrollView();
      // The base list is read from the photo data at each request, so photos gained or lost since
      // Setup are taken into account; the character tab uses the list loaded by Setup.
      sortWindow.Register(
          {.registerType = RegisterType::PHOTO_ALL,
           .filterButton = bar.Btn_FilterOnOff,
           .sortButton = bar.Btn_Sort,
           .sortUdButton = bar.Btn_SortUpDown,
           .funcGetTargetBaseList =
               {this, [] { return SortTarget{.photoList = ValuesOf(DataManager::DmPhoto().GetUserPhotoMap())}; }},
           .funcDisideTarget = {this, &SelCharaPhotoAllCtrl::OnDecidePhoto}},
          true);
      break;
    case Mode::ModeAccessory:
      // Nothing is registered here, because accessoryBar_ reports its changes through
      // OnChangedAccessorySortFilter; the list already loaded only needs its rows sized.
      gui.accessoryNumOwn->SetParams(AmountText(Count(DataManager::DmChAccessory().GetUserAccessoryList())) + "/" +
                                     AmountText(DataManager::DmChAccessory().AccessoryStockLimit()));
      ResizeScrollView();
      break;
  }
  // OnClickToggle compares against this to ignore a press on the tab already open.
  currentMode = mode;
}

// Takes the sorted characters and lays out the grid. With 7 of them, PaddedOwnedCount gives (7 +
// 2) / 3 * 3 = 9, so two invalid entries are added. With 10 not owned the total is 19, and as 10 %
// 3 is not 0, CharaRows gives 19 / 3 + 2 = 8, one row more than the 3 + 4 that the cells fill.
void SelCharaPhotoAllCtrl::OnDecideChara(const SortTarget& sorted) {
  // The list without padding is kept apart, because the detail and dress-up windows are given it
  // and must not come upon filler entries.
  originalDispCharaPackList_ = OrEmpty(sorted.charaList);
  dispCharaPackList_ = originalDispCharaPackList_;
  while (Count(dispCharaPackList_) < PhotoAllRules::PaddedOwnedCount(Count(originalDispCharaPackList_))) {
    dispCharaPackList_.push_back(CharaPackData::MakeInvalid());
  }
  sortType = sorted.sortType;
  // Compared with all owned characters, not the filtered ones; otherwise an owned character hidden
  // by the filter would be listed as not owned.
  notHaveCharaStaticDataList = CharaUtil::CreateNotHaveCharaStaticDataList(haveCharaPackList);
  CharaUtil::SortCharaStaticData(notHaveCharaStaticDataList, RegisterType::CHARA_ALL);
  // Padding is added only when there is at least one character, so the total is 0 just when both
  // lists are empty.
  const int total = Count(dispCharaPackList_) + Count(notHaveCharaStaticDataList);
  guiData->charaTxtNone->SetActive(total < 1);
  guiData->charaScrollView->Resize(
      PhotoAllRules::CharaRows(Count(dispCharaPackList_), Count(notHaveCharaStaticDataList)), 0);
}

void SelCharaPhotoAllCtrl::OnDecidePhoto(const SortTarget& sorted) {
  dispPhotoPackList = OrEmpty(sorted.photoList);
  sortType = sorted.sortType;
  const int count = Count(dispPhotoPackList);
  guiData->photoTxtNone->SetActive(count < 1);
  // The number of rows depends on how many icons the chosen size puts in a row, so it is taken
  // from the size button and not from a constant.
  guiData->photoScrollView->Resize(SizeChangeBtnGUI::RowCount(count, photoSizeChangeBtnGUI->CurrentSize().num), 0);
}

// Tells two empty cases apart. With no accessories owned only Txt_None_Noitem shows; with 12 owned
// and none passing the filter only Txt_None_Nofilter does.
void SelCharaPhotoAllCtrl::ResizeScrollView() {
  const GUI& gui = *guiData;
  accessorySizeChangeBtnGUI->ResetScrollView();
  const bool noItem = DataManager::DmChAccessory().GetUserAccessoryList().empty();
  gui.Txt_None_Noitem->SetActive(noItem);
  const int count = Count(dispAccessoryList);
  gui.Txt_None_Nofilter->SetActive(!noItem && count < 1);
  gui.accessoryScrollView->Resize(SizeChangeBtnGUI::RowCount(count, accessorySizeChangeBtnGUI->CurrentSize().num), 0);
}

void SelCharaPhotoAllCtrl::OnChangedAccessorySortFilter() {
  // The list must be reloaded first, since ResizeScrollView counts its entries.
  ReloadAccessoryList();
  ResizeScrollView();
}

// Returns true only when the press changed the tab; a press on the open tab, or a button that is
// none of the three, gives false and changes nothing.
bool SelCharaPhotoAllCtrl::OnClickToggle(CguiToggleButtonCtrl& button, int /*toggleIndex*/) {
  const GUI& gui = *guiData;
  const std::array<std::pair<Mode, const CguiToggleButtonCtrl*>, 3> buttons{
      {{Mode::ModeChara, gui.Btn_Chara.Get()},
       {Mode::ModePhoto, gui.Btn_Photo.Get()},
       {Mode::ModeAccessory, gui.Btn_Accessory.Get()}}};
  for (const auto& [mode, each] : buttons) {
    if (each != &button) continue;
    if (mode == currentMode) return false;
    ChangeMode(mode, false);
    return true;
  }
  return false;
}

void SelCharaPhotoAllCtrl::OnStartChara(int /*index*/, Node& row) {
  charaRows_.Start(row, kCharaCell, PhotoAllRules::kCharaColumns, {this, &SelCharaPhotoAllCtrl::OnClickCharaButton});
}

// Passes the padded list, whose length is a multiple of three, so the characters not owned begin
// at the first cell of a row.
void SelCharaPhotoAllCtrl::OnUpdateChara(int index, Node& row) {
  CharaUtil::OnUpdateChara(index, row, charaRows_, dispCharaPackList_, notHaveCharaStaticDataList, sortType,
                           guiData->Txt_CharaSelect, false);
}

void SelCharaPhotoAllCtrl::OnClickCharaButton(const Shared<CharaPackData>& chara) {
  // The filler entries that complete the last owned row are invalid, and a click on one does
  // nothing.
  if (!chara->IsInvalid()) OpenCharaDetail(chara);
}

// Also called by PhotoAllScreen to open the window again on return. The callback redraws the
// character rows, so they show what was changed in the window.
void SelCharaPhotoAllCtrl::OpenCharaDetail(const Shared<CharaPackData>& chara) {
  CanvasManager::HdlCharaWindowCtrl().Open(
      chara, MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_DETAIL, originalDispCharaPackList_),
      {this, [this] { guiData->charaScrollView->Refresh(); }});
}

void SelCharaPhotoAllCtrl::OnStartItemPhotoSelect(int /*index*/, Node& row) {
  // The click listener is added as a cell is built and not in the update, which runs repeatedly
  // for the same cells and would add it again each time.
  photo_icon_rows::BuildRow(row, photoSizeChangeBtnGUI->CurrentSize(), photoCells_,
                            {this, [this](IconPhotoSet& cell) {
                               cell.iconPhotoCtrl->AddOnClickListener({this, &SelCharaPhotoAllCtrl::OnTouchPhotoIcon});
                             }});
}

void SelCharaPhotoAllCtrl::OnUpdateItemPhotoSelect(int index, Node& row) {
  const int perRow = photoSizeChangeBtnGUI->CurrentSize().num;
  for (int k = 0; k < perRow; ++k) {
    const IconPhotoSet* cell = photo_icon_rows::CellIn(photoCells_, row, k);
    if (!cell) continue;
    // Turns row and column into a list position: with 8 icons in a row, column 3 of row 2 is 2 * 8
    // + 3 = 19. Positions past the end of the list give hidden cells.
    const int at = index * perRow + k;
    const bool shown = HasIndex(dispPhotoPackList, at);
    cell->baseObj->SetActive(shown);
    // Hidden cells are set up too, with a null photo, so that a reused cell does not keep the
    // photo it showed before.
    cell->iconPhotoCtrl->Setup(
        {.ppd = shown ? dispPhotoPackList.at(at) : nullptr, .sortType = sortType, .isEnableLongPress = false});
    // Returns the list as it stands when asked, so a later sort or filter is seen without setting
    // the icon again.
    cell->iconPhotoCtrl->onReturnPhotoPackDataList = {this, [this] { return dispPhotoPackList; }};
  }
}

void SelCharaPhotoAllCtrl::OnTouchPhotoIcon(IconPhotoCtrl& icon) {
  SoundManager::Play(std::string(kClickCue));
  // Icons set up without a photo end here, after the click sound has played.
  if (!icon.photoPackData || icon.photoPackData->IsInvalid()) return;
  // A photo whose lock or picture changed is placed anew.
  CanvasManager::HdlPhotoWindowCtrl().Open(
      {{.ppd = icon.photoPackData,
        .dispPhotoPacks = dispPhotoPackList,
        .cb = {this, [] { CanvasManager::HdlOpenWindowSortFilter().SolutionList(RegisterType::PHOTO_ALL); }},
        .ipc = icon}});
}

void SelCharaPhotoAllCtrl::OnStartItemAccessorySelect(int /*index*/, Node& row) {
  const SizeChangeBtnGUI::IconPhotoParam& size = accessorySizeChangeBtnGUI->CurrentSize();
  Node& grid = *RowView(row).grid;
  for (int k = 0; k < size.num; ++k) {
    Node& cell = CanvasManager::RefResource().Icon_AccessorySet->Instantiate(grid);
    cell.SetName(std::to_string(k));
    const IconAccessorySet set(cell);
    set.iconBase->SetLocalScale(size.scale);
    set.iconAccessoryCtrl->AddOnClickListener({this, &SelCharaPhotoAllCtrl::OnTouchAccessoryIcon});
    // All rows share one flat list of cells, so each record names its row; the update finds its
    // cell by row and position, which relies on cells being added in column order.
    accessoryCells_.push_back({.cell = cell, .icon = set.iconAccessoryCtrl, .row = row});
  }
}

// Fills a row in the same way as the photo list, but takes the sort type from the accessory bar,
// as sortType belongs to the other two tabs.
void SelCharaPhotoAllCtrl::OnUpdateItemAccessorySelect(int index, Node& row) {
  const int perRow = accessorySizeChangeBtnGUI->CurrentSize().num;
  for (int k = 0; k < perRow; ++k) {
    const AccessoryCell* found = photo_icon_rows::NthOfRow(accessoryCells_, row, k);
    if (!found) continue;
    const Ref<Node>& cell = found->cell;
    IconAccessoryCtrl& icon = *found->icon;
    const int at = index * perRow + k;
    const bool shown = HasIndex(dispAccessoryList, at);
    cell->SetActive(shown);
    icon.Setup({.acce = shown ? dispAccessoryList.at(at) : nullptr,
                .sortType = accessoryBar_->SortType(),
                .isEnableLongPress = false});
    // The position may lie past the end of the list here, and the at call below needs a valid one.
    if (!shown) continue;
    // A CharaId of 0 means that nobody wears the accessory. DispIconCharaMini is still called,
    // with false and null, so that a reused cell drops the wearer it showed before.
    const int wearer = dispAccessoryList.at(at)->CharaId;
    const Shared<CharaStaticData> chara = wearer != 0 ? DataManager::DmChara().GetCharaStaticData(wearer) : nullptr;
    icon.DispIconCharaMini(static_cast<bool>(chara), chara);
  }
}

void SelCharaPhotoAllCtrl::OnTouchAccessoryIcon(IconAccessoryCtrl& icon) {
  SoundManager::Play(std::string(kClickCue));
  if (!icon.accessory) return;
  // Closing the window only redraws the rows from the same list; the photo tab's callback asks the
  // sort window to work out its list again.
  Upcall<AccessoryDetailWindow>::Get().Open(
      {.acce = icon.accessory,
       .acceList = dispAccessoryList,
       .windowCloseEndCb = {this, [this] { guiData->accessoryScrollView->Refresh(); }}});
}
