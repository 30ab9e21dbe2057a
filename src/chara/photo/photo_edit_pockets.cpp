// The pockets of the current character and the information box of the chosen photo and pocket.
#include <fmt/format.h>

#include "chara/photo/photo_edit_gui.h"
#include "chara/photo/photo_edit_marks.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/detail_param_setting.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/photo/data_manager_photo.h"
#include "data/photo/photo_util.h"
#include "engine/base/collections.h"
#include "engine/ui/rich_text.h"
#include "ui/text/amount_text.h"

namespace {

using SortType = SortFilterDefine::SortType;

// Shown when the host gives no callback for the party name.
constexpr const char* kNoPartyName = "請記得設置隊伍名字";

}  // namespace

// A missing callback and a null result both end in the empty character, so callers dereference the
// result without a test.
Shared<CharaPackData> SelPhotoEditCtrl::CurrentChara() const {
  Shared<CharaPackData> chara = setupParam_.cbGetCharaPackData ? setupParam_.cbGetCharaPackData() : nullptr;
  return chara ? chara : emptyChara_;
}

std::vector<std::int64_t>* SelPhotoEditCtrl::PocketList() const { return setupParam_.cbGetEquipPhoto(); }

// Reads the host's list into a snapshot. `packs` and `photos` grow together, so index j in either
// is pocket j. A later change to the list shows only in a new call, which is why each redraw or
// marking takes its own snapshot.
SelPhotoEditCtrl::PocketState SelPhotoEditCtrl::CurrentPockets() const {
  PocketState state{.chara = CurrentChara()};
  state.owner = PhotoEditMarks::ToOwner(*state.chara);
  const std::vector<std::int64_t>* list = PocketList();
  // A list longer than the panel's pockets is cut and a shorter one gives fewer entries: with four
  // pockets, 6 ids give 4 entries, 3 ids give 3, and no list gives none.
  const int pockets = list ? std::min(Count(*list), Count(emptyPocketPhotos_)) : 0;
  for (int j = 0; j < pockets; ++j) {
    const std::int64_t dataId = list->at(j);
    Shared<PhotoPackData> owned = dataId != 0 ? DataManager::DmPhoto().GetUserPhotoData(dataId) : nullptr;
    // An id of 0, or one for which the player's data has no photo, shows the empty pack of this
    // very pocket. PocketShowing compares pack objects, so one empty pack shared by all pockets
    // would make every empty pocket look like the first.
    state.packs.push_back(owned ? owned : emptyPocketPhotos_.at(j));
    state.photos.push_back(PhotoEditMarks::ToPocketPhoto(*state.packs.back()));
  }
  return state;
}

void SelPhotoEditCtrl::SetupIconPhoto(IconPhotoCtrl& icon, const Shared<PhotoPackData>& ppd, SortType sortType,
                                      bool touchable) const {
  icon.Setup({.ppd = ppd,
              .sortType = sortType,
              .isEnableRaycast = touchable,
              .dispMax = false,
              .playQuestOneId = setupParam_.PlayQuestOneId,
              .isHelper = setupParam_.isHelper});
  if (DataManagerDeck::CheckDisableDropIcon(setupParam_.deckCategory, setupParam_.pvpSeasonId)) icon.DispDrop(false, 0);
}

