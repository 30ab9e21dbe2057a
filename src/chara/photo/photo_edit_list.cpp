// The list of owned photos: its four icon sizes, its registration with the shared sort window, and its rows.
#include <array>
#include <string>

#include "chara/photo/photo_edit_gui.h"
#include "chara/photo/photo_edit_marks.h"
#include "chara/photo/photo_icon_rows.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/photo/data_manager_photo.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/collections.h"
#include "engine/templates/resources.h"
#include "ui/lists/size_change_btn_gui.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

namespace {

using SortType = SortFilterDefine::SortType;
using RegisterType = SortFilterDefine::RegisterType;

// The list's sizes, from the smallest: the row template, icons in a row, and the scales of the icon, of the selection
// frame and of the count.
struct ListSize {
  const char* rowTemplate;
  int num;
  Vec3 scale;
  Vec3 scaleCurrent;
  Vec3 scaleCount;
};

// The player's options store an index into this array, so inserting or reordering entries changes
// what a saved size means.
constexpr std::array<ListSize, 4> kListSizes{{
    {"SelCmn/GUI/Prefab/CharaDeck_Icon_Photo_List_S", 7, {0.52F, 0.52F, 1}, {0.85F, 0.85F, 1}, {0.85F, 0.85F, 1}},
    {"SelCmn/GUI/Prefab/CharaDeck_Icon_Photo_List_M", 6, {0.6F, 0.6F, 1}, {1, 1, 1}, {1, 1, 1}},
    {"SelCmn/GUI/Prefab/CharaDeck_Icon_Photo_List_L", 5, {0.7F, 0.7F, 1}, {1, 1, 1}, {1, 1, 1}},
    {"SelCmn/GUI/Prefab/CharaDeck_Icon_Photo_List_XL", 4, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
}};

}  // namespace

// Gives a reference, so the same choice of field serves reading and writing, on the panel's copy
// as well as on a fresh clone. The assistant screen keeps its size apart from the other types.
int& SelPhotoEditCtrl::IconSizeOption(UserOptionData& options) const {
  return type_ == Type::Asistant ? options.photoIconSizeAsistant : options.photoIconSizePartyEdit;
}

// Needs SetupSizeChange to have run, as the size button holds the current size.
int SelPhotoEditCtrl::IconsPerRow() const { return sizeChangeBtnGUI->CurrentSize().num; }

void SelPhotoEditCtrl::SetupSizeChange() {
  std::vector<SizeChangeBtnGUI::IconPhotoParam> sizes;
  for (const ListSize& size : kListSizes) {
    // One hidden instance per size serves as the pattern for the list's rows.
    Node& row = Resources::Instantiate(size.rowTemplate, GetNode());
    row.SetActive(false);
    sizes.push_back({.scale = size.scale,
                     .scaleCurrent = size.scaleCurrent,
                     .scaleCount = size.scaleCount,
                     .num = size.num,
                     .row = row});
  }
  const int stored = IconSizeOption(cloneUserOptionData_);
  sizeChangeBtnGUI = std::make_unique<SizeChangeBtnGUI>(guiData_->photoDeck.Btn_SizeChange->GetNode());
  // A stored index outside the table falls back to the last size: 7 becomes 3, four icons in a
  // row. The reset callback drops the cell records, because they refer to rows that are being
  // replaced.
  sizeChangeBtnGUI->Setup({
      .sizeIndex = HasIndex(kListSizes, stored) ? stored : Count(kListSizes) - 1,
      .iconPhotoParamList = std::move(sizes),
      .refScrollView = guiData_->photoDeck.ScrollView,
      .funcResult = {this, &SelPhotoEditCtrl::OnSizeChanged},
      .onStartItem = {this, &SelPhotoEditCtrl::OnStartItemPhoto},
      .onUpdateItem = {this, &SelPhotoEditCtrl::OnUpdateItemPhoto},
      .resetCallback = {this, [this] { guiData_->reservePhotoIcon.clear(); }},
      .dispIconPhotoCountCallback = {this, [this] { return Count(dispPhotoPackList_); }},
  });
}

// Kept in the player's options.
void SelPhotoEditCtrl::OnSizeChanged(const SizeChangeBtnGUI::ResultParam& result) {
  // The panel's own copy takes the size first, so it holds even when the method returns early
  // below.
  IconSizeOption(cloneUserOptionData_) = result.sizeIndex;
  // Options that have not arrived are not overwritten with defaults.
  const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData;
  if (!stored) return;
  // Cloned from the stored options and not from the panel's copy, so that other options changed in
  // the meantime are not sent back with old values.
  UserOptionData options = stored->Clone();
  IconSizeOption(options) = result.sizeIndex;
  DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
}

void SelPhotoEditCtrl::ResetScrollView() {
  if (sizeChangeBtnGUI) sizeChangeBtnGUI->ResetScrollView();
}

RegisterType SelPhotoEditCtrl::SortRegisterType() const {
  switch (setupParam_.deckCategory) {
    case UserDeckData::Category::PVP:
      return RegisterType::PHOTO_DECK_PVP;
    case UserDeckData::Category::TRAINING:
      return RegisterType::PHOTO_DECK_TRAINING;
    default:
      return RegisterType::PHOTO_DECK;
  }
}

// Connects the list to the sort window in both directions: SortTargetList supplies the photos, and
// OnDecideSort takes the sorted and filtered result.
void SelPhotoEditCtrl::RegisterSort() {
  const GUI::PhotoDeckView& deck = guiData_->photoDeck;
  CanvasManager::HdlOpenWindowSortFilter().Register({.registerType = SortRegisterType(),
                                                     .filterButton = deck.Btn_FilterOnOff,
                                                     .sortButton = deck.Btn_Sort,
                                                     .sortUdButton = deck.Btn_SortUpDown,
                                                     .funcGetTargetBaseList = {this, &SelPhotoEditCtrl::SortTargetList},
                                                     .funcDisideTarget = {this, &SelPhotoEditCtrl::OnDecideSort}},
                                                    true);
}

SortTarget SelPhotoEditCtrl::SortTargetList() {
  // Fetched anew for each sort, since the loop below ranks photos by it. Without the callback the
  // ids from before stay in use.
  if (setupParam_.cbGetAllEquipPhoto) deckPhotoDataId_ = setupParam_.cbGetAllEquipPhoto();
  SortTarget target{.photoList = havePhotoPackList_};
  // A chosen list photo stays in view whatever the filter.
  if (selectPhotoData_ && selectPhotoData_->type == FrameType::RESERVE) {
    target.disableFilterPhotoList.push_back(selectPhotoData_->photo);
  }
  // Bond photos of the current party's characters. Without a party callback this stays empty, and
  // every photo flagged as a bond photo goes to the lower list.
  std::vector<int> partyBondPhotos;
  for (const int charaId : setupParam_.CurrentUserPartyId ? setupParam_.CurrentUserPartyId() : std::vector<int>{}) {
    const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(charaId);
    if (chara && chara->staticData) partyBondPhotos.push_back(chara->staticData->baseData.kizunaPhotoId);
  }
  for (const Shared<PhotoPackData>& photo : havePhotoPackList_) {
    const PhotoStaticBase& base = photo->staticData->baseData;
    // Tested before the deck, so a photo lands in one list at most: a bond photo whose character
    // is not in the party goes to the lower list even if it is equipped.
    if (base.isForbiddenEquip() || (base.kizunaPhotoFlg && !Contains(partyBondPhotos, base.id))) {
      target.lowerDisableSortPhotoList.push_back(photo);
    } else if (Contains(deckPhotoDataId_, photo->dataId())) {
      target.upperDisableSortPhotoList.push_back(photo);
    }
  }
  return target;
}

void SelPhotoEditCtrl::OnDecideSort(const SortTarget& sorted) {
  dispPhotoPackList_ = sorted.photoList.value_or(SortTarget::PhotoList{});
  sortType_ = sorted.sortType;
  if (sorted.includePhotoBonus && setupParam_.PlayQuestOneId > 0) {
    // Read once, so that all photos are judged at the same moment.
    const DateTime now = TimeManager::Now();
    std::erase_if(dispPhotoPackList_, [&](const Shared<PhotoPackData>& photo) {
      return !DataManager::DmPhoto().IsEnablePhotoBonusByTime(photo->staticData->GetId(), now,
                                                              setupParam_.PlayQuestOneId);
    });
  }
  // Inserted after the bonus filter, which would otherwise test this entry too. It makes the
  // remove button index 0 of the list, even when no photo is left.
  dispPhotoPackList_.insert(dispPhotoPackList_.begin(), removeButttonPhotoData_);
  // The sorted list is kept even without widgets; only the display is skipped.
  if (!guiData_) return;
  const int entries = Count(dispPhotoPackList_);
  // The remove button is one of the entries, so the notice appears when it stands alone.
  guiData_->photoDeck.Txt_None->SetActive(entries - 1 < 1);
  // The division rounds down and one row is added: 14 entries at 6 per row give 2 + 1 = 3 rows. At
  // 12 entries the count is 3 as well, and OnUpdateItemPhoto hides the cells of the last one.
  guiData_->photoDeck.ScrollView->Resize(entries / IconsPerRow() + 1, 0);
}

void SelPhotoEditCtrl::RefreshList(bool marksOnly) {
  if (!guiData_) return;
  // Passed through a member because the scroll view calls OnUpdateItemPhoto itself. It is cleared
  // after the refresh, so rows filled later by scrolling get their full set-up.
  marksOnly_ = marksOnly;
  guiData_->photoDeck.ScrollView->Refresh();
  marksOnly_ = false;
}

void SelPhotoEditCtrl::OnStartItemPhoto(int /*row*/, Node& rowObject) {
  // The callback is run for a new cell, so listeners are attached when the row is made and not
  // each time it is filled.
  photo_icon_rows::BuildRow(rowObject, sizeChangeBtnGUI->CurrentSize(), guiData_->reservePhotoIcon,
                            {this, [this](IconPhotoSet& cell) {
                               ListenToCell(FrameType::RESERVE, cell);
                               cell.iconPhotoCtrl->AddOnUpdateLockListener({this, &SelPhotoEditCtrl::OnUpdateLock});
                               cell.iconPhotoCtrl->AddOnUpdateStatus({this, [this](IconPhotoCtrl&) { RefreshList(); }});
                             }});
}

// The detail window changed a list photo's lock: its pocket shows the same.
void SelPhotoEditCtrl::OnUpdateLock(IconPhotoCtrl& icon) {
  for (const GUI::PhotoEdit& pocket : guiData_->mainIconPhotoCtrl) {
    IconPhotoCtrl& shown = *pocket.iconPhotoSet.iconPhotoCtrl;
    // Compares the packs by identity, not by id. An empty pocket shows a pack of its own and so
    // does not match a list photo.
    if (shown.photoPackData == icon.photoPackData) shown.DispLockIcon(icon.photoPackData->dynamicData.lockFlag);
  }
}

void SelPhotoEditCtrl::OnUpdateItemPhoto(int row, Node& rowObject) {
  // The pockets, the drop rule and the selection are the same for the whole row, so they are
  // worked out once before the loop.
  const PocketState pockets = CurrentPockets();
  const bool hideDrops = DataManagerDeck::CheckDisableDropIcon(setupParam_.deckCategory, setupParam_.pvpSeasonId);
  const std::optional<PhotoPocketRules::PocketPhoto> selected =
      selectPhotoData_ ? std::optional(PhotoEditMarks::ToPocketPhoto(*selectPhotoData_->photo)) : std::nullopt;
  for (int k = 0; k < IconsPerRow(); ++k) {
    IconPhotoSet* cell = photo_icon_rows::CellIn(guiData_->reservePhotoIcon, rowObject, k);
    if (!cell) continue;
    // The list is laid out row by row: at 6 per row, cell 1 of row 2 shows entry 1 + 2 * 6 = 13.
    const int index = k + row * IconsPerRow();
    if (index >= Count(dispPhotoPackList_)) {
      cell->baseObj->SetActive(false);
      continue;
    }
    // Rows are reused, so a cell hidden past the end of the list has to be shown again.
    cell->baseObj->SetActive(true);
    const Shared<PhotoPackData>& photo = dispPhotoPackList_.at(index);
    IconPhotoCtrl& icon = *cell->iconPhotoCtrl;
    // A touch changes no photo, so a cell that shows the same one keeps its picture and takes new marks only.
    if (!marksOnly_ || icon.photoPackData != photo) {
      SetupIconPhoto(icon, photo, sortType_, !setupParam_.isTutorial);
      if (hideDrops) icon.DispDrop(false, 0);
      // Returns the list as it is when asked, so a later sort is taken into account.
      icon.onReturnPhotoPackDataList = {this, [this] { return dispPhotoPackList_; }};
      // Comes after the normal set-up, whose picture it replaces with the remove button's look.
      if (photo == removeButttonPhotoData_) {
        icon.SetupNoEquipIcon(nullptr);
        icon.DispRemove(true);
      }
    }
    // Only a selection made in the list is framed here; when a pocket is selected, no list cell
    // gets the frame.
    cell->DispCurrent(selectPhotoData_ && selectPhotoData_->type == FrameType::RESERVE &&
                      selectPhotoData_->photo == photo);
    // The id of the character who has the photo equipped, with 0 for nobody. An invalid pack is
    // not looked up. cbIsEquipPhoto must be set before rows with valid photos are filled.
    const int holder = photo->IsInvalid() ? 0 : setupParam_.cbIsEquipPhoto(photo->dataId());
    const Shared<CharaPackData> holderChara = holder != 0 ? DataManager::DmChara().GetUserCharaData(holder) : nullptr;
    icon.DispIconCharaMini(holder != 0, holderChara ? holderChara->staticData : nullptr);
    // Clears the marks of the last fill first, because a reused cell would otherwise stay greyed
    // out after its reason is gone.
    icon.DispImgDisable(false);
    icon.DispTextDisable(false);
    const std::string reason = PhotoPocketRules::ListMarkReason(PhotoEditMarks::ToPocketPhoto(*photo), selected,
                                                                pockets.photos, pockets.owner);
    if (!reason.empty()) PhotoEditMarks::DispDisabled(icon, reason);
    // Has to come last: it reads whether the disabled text is showing, which the step above may
    // just have turned on.
    icon.DispParty(holder != 0, !icon.CheckTextDisable());
  }
}
