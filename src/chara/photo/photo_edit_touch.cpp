// A touch on a pocket or a list photo: the two-touch protocol that places, swaps and removes photos.
#include "chara/photo/photo_edit_gui.h"
#include "chara/photo/photo_edit_marks.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_pack_data.h"
#include "engine/base/collections.h"
#include "ui/widgets/cgui_touch_trigger.h"

// The icon and the area around it share one callback. It captures the node and not the cell:
// OnTouchPhotoIcon looks the cell up again through CellOf, so no pointer into the vector of cells
// outlives a growth of that vector.
void SelPhotoEditCtrl::ListenToCell(FrameType type, const IconPhotoSet& cell) {
  const Ref<Node> node = cell.baseObj;
  const Callback<> touched{this, [this, type, node] { OnTouchPhotoIcon(type, node); }};
  cell.iconPhotoCtrl->AddOnClickListener({this, [touched](IconPhotoCtrl&) { touched(); }});
  cell.iconBase->GetOrAdd<CguiTouchTrigger>().AddListener(touched);
}

SelPhotoEditCtrl::IconPhotoSet* SelPhotoEditCtrl::CellOf(FrameType type, const Ref<Node>& cell) {
  if (!guiData_ || !cell) return nullptr;
  if (type == FrameType::RESERVE) {
    return FindWhere(guiData_->reservePhotoIcon, [&](const IconPhotoSet& each) { return each.baseObj == cell; });
  }
  for (GUI::PhotoEdit& pocket : guiData_->mainIconPhotoCtrl) {
    if (pocket.iconPhotoSet.baseObj == cell) return &pocket.iconPhotoSet;
  }
  return nullptr;
}

// Goes by the pack object that an icon shows at this moment, not by a data id or the host's list.
// That tells empty pockets apart, but the answer holds only until the icons are redrawn.
int SelPhotoEditCtrl::PocketShowing(const Shared<PhotoPackData>& photo) const {
  if (!guiData_ || !photo) return kNoPocket;
  for (int j = 0; j < Count(guiData_->mainIconPhotoCtrl); ++j) {
    if (guiData_->mainIconPhotoCtrl.at(j).iconPhotoSet.iconPhotoCtrl->photoPackData == photo) return j;
  }
  return kNoPocket;
}

SelPhotoEditCtrl::IconPhotoSet* SelPhotoEditCtrl::SearchIconPhoto(const std::optional<SelectPhotoData>& selection) {
  if (!guiData_ || !selection) return nullptr;
  if (selection->type == FrameType::RESERVE) {
    return FindWhere(guiData_->reservePhotoIcon, [&](const IconPhotoSet& each) {
      // A cell that is switched off does not count, even if its icon still holds the photo.
      return each.baseObj->IsActive() && each.iconPhotoCtrl->photoPackData == selection->photo;
    });
  }
  const int pocket = PocketShowing(selection->photo);
  return pocket == kNoPocket ? nullptr : &guiData_->mainIconPhotoCtrl.at(pocket).iconPhotoSet;
}

const SelPhotoEditCtrl::IconPhotoSet* SelPhotoEditCtrl::SearchIconPhoto(FrameType type, std::int64_t dataId) const {
  if (!guiData_ || dataId == 0) return nullptr;
  const auto shows = [dataId](const IconPhotoSet& cell) {
    const Shared<PhotoPackData>& photo = cell.iconPhotoCtrl->photoPackData;
    return photo && photo->dataId() == dataId;
  };
  if (type == FrameType::RESERVE) return FindWhere(guiData_->reservePhotoIcon, shows);
  for (const GUI::PhotoEdit& pocket : guiData_->mainIconPhotoCtrl) {
    if (shows(pocket.iconPhotoSet)) return &pocket.iconPhotoSet;
  }
  return nullptr;
}

// The argument's type picks the overload: an std::int64_t is looked up as a data id and an int as
// a card id, so passing a data id as an int would search the wrong key. Several photos may share a
// card id; the first match is returned.
const SelPhotoEditCtrl::IconPhotoSet* SelPhotoEditCtrl::SearchIconPhoto(FrameType type, int photoId) const {
  if (!guiData_ || photoId == 0) return nullptr;
  const auto shows = [photoId](const IconPhotoSet& cell) {
    const Shared<PhotoPackData>& photo = cell.iconPhotoCtrl->photoPackData;
    return photo && photo->staticData && photo->staticData->GetId() == photoId;
  };
  if (type == FrameType::RESERVE) return FindWhere(guiData_->reservePhotoIcon, shows);
  for (const GUI::PhotoEdit& pocket : guiData_->mainIconPhotoCtrl) {
    if (shows(pocket.iconPhotoSet)) return &pocket.iconPhotoSet;
  }
  return nullptr;
}