// Draws each pocket from a fresh snapshot in a fixed order: the icon itself, the lock or plus
// frame, the level, the marks of a closed pocket, and then the bond photo rule, which may override
// the marks before it.
void SelPhotoEditCtrl::ChangePhotoInfo(int selPhoto) {
  if (!guiData_) return;
  const PocketState pockets = CurrentPockets();
  const GUI::PhotoDeckView& deck = guiData_->photoDeck;
  // A party name is the player's text, never markup.
  deck.Txt_Party->SetText(setupParam_.cbSetPartyName ? ui::EscapeMarkup(setupParam_.cbSetPartyName())
                                                     : std::string(kNoPartyName));

  // Stays null in the tutorial, so the character icon is set up there without detail settings.
  Shared<DetailParamSetting> detail;
  if (!setupParam_.isTutorial) {
    detail = MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY);
    detail->pvpSeasonId = setupParam_.pvpSeasonId;
    detail->selectEventId = setupParam_.EventId;
    detail->selectQuestOneId = setupParam_.PlayQuestOneId;
    detail->deckCategory = setupParam_.deckCategory;
  }
  guiData_->mainIconCharaCtrl->Setup(pockets.chara, SortType::LEVEL, false, detail, setupParam_.EventId, -1,
                                     setupParam_.PlayQuestOneId);

  // Empty pockets are left out, so an index into this list is not a pocket number: photos in
  // pockets 0 and 2 stand here at 0 and 1.
  std::vector<Shared<PhotoPackData>> charaPhotos;
  for (const Shared<PhotoPackData>& pack : pockets.packs) {
    if (!pack->IsInvalid()) charaPhotos.push_back(pack);
  }
  // A named object and not a temporary, because `pocketParams` may refer to it for the rest of the
  // method.
  const std::vector<CharaDynamicData::PPParam> noPockets;
  const auto& pocketParams = pockets.chara->dynamicData ? pockets.chara->dynamicData->PhotoPocket() : noPockets;
  for (int j = 0; j < Count(guiData_->mainIconPhotoCtrl); ++j) {
    const GUI::PhotoEdit& pocket = guiData_->mainIconPhotoCtrl.at(j);
    // A pocket beyond the host's list falls back to its empty pack. There is one such pack for
    // each of the kPocketCount pockets, so the view must not hold more pocket icons than that.
    const Shared<PhotoPackData>& photo = j < Count(pockets.packs) ? pockets.packs.at(j) : emptyPocketPhotos_.at(j);
    IconPhotoCtrl& icon = *pocket.iconPhotoSet.iconPhotoCtrl;
    SetupIconPhoto(icon, photo, SortType::LEVEL, !setupParam_.isTutorial);
    // The lambda holds its own copy of the list, so the icon hands out the photos as they were at
    // this redraw until the next one replaces it.
    icon.onReturnPhotoPackDataList = {this, [charaPhotos] { return charaPhotos; }};
    const bool open = pockets.owner.IsOpen(j);
    pocket.BaseBlank_Lock->SetActive(!open);
    pocket.BaseBlank_Plus->SetActive(open);
    // A closed pocket counts as step 0 whatever its data says, which hides the level number.
    const int step = open && j < Count(pocketParams) ? pocketParams.at(j).Step : 0;
    pocket.Num_Lv->GetNode().SetActive(step > 0);
    pocket.Num_Lv->SetText(fmt::format("{}", step));
    // An open pocket loses its old marks, and a closed one that still holds a photo is darkened
    // and marked as not yet released. A closed and empty pocket gets neither here.
    if (open) {
      icon.DispImgDisable(false);
      icon.DispTextDisable(false);
    } else if (!photo->IsInvalid()) {
      icon.DispImgDisable(true);
      icon.DispMarkNotYetReleased(true);
    }
    const PhotoPocketRules::PocketPhoto shown = PhotoEditMarks::ToPocketPhoto(*photo);
    // Comes after the open and closed cases because it can darken an open pocket too. The
    // character's own bond photo is darkened in a closed pocket alone; another character's is
    // darkened in both and also gets the texts.
    if (shown.isBond) {
      const bool others = pockets.owner.IsOthersBond(shown);
      icon.DispImgDisable(others || !open);
      if (others) PhotoEditMarks::DispDisabled(icon, PhotoUtil::FriendsText, PhotoUtil::NoFormationText);
    }
    pocket.DispActive(false);
    // Where the image ended up enabled, no disabled text may remain over it.
    if (!icon.CheckImgDisable()) icon.DispTextDisable(false);
  }
  // SelectPhotoIcon redraws with kNoPocket, which is -1 and fails this test. Without that, a
  // redraw caused by a touch would start another touch.
  if (selPhoto >= 0 && selPhoto < Count(pockets.packs)) {
    OnTouchPhotoIcon(FrameType::DECK, guiData_->mainIconPhotoCtrl.at(selPhoto).iconPhotoSet.baseObj);
  }
}

