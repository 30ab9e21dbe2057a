/*
 * Crosses the game's static photo map with the user's album records and shows the result as a
 * sortable grid. Init builds the view and the size button, Setup sends the album request, and
 * SetupAlbumData, run after the answer, fills the entries and the status map and registers them
 * with the sort window. The sorted list comes back through OnDecideSort, and the grid rows and the
 * photo window's pages are both made from that list. Marks and taps look up the status by photo id
 * in the shared map, so the map has to describe the same entries the grid shows.
 */
#include "chara/photo_album/sel_photo_album_ctrl.h"

#include <array>
#include <string>

#include "chara/photo/photo_icon_rows.h"
#include "chara/photo_list/photo_list_sizes.h"
#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "ui/lists/size_change_btn_gui.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

REGISTER_COMPONENT(SelPhotoAlbumCtrl);

namespace {

using Status = PhotoAlbumRules::Status;
using Owner = PhotoDynamicData::PhotoOwnerType;
using RegisterType = SortFilterDefine::RegisterType;

constexpr std::string_view kScreen = "ScenePhotoAlbum/GUI/Prefab/GUI_PhotoAlbum";
constexpr std::string_view kClickCue = "prd_se_click";
// Every album entry is a display pack: none has a unique id of its own.
constexpr std::int64_t kAlbumDataId = -1;

// A display pack of the card at a rank and its last level there.
Shared<PhotoPackData> AlbumEntry(int photoId, Owner owner, bool topRank) {
  auto entry = MakeShared<PhotoPackData>(PhotoDynamicData{.OwnerType = owner,
                                                          .dataId = kAlbumDataId,
                                                          .levelRank = topRank ? PhotoStaticBase::MAX_LEVEL_RANK : 0,
                                                          .photoId = photoId});
  // Set in a second step, because the pack itself works out its limit level and needs its photo id
  // and rank in place for that.
  entry->dynamicData.level = entry->limitLevel();
  return entry;
}

}  // namespace

SelPhotoAlbumCtrl::SelPhotoAlbumCtrl() = default;
SelPhotoAlbumCtrl::~SelPhotoAlbumCtrl() = default;

void SelPhotoAlbumCtrl::Init() {
  Node& root = Resources::Instantiate(kScreen, GetNode());
  GUI& gui = guiData.emplace(root);
  // The screen works on its own copy of the options, and the size button's result is kept in that
  // copy. With nothing stored, the default-constructed options give the starting size.
  if (const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData)
    cloneUserOptionData = stored->Clone();
  // Without an entry for the album the sort type keeps its initial LEVEL.
  if (const auto found = SortFilterDefine::DefaultSortTypeMap.find(RegisterType::PHOTO_ALBUM);
      found != SortFilterDefine::DefaultSortTypeMap.end()) {
    sortType = found->second;
  }
  sizeChangeBtnGUI = std::make_unique<SizeChangeBtnGUI>(*gui.Btn_SizeChange);
  // The callbacks tie the button to the current list: the photo count is read when asked for, so a
  // size change after a new sort counts the new list, and a reset drops the cells of the old rows
  // before OnStartItemPhotoSelect collects new ones.
  sizeChangeBtnGUI->Setup({
      .sizeIndex = PhotoListSizes::StartIndex(cloneUserOptionData.photoIconSizePhotoAlbum),
      .iconPhotoParamList = PhotoListSizes::Make(PhotoListSizes::kAllViewSizes, GetNode()),
      .refScrollView = gui.ScrollView,
      .funcResult = {this,
                     [this](const SizeChangeBtnGUI::ResultParam& result) {
                       PhotoListSizes::Keep(cloneUserOptionData, &UserOptionData::photoIconSizePhotoAlbum,
                                            result.sizeIndex);
                     }},
      .onStartItem = {this, &SelPhotoAlbumCtrl::OnStartItemPhotoSelect},
      .onUpdateItem = {this, &SelPhotoAlbumCtrl::OnUpdateItemPhotoSelect},
      .resetCallback = {this, [this] { cells_.clear(); }},
      .dispIconPhotoCountCallback = {this, [this] { return Count(dispPhotoPackList); }},
  });
}