// Handles a touch from the list or a pocket, and also the one that ChangePhotoInfo makes for a
// pocket index. The marks come first, then the selection, and the effect list last, because it
// shows what SelectPhotoIcon has left selected.
void SelPhotoEditCtrl::OnTouchPhotoIcon(FrameType type, const Ref<Node>& node) {
  IconPhotoSet* cell = CellOf(type, node);
  if (!cell) return;
  SoundManager::Play("prd_se_click");
  // Held as its own reference, because a redraw during the selection may give the cell another
  // photo.
  const Shared<PhotoPackData> touched = cell->iconPhotoCtrl->photoPackData;
  if (!touched) return;
  if (type == FrameType::RESERVE && touched->staticData) ApplyPocketMarks(*touched);
  const SelectPhotoData next{.type = type, .photo = touched, .textDisable = cell->iconPhotoCtrl->CheckTextDisable()};
  SelectPhotoIcon(next, selectPhotoData_);

  // In these two deck categories the effect list stays empty whatever is selected.
  const bool showsEffects = setupParam_.deckCategory != UserDeckData::Category::PVP &&
                            setupParam_.deckCategory != UserDeckData::Category::TRAINING;
  InfoPhotoItemEffectCtrl& effects = *guiData_->photoDeck.infoPhotoItemEffectCtrl;
  if (showsEffects && selectPhotoData_ && !selectPhotoData_->photo->IsInvalid()) {
    effects.Setup({.photoPackDatas = {selectPhotoData_->photo}});
  } else {
    effects.Setup({});
  }
  touchRect_ = true;
}

// Hands the touch and the earlier selection to the pocket rules, then carries out their answer on
// the icons. OnTouchPhotoIcon passes selectPhotoData_ itself as `oldSelectPhoto`, so everything
// needed from the old selection must be read before that member is written below.
void SelPhotoEditCtrl::SelectPhotoIcon(const SelectPhotoData& newSelectPhoto,
                                       const std::optional<SelectPhotoData>& oldSelectPhoto) {
  // Both cells are looked up before anything is redrawn, since the search goes by the photo an
  // icon shows and a swap changes that.
  IconPhotoSet* newCell = SearchIconPhoto(newSelectPhoto);
  IconPhotoSet* oldCell = SearchIconPhoto(oldSelectPhoto);
  const auto toRules = [this](const SelectPhotoData& selection) {
    return PhotoPocketRules::PhotoSelection{
        .type = selection.type,
        .pocket = selection.type == FrameType::DECK ? PocketShowing(selection.photo) : kNoPocket,
        .photo = PhotoEditMarks::ToPocketPhoto(*selection.photo),
        .textDisable = selection.textDisable};
  };
  const PhotoPocketRules::PhotoSelection next = toRules(newSelectPhoto);
  const std::optional<PhotoPocketRules::PhotoSelection> old =
      oldSelectPhoto ? std::optional(toRules(*oldSelectPhoto)) : std::nullopt;

  // Without the host's pocket list nothing can be placed: touches only choose and drop.
  std::vector<std::int64_t> none;
  std::vector<std::int64_t>* list = PocketList();
  // True for a pocket that has no entry in the host's list: with 3 entries, pocket 2 is inside and
  // pocket 3 outside. A photo of the list is not outside.
  const auto outside = [list](const PhotoPocketRules::PhotoSelection& selection) {
    return selection.type == FrameType::DECK && (!list || selection.pocket < 0 || selection.pocket >= Count(*list));
  };
  PhotoPocketRules::PhotoTouch touch;
  // A first touch has no partner, so it goes to the rules even from such a pocket; the second
  // touch of a pair is stopped here.
  if (old && (outside(next) || outside(*old))) {
    touch = {.redraw = next.type == FrameType::DECK || old->type == FrameType::DECK};
  } else {
    touch = PhotoPocketRules::SelectPhotoIcon(next, old, list ? *list : none, [this](std::int64_t dataId) {
      setupParam_.cbResignEquipPhotoByDataId(dataId);
    });
  }

  std::vector<Ref<CguiAECtrl>> changes;
  // Set but not cleared here, so an earlier unsaved change survives a touch that alters nothing.
  if (touch.changed) isChangeClone = true;
  if (touch.animate) {
    for (IconPhotoSet* cell : {newCell, oldCell}) {
      if (cell) changes.push_back(cell->iconPhotoCtrl->aeEffChange());
    }
  }
  if (touch.selection) {
    // The old frame goes off before the new one comes on. If both are the same cell, the other
    // order would leave it without a frame.
    if (oldCell) oldCell->DispCurrent(false);
    if (newCell) newCell->DispCurrent(true);
    selectPhotoData_ = newSelectPhoto;
  } else {
    if (newCell) newCell->DispCurrent(false);
    if (oldCell) oldCell->DispCurrent(false);
    selectPhotoData_.reset();
  }
  if (touch.redraw) ChangePhotoInfo(kNoPocket);

  // The animations collected above start after the redraw, so they play over the icons' new
  // photos. The flag may still be set from an earlier touch, but `changes` is filled only when
  // this touch animates.
  if (isChangeClone) {
    for (const Ref<CguiAECtrl>& change : changes) {
      if (!change) continue;
      change->GetNode().SetActive(true);
      change->PlayAnimation(CguiAECtrl::AmimeType::START);
    }
  }
  RefreshList(true);
  if (!selectPhotoData_) {
    for (const GUI::PhotoEdit& pocket : guiData_->mainIconPhotoCtrl) pocket.DispActive(false);
  }
  SetPhotoInfo(selectPhotoData_ ? selectPhotoData_->photo : nullptr, touch.pocketIndex);
  // Comes last, because ApplyPocketMarks has marked the pockets for a photo that is no longer
  // selected, and those marks must go.
  if (newSelectPhoto.type == FrameType::RESERVE && !selectPhotoData_) TouchUpPocketsAfterList();
}