// Marks every pocket for the photo just touched in the list. The panel must be built: guiData_ is
// not tested here, and OnTouchPhotoIcon calls this only after it has found a cell.
void SelPhotoEditCtrl::ApplyPocketMarks(const PhotoPackData& touched) {
  const PocketState pockets = CurrentPockets();
  const std::vector<PhotoPocketRules::PocketMark> marks =
      PhotoPocketRules::PocketMarks(PhotoEditMarks::ToPocketPhoto(touched), pockets.photos, pockets.owner);
  for (int i = 0; i < Count(marks); ++i) {
    const PhotoPocketRules::PocketMark& mark = marks.at(i);
    const GUI::PhotoEdit& pocket = guiData_->mainIconPhotoCtrl.at(i);
    IconPhotoCtrl& icon = *pocket.iconPhotoSet.iconPhotoCtrl;
    // The marks of the photo touched before are cleared first, so that a pocket refused for that
    // one does not stay dark for this one.
    pocket.DispActive(false);
    icon.DispImgDisable(false);
    icon.DispTextDisable(false);
    pocket.BaseBlank_Lock->SetActive(mark.locked);
    pocket.BaseBlank_Plus->SetActive(!mark.locked);
    if (mark.emptyFrame) {
      icon.ForceActive();
      icon.SetupNoEquipIcon(nullptr);
    }
    icon.DispImgDisable(mark.disabledImage);
    icon.DispMarkNotYetReleased(mark.notYetReleased);
    if (!mark.reason.empty()) {
      PhotoEditMarks::DispDisabled(icon, mark.reason, mark.noFormation ? PhotoUtil::NoFormationText : nullptr);
      // DispDisabled has just switched the overlay on, so the mark's own choice is set again. A
      // mark with a reason but no disabled image thus shows its texts on a bright icon.
      icon.DispImgDisable(mark.disabledImage);
    }
    if (mark.active) pocket.StartAnim();
  }
}

// After a list photo's touch ended the selection, only another character's bond photo keeps a mark.
void SelPhotoEditCtrl::TouchUpPocketsAfterList() {
  const PocketState pockets = CurrentPockets();
  for (int i = 0; i < Count(pockets.photos); ++i) {
    const PhotoPocketRules::PocketPhoto& photo = pockets.photos.at(i);
    IconPhotoCtrl& icon = *guiData_->mainIconPhotoCtrl.at(i).iconPhotoSet.iconPhotoCtrl;
    const bool others = pockets.owner.IsOthersBond(photo);
    if (!photo.IsReal()) {
      icon.DispImgDisable(false);
      icon.DispTextDisable(false);
    } else if (!pockets.owner.real) {
      // For the empty character nothing can be judged as another's bond photo, so a photo keeps
      // the marks it has.
      continue;
    } else if (pockets.owner.IsOpen(i)) {
      icon.DispImgDisable(others);
      icon.DispTextDisable(others, std::string(PhotoUtil::FriendsText), std::string(PhotoUtil::NoFormationText));
    } else {
      // The image is left alone in a closed pocket, so its dark overlay stays while the text is
      // set or taken away.
      icon.DispTextDisable(others, std::string(PhotoUtil::FriendsText), std::string(PhotoUtil::NoFormationText));
    }
  }
}