// Runs at each entry into the scene, unlike Init. The option copy is taken again, so it follows
// what has been stored since the last visit. The entries are not touched here, as they depend on
// the answer to the request.
void SelPhotoAlbumCtrl::Setup() {
  DataManager::DmPhoto().RequestActionPhotoAlbum();
  if (const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData)
    cloneUserOptionData = stored->Clone();
  guiData->Btn_SizeChange->SetActive(true);
  sizeChangeBtnGUI->ResetScrollView();
  guiData->SelCmn_AllInOut->ExPlayAnimation(ExCguiStatus::START);
}

int SelPhotoAlbumCtrl::IconsPerRow() const { return sizeChangeBtnGUI->CurrentSize().num; }

// SetupAlbumData files each photo id under a single status, so the order of the search does not
// matter. Invalid comes back for a photo the album does not list, and for every photo before the
// first SetupAlbumData.
PhotoAlbumRules::Status SelPhotoAlbumCtrl::StatusOf(int photoId) const {
  for (const auto& [status, ids] : photoAlbumRegistStatusMap) {
    if (ids.contains(photoId)) return status;
  }
  return Status::Invalid;
}

void SelPhotoAlbumCtrl::SetupAlbumData() {
  const DataManagerPhoto& photos = DataManager::DmPhoto();
  const DateTime now = TimeManager::Now();
  // Both are emptied together. Otherwise a second visit would list photos twice, and a photo that
  // has since moved from Registered to GrowthMax would stand under both statuses.
  entries_.clear();
  photoAlbumRegistStatusMap.clear();
  for (const auto& [photoId, card] : photos.GetPhotoStaticMap()) {
    // Each photo searches the record list from its start, so the cost grows with photos times
    // records. The null result is kept, as it means unregistered both for the listing test and for
    // the status.
    const PhotoAlbumRules::AlbumData* record = PhotoAlbumRules::FindRecord(photos.AlbumDataList, photoId);
    if (!PhotoAlbumRules::IsListed(card->baseData.StartDateTime, now, record != nullptr)) continue;
    const Status status = PhotoAlbumRules::StatusOf(record);
    photoAlbumRegistStatusMap[status].insert(photoId);
    // Grid entries stay at rank 0 whatever their status. The top rank is applied only to the packs
    // OnTouchPhotoIcon makes for the window. The owner type Undefined carries the unregistered
    // state along with the pack.
    entries_.push_back(AlbumEntry(photoId, status == Status::Unregistered ? Owner::Undefined : Owner::User, false));
  }
  const SelCharaPhotoAllCtrl::SortFilterBtnGUI& bar = guiData->sortFilterBtnGUI;
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType::PHOTO_ALBUM,
       .filterButton = bar.Btn_FilterOnOff,
       .sortButton = bar.Btn_Sort,
       .sortUdButton = bar.Btn_SortUpDown,
       .funcGetTargetBaseList = {this,
                                 [this] {
                                   return SortTarget{.photoList = entries_,
                                                     .photoAlbumRegistrationStatusMap = photoAlbumRegistStatusMap};
                                 }},
       .funcDisideTarget = {this, &SelPhotoAlbumCtrl::OnDecideSort}},
      true);
}

void SelPhotoAlbumCtrl::OnDecideSort(const SortTarget& sorted) {
  // The list and the sort type are stored before the scroll is resized, because the row updates
  // read both. An empty list shows the none text and leaves no rows to fill.
  dispPhotoPackList = OrEmpty(sorted.photoList);
  sortType = sorted.sortType;
  const int count = Count(dispPhotoPackList);
  guiData->Txt_None->SetActive(count < 1);
  guiData->ScrollView->Resize(SizeChangeBtnGUI::RowCount(count, IconsPerRow()), 0);
}

void SelPhotoAlbumCtrl::OnStartItemPhotoSelect(int /*index*/, Node& row) {
  // The listener is added once, when the cell is built. It receives the icon and reads the photo
  // the icon holds at that moment, so scrolling a row to other photos needs no new listener.
  photo_icon_rows::BuildRow(row, sizeChangeBtnGUI->CurrentSize(), cells_,
                            {this, [this](IconPhotoSet& cell) {
                               cell.iconPhotoCtrl->AddOnClickListener({this, &SelPhotoAlbumCtrl::OnTouchPhotoIcon});
                             }});
}

void SelPhotoAlbumCtrl::OnUpdateItemPhotoSelect(int index, Node& row) {
  for (int k = 0; k < IconsPerRow(); ++k) {
    const IconPhotoSet* cell = photo_icon_rows::CellIn(cells_, row, k);
    if (!cell) continue;
    // Rows are filled left to right: row 2 at five icons per row starts at entry 10, and k = 3
    // there is entry 13. With 13 photos in the list that index is past the end, so the cell is set
    // up without a pack and hidden.
    const int at = index * IconsPerRow() + k;
    const bool shown = HasIndex(dispPhotoPackList, at);
    cell->baseObj->SetActive(shown);
    IconPhotoCtrl& icon = *cell->iconPhotoCtrl;
    icon.Setup({.ppd = shown ? dispPhotoPackList.at(at) : nullptr, .sortType = sortType, .isEnableLongPress = false});
    if (!shown) continue;
    const PhotoPackData& photo = *dispPhotoPackList.at(at);
    icon.DispDrop(false, 0);
    icon.DispTextParam(false);
    const Status status = StatusOf(photo.dynamicData.photoId);
    // Registered photos get no mark. Unregistered ones are dimmed, with the lock added for the
    // category whose tap explains how to obtain the photo. BreakthroughLimitMax shows one mark and
    // GrowthMax shows that one and the level mark.
    if (status == Status::Unregistered) {
      icon.DispImgDisable(true);
      if (photo.staticData->baseData.albumCategory == PhotoDef::AlbumCategory::OverOnceHave) icon.DispLockNotOwn(true);
    } else if (PhotoAlbumRules::ShowsAtTopRank(status)) {
      icon.DispUpto(true);
      if (status == Status::GrowthMax) icon.DispUptoLv(true);
      if (photo.staticData->baseData.imageChangeFlg) icon.DispPhotoChange(true);
    }
  }
}

void SelPhotoAlbumCtrl::OnTouchPhotoIcon(IconPhotoCtrl& icon) {
  SoundManager::Play(std::string(kClickCue));
  // An icon without a pack still plays the click cue but opens nothing.
  if (!icon.photoPackData || !icon.photoPackData->staticData) return;
  const PhotoStaticBase& card = icon.photoPackData->staticData->baseData;
  const int tapped = icon.photoPackData->dynamicData.photoId;
  // Hidden photos have no page in the window, so they are answered here with the text on how to
  // obtain them.
  if (PhotoAlbumRules::IsHidden(card.albumCategory, StatusOf(tapped))) {
    CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
    window.Setup("獲得方式", card.InfoGetText, CguiOpenWindowCtrl::PresetType::CLOSE, true);
    window.Open();
    return;
  }
  // The window pages through new packs; the tapped one is found by its photo, since no entry has an id of its own.
  PhotoList pages;
  Shared<PhotoPackData> shown;
  // Pages follow the sorted order of the grid and leave out hidden photos, so paging cannot reach
  // one. Fully ranked photos get a pack at the top rank, and the owner type is passed on
  // unchanged. The pack handed over as shown must be the very one in pages, not the grid's entry.
  for (const Shared<PhotoPackData>& entry : dispPhotoPackList) {
    const int photoId = entry->dynamicData.photoId;
    const Status status = StatusOf(photoId);
    if (PhotoAlbumRules::IsHidden(entry->staticData->baseData.albumCategory, status)) continue;
    pages.push_back(AlbumEntry(photoId, entry->dynamicData.OwnerType, PhotoAlbumRules::ShowsAtTopRank(status)));
    if (photoId == tapped) shown = pages.back();
  }
  // Stays null when the tapped photo is no longer in the displayed list.
  if (!shown) return;
  CanvasManager::HdlPhotoWindowCtrl().Open({{.ppd = shown, .dispPhotoPacks = pages}, true});
}