// Fills the information box from two independent halves. A photo alone shows its values, a photo
// with a pocket also shows what the pocket adds, and a pocket alone shows its rates. With neither,
// the rows are hidden.
void SelPhotoEditCtrl::SetPhotoInfo(const Shared<PhotoPackData>& ppd, int selectIndex) {
  if (!guiData_) return;
  const GUI::PhotoDeckView& deck = guiData_->photoDeck;
  const Shared<CharaPackData> chara = CurrentChara();
  const bool hasPhoto = ppd && !ppd->IsInvalid() && ppd->staticData;
  const std::vector<CharaDynamicData::PPParam> noPockets;
  const auto& pocketParams = chara->dynamicData ? chara->dynamicData->PhotoPocket() : noPockets;
  // kNoPocket fails the first test. The upper bound is needed because a character may have data
  // for fewer pockets than the panel shows.
  const bool hasPocket = selectIndex >= 0 && !chara->IsInvalid() && selectIndex < Count(pocketParams);

  deck.Num_PhotoPocketLv->GetNode().SetActive(hasPocket);
  deck.Txt_SkillInfo->GetNode().SetActive(hasPhoto);
  PrjUtil::ParamPreset value;
  PrjUtil::ParamPreset gain;
  if (hasPhoto) value = PrjUtil::CalcParamByPhoto(*ppd);
  // Needs both the photo and the pocket; otherwise `gain` keeps its default and its row is hidden
  // below.
  if (hasPhoto && hasPocket) gain = pocketParams.at(selectIndex).DiffCalcPhotoParam(*ppd);

  for (int kind = 0; kind < Count(deck.parameters); ++kind) {
    const GUI::Parameter& row = deck.parameters.at(kind);
    // The rows must stand in the order HP, attack, defence, since a row is known by its index
    // alone.
    const int shown = kind == 0 ? value.hp : kind == 1 ? value.atk : value.def;
    const int added = kind == 0 ? gain.hp : kind == 1 ? gain.atk : gain.def;
    row.baseValue->GetNode().SetActive(hasPhoto);
    row.baseValue->SetText(AmountText(shown));
    // An addition of 0 is hidden, while one of 12 shows as "+" and the amount.
    row.addValue->GetNode().SetActive(hasPhoto && hasPocket && added != 0);
    row.addValue->SetText("+" + AmountText(added));
    row.addValue2->GetNode().SetActive(hasPocket && !hasPhoto);
    if (hasPocket) {
      const CharaDynamicData::PPParam& pocket = pocketParams.at(selectIndex);
      const std::string rate = kind == 0   ? pocket.HpRatio2String()
                               : kind == 1 ? pocket.AtkRatio2String()
                                           : pocket.DefRatio2String();
      row.addValue2->SetText("x" + rate);
    }
  }
  if (hasPocket) {
    const int step = pocketParams.at(selectIndex).Step;
    // Step 0 shows the text for a pocket not yet released, step 3 shows "Lv.3".
    deck.Num_PhotoPocketLv->SetText(step < 1 ? std::string(PhotoUtil::PhotoPocketNotReleasedText)
                                             : fmt::format("Lv.{}", step));
  }
  if (hasPhoto) {
    const Shared<CharaStaticAbility> ability = ppd->GetCurrentAbility();
    // A photo without a current ability clears the text, or that of the photo shown before would
    // remain.
    deck.Txt_SkillInfo->SetText(ability ? ability->abilityEffect : std::string());
  }
  // The chosen photo shows its level, whatever the list is sorted by.
  IconPhotoCtrl& info = *guiData_->infoIconPhotoCtrl;
  SetupIconPhoto(info, hasPhoto ? ppd : nullptr, SortType::LEVEL, !setupParam_.isTutorial);
}

// Ends the selection without touching the host's list. The frame has to be taken off before the
// reset, because the cell is found through the selection itself.
void SelPhotoEditCtrl::ResetCurrentIcon() {
  if (selectPhotoData_) {
    if (IconPhotoSet* cell = SearchIconPhoto(selectPhotoData_)) cell->DispCurrent(false);
    selectPhotoData_.reset();
    SetPhotoInfo(nullptr, kNoPocket);
  }
  // Outside the test above, so the effect list is emptied even when nothing was selected.
  if (guiData_) guiData_->photoDeck.infoPhotoItemEffectCtrl->Setup({});
}
