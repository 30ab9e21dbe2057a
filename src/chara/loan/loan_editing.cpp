/*
 * Runs the editing of the lent characters as a small state machine: currentHelperMode_ decides
 * what a touch, a tab or an OK button does. Edits go into cloneLoanPackList_, while
 * disideLoanPackList_ holds the last decided list, the one StartSend hands to the request and a
 * discard copies back. The slots are drawn from the working copy, so an edit changes that list
 * first and then refreshes the frames. SetupDeckTop has to run before tabs and touches can work,
 * since it fills both lists and leaves the INVALID mode. The photo editor is built on first use
 * and writes straight into the working copy through the callbacks given in SetupPhotoEdit.
 */
#include "chara/loan/loan_editing.h"

#include "chara/party/sel_chara_deck_ctrl.h"
#include "chara/photo/photo_edit_gui.h"
#include "chara/photo/sel_photo_edit_ctrl.h"
#include "core/scene/scene_manager.h"
#include "core/screen/safe_area_scaler.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/detail_param_setting.h"
#include "data/data_manager.h"
#include "data/deck/deck_totals.h"
#include "data/photo/data_manager_photo.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/waits.h"
#include "ui/flow/ask.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using HelperMode = LoanEditing::HelperMode;
using Window = CguiOpenWindowCtrl;
using RegisterType = SortFilterDefine::RegisterType;

constexpr const char* kClickSound = "prd_se_click";
constexpr const char* kCancelSound = "prd_se_cancel";
// Answers of the question in RequestUpdateLoanPack. Any value other than these two counts as the
// question having been closed.
constexpr int kSave = 1;
constexpr int kDiscard = 0;

// LoanRules takes the same-character test as an argument; this one asks the character data, so
// Place and CandidateMarks judge two ids by the same test.
LoanRules::SameChara Same() {
  return [](int a, int b) { return DataManager::DmChara().CheckSameChara(a, b); };
}

// Tolerates an unbound node, so callers can switch optional parts of an icon without testing each
// one.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Gives -1 for a character without static data, a value that matches no slot index.
int AttributeOf(const CharaPackData& chara) {
  return chara.staticData ? ToInt(chara.staticData->baseData.attribute) : -1;
}

// Null for an id of 0 or less, which is how an empty slot is stored, without asking the data
// manager. Callers have to handle null.
Shared<CharaPackData> Owned(int charaId) {
  return charaId > 0 ? DataManager::DmChara().GetUserCharaData(charaId) : nullptr;
}

}  // namespace

// The part comes back wired but not filled: its lists are empty and its mode is INVALID until
// SetupDeckTop is called.
std::unique_ptr<LoanEditor::Part> PartyPanelLoanEditor::Make(Host host, Node& root) {
  auto part = std::make_unique<LoanEditing>(std::move(host), root);
  part->InitByHelperDeck();
  return part;
}

LoanEditing::LoanEditing(LoanEditor::Host host, Node& root)
    : host_(std::move(host)),
      baseObj_(root),
      charaDeck_(*PanelView(root).DeckSelect, LoanRules::kSlots),
      removeButtonCharaData_(CharaPackData::MakeInvalid()) {
  // DrawSlot reads this list with at(slot), so it needs an entry for each slot before the first
  // draw.
  for (int slot = 0; slot < LoanRules::kSlots; ++slot) emptySlotCharaData_.push_back(CharaPackData::MakeInvalid());
}

void LoanEditing::InitByHelperDeck() {
  charaDeck_.Btn_Chara->AddOnClickListener({this, &LoanEditing::OnClickCharaButton});
  charaDeck_.Btn_Photo->AddOnClickListener({this, &LoanEditing::OnClickPhotoButton});
  charaDeck_.Btn_Accessory->AddOnClickListener({this, &LoanEditing::OnClickAccessoryButton});
  charaDeck_.Btn_Chara->SetToggleIndex(1);
  charaDeck_.Btn_PhotoRemove->AddOnClickListener({this, &LoanEditing::OnClickButtonHelper},
                                                 CguiButtonCtrl::SoundType::DISIDE);

  reserveGrid_.onCreate = {this, &LoanEditing::OnStartItemChara};
  reserveGrid_.spareRow = true;
  reserveGrid_.Attach(*charaDeck_.ScrollView, {this, &LoanEditing::OnUpdateItemChara});

  for (int slot = 0; slot < Count(charaDeck_.iconCharaPacks); ++slot) {
    // Not as a party slot: the empty base shows the slot's attribute.
    charaDeck_.iconCharaPacks[slot].iconChara->Setup(
        {.cbTouchCharaIcon = {this,
                              [this](FrameType, IconChara& icon, int selPhoto) {
                                OnTouchCharaIcon(FrameType::DECK, icon, selPhoto);
                                return true;
                              }},
         .cbClickIconPhotoKind = {this,
                                  [this] {
                                    SelectPhoto();
                                    return true;
                                  }},
         .isDeck = false,
         .index = slot});
  }
  charaDeck_.DeckSelect->ExPauseAnimation(ExCguiStatus::START);

  // The sort window gets its input from CandidateBase and hands its result to ShowSortedList.
  // RefreshReserveFrame depends on this registration when saved sort data exists.
  CanvasManager::HdlOpenWindowSortFilter().Register({.registerType = RegisterType::CHARA_HELPER_LOAN,
                                                     .sortButton = charaDeck_.Btn_Sort,
                                                     .sortUdButton = charaDeck_.Btn_SortUpDown,
                                                     .funcGetTargetBaseList = {this, &LoanEditing::CandidateBase},
                                                     .funcDisideTarget = {this, &LoanEditing::ShowSortedList}},
                                                    false);
  if (charaDeck_.Btn_FilterOnOff) charaDeck_.Btn_FilterOnOff->GetNode().SetActive(false);
}

void LoanEditing::SetShown(bool shown) const { baseObj_->SetActive(shown); }

// Starts a fresh editing session: lists, mode, tabs, icon parts and change flags are all reset, so
// edits left from an earlier session are dropped. If both flags are true, the photo tab wins.
void LoanEditing::SetupDeckTop(bool selectPhoto, bool selectAccessory) {
  // RefreshDeckFrame reads this list with at() for each slot icon, so it must be filled before the
  // refresh below.
  cloneLoanPackList_ = LoanRules::Normalized(DataManager::DmUserInfo().loanPackList);
  // A separate copy, because edits to the working list must not reach the decided one: a discard
  // restores the working list from here.
  disideLoanPackList_ = LoanRules::DeepCopy(cloneLoanPackList_);
  // Set before SelectPhoto or SelectAccessory below: their handlers do nothing if their own tab is
  // already the mode, and they choose the clip by the mode they come from.
  currentHelperMode_ = HelperMode::DECK_TOP;
  charaDeck_.baseObj->SetActive(true);
  charaDeck_.Btn_Chara->SetToggleIndex(1);
  charaDeck_.Btn_Photo->SetToggleIndex(0);
  charaDeck_.Btn_Accessory->SetToggleIndex(0);
  charaDeck_.DeckSelect->ExPauseAnimation(ExCguiStatus::START);
  for (const CharaDeckGUI::IconCharaPack& pack : charaDeck_.iconCharaPacks) {
    IconChara& icon = *pack.iconChara;
    // Jumps to the end of the closing clip, so the icons stand in their character-tab state
    // without playing it.
    if (icon.anime) icon.anime->ExPauseAnimationLastFrame(ExCguiStatus::END);
    Show(icon.PhotoIconView, false);
    Show(icon.PhotoIconKind, true);
    Show(icon.AccessoryIconView, false);
  }
  if (charaDeck_.Btn_EditOk) {
    charaDeck_.Btn_EditOk->AddOnClickListener({this, &LoanEditing::OnClickButtonHelper},
                                              CguiButtonCtrl::SoundType::DISIDE);
  }
  RefreshDeckFrame();
  ResetCurrentIcon();
  isChangeHelpers_ = false;
  if (selPhotoEditCtrl_) selPhotoEditCtrl_->isChangeClone = false;
  Node& holder = *charaDeck_.Btn_PhotoRemove->GetNode().Parent();
  // The holder starts hidden with END as its current clip, the resting state that
  // UpdatePhotoRemovePanel returns it to outside the photo tab.
  if (const Ref<ExAnimator> anim = holder.Get<ExAnimator>()) anim->ExPauseAnimationLastFrame(ExCguiStatus::END);
  holder.SetActive(false);
  if (selectPhoto) {
    SelectPhoto();
  } else if (selectAccessory) {
    SelectAccessory();
  }
}

// Changes come from two places: slot and remove-all edits set isChangeHelpers_, the photo editor
// keeps its own flag. The editor is null until it is first opened.
bool LoanEditing::IsChangeHelpers() const {
  return isChangeHelpers_ || (selPhotoEditCtrl_ && selPhotoEditCtrl_->isChangeClone);
}

// Tabs.

void LoanEditing::PlaySlotClips(const char* clip, Callback<void(int)> atEnd) {
  for (int slot = 0; slot < Count(charaDeck_.iconCharaPacks); ++slot) {
    IconChara& icon = *charaDeck_.iconCharaPacks[slot].iconChara;
    const Callback<> end = atEnd ? Callback<>{this, [atEnd, slot] { atEnd(slot); }} : Callback<>{};
    if (icon.anime) {
      icon.anime->ExPlayAnimation(clip, end);
    } else if (end) {
      end();
    }
  }
}

// The three tab handlers share one pattern: return false if the tab is already active, change the
// mode, show the incoming parts before the clip, hide the outgoing ones after it, and untoggle the
// other two tabs. This one has nothing to show beforehand, so all its switching happens at the end
// of the clip.
bool LoanEditing::OnClickCharaButton(CguiToggleButtonCtrl& /*toggle*/, int /*index*/) {
  if (currentHelperMode_ == HelperMode::DECK_TOP) return false;
  const HelperMode from = currentHelperMode_;
  currentHelperMode_ = HelperMode::DECK_TOP;
  // The clip depends on the tab being left: "END" from photos, otherwise "END2". The old mode is
  // kept in `from` because the mode has already been overwritten.
  PlaySlotClips(from == HelperMode::PHOTO_TOP ? "END" : "END2", {this, [this](int slot) {
                                                                   IconChara& icon =
                                                                       *charaDeck_.iconCharaPacks[slot].iconChara;
                                                                   Show(icon.PhotoIconView, false);
                                                                   Show(icon.PhotoIconKind, true);
                                                                   Show(icon.AccessoryIconView, false);
                                                                 }});
  charaDeck_.Btn_Photo->SetToggleIndex(0);
  charaDeck_.Btn_Accessory->SetToggleIndex(0);
  return true;
}

bool LoanEditing::OnClickPhotoButton(CguiToggleButtonCtrl& /*toggle*/, int /*index*/) {
  if (currentHelperMode_ == HelperMode::PHOTO_TOP) return false;
  const HelperMode from = currentHelperMode_;
  currentHelperMode_ = HelperMode::PHOTO_TOP;
  // Shown before the clip starts, so that the photos are visible while it plays; the accessory
  // view goes only when the clip has ended.
  for (const CharaDeckGUI::IconCharaPack& pack : charaDeck_.iconCharaPacks) {
    Show(pack.iconChara->PhotoIconView, true);
    Show(pack.iconChara->PhotoIconKind, true);
  }
  PlaySlotClips(
      from == HelperMode::DECK_TOP ? "START" : "END3",
      {this, [this](int slot) { Show(charaDeck_.iconCharaPacks[slot].iconChara->AccessoryIconView, false); }});
  charaDeck_.Btn_Chara->SetToggleIndex(0);
  charaDeck_.Btn_Accessory->SetToggleIndex(0);
  return true;
}

bool LoanEditing::OnClickAccessoryButton(CguiToggleButtonCtrl& /*toggle*/, int /*index*/) {
  if (currentHelperMode_ == HelperMode::ACCESSORY_TOP) return false;
  const HelperMode from = currentHelperMode_;
  currentHelperMode_ = HelperMode::ACCESSORY_TOP;
  for (const CharaDeckGUI::IconCharaPack& pack : charaDeck_.iconCharaPacks) {
    Show(pack.iconChara->AccessoryIconView, true);
  }
  PlaySlotClips(from == HelperMode::DECK_TOP ? "START2" : "START3", {this, [this](int slot) {
                                                                       IconChara& icon =
                                                                           *charaDeck_.iconCharaPacks[slot].iconChara;
                                                                       Show(icon.PhotoIconView, false);
                                                                       Show(icon.PhotoIconKind, false);
                                                                     }});
  charaDeck_.Btn_Chara->SetToggleIndex(0);
  charaDeck_.Btn_Photo->SetToggleIndex(0);
  return true;
}

// Does what a tap on the tab does, for callers in code. The tab's own toggle is set here, since
// the click handler only clears the other two, and only if the handler accepted the change.
void LoanEditing::SelectPhoto() {
  if (OnClickPhotoButton(*charaDeck_.Btn_Photo, 0)) charaDeck_.Btn_Photo->SetToggleIndex(1);
}

void LoanEditing::SelectAccessory() {
  if (OnClickAccessoryButton(*charaDeck_.Btn_Accessory, 0)) charaDeck_.Btn_Accessory->SetToggleIndex(1);
}

// Touches.

int LoanEditing::GetIconCharaIndex(const IconChara& icon) const {
  for (int slot = 0; slot < Count(charaDeck_.iconCharaPacks); ++slot) {
    if (charaDeck_.iconCharaPacks[slot].iconChara.get() == &icon) return slot;
  }
  return -1;
}

// Slot icons arrive here as DECK, candidates as RESERVE with a selPhoto of -1. What follows
// depends on the mode alone; in PHOTO_EDIT and INVALID a touch does nothing.
void LoanEditing::OnTouchCharaIcon(FrameType type, IconChara& icon, int selPhoto) {
  switch (currentHelperMode_) {
    case HelperMode::DECK_TOP:
      if (type != FrameType::DECK) return;
      charaDeck_.DeckSelect->ExPlayAnimation(ExCguiStatus::START);
      // The mode changes before the selection, so that the touches that follow, on slots or
      // candidates, are taken as part of the editing.
      currentHelperMode_ = HelperMode::DECK_EDIT;
      RefreshReserveFrame(GetIconCharaIndex(icon));
      SelectCharaIcon(type, icon);
      return;
    case HelperMode::DECK_EDIT:
      SelectCharaIcon(type, icon);
      return;
    case HelperMode::PHOTO_TOP:
      if (type != FrameType::DECK) return;
      SoundManager::Play(kClickSound);
      OpenPhotoEdit(GetIconCharaIndex(icon), selPhoto);
      return;
    case HelperMode::ACCESSORY_TOP:
      SoundManager::Play(kClickSound);
      // The accessory is the character's own: the window changes and sends it; the loan list does not hold it.
      if (const Shared<CharaPackData> chara = Owned(icon.CharaId())) {
        Upcall<AccessoryEquipWindow>::Get().Open(chara, {this, [this] {
                                                           ResetCurrentIcon();
                                                           RefreshDeckFrame();
                                                         }});
      }
      return;
    default:
      return;
  }
}

// A slot touch moves the selection; a candidate touch puts that character into the selected slot.
// Without a selected slot, a candidate touch only makes a sound.
void LoanEditing::SelectCharaIcon(FrameType type, IconChara& icon) {
  const int slot = GetIconCharaIndex(icon);
  if (type == FrameType::DECK) {
    // An empty selectedSlot_ differs from every number, so the first touch always enters here.
    // Touching the selected slot again keeps the list as it is.
    if (selectedSlot_ != slot) {
      if (selectedSlot_) Show(charaDeck_.iconCharaPacks[*selectedSlot_].iconChara->iconCharaSet.currentFrame, false);
      Show(icon.iconCharaSet.currentFrame, true);
      selectedSlot_ = slot;
      RefreshReserveFrame(slot);
    }
    SoundManager::Play(kClickSound);
    return;
  }
  if (!selectedSlot_) {
    SoundManager::Play(kClickSound);
    return;
  }
  const int target = *selectedSlot_;
  // The remove entry is recognised by pointer, not by id, and becomes id 0, which empties the
  // slot.
  const int candidateId = icon.Chara() == removeButtonCharaData_ ? 0 : icon.CharaId();
  // Place changes the working list or refuses. After a refusal nothing is marked as changed and no
  // frame is redrawn.
  if (!LoanRules::Place(cloneLoanPackList_, target, candidateId, Same())) {
    SoundManager::Play(kClickSound);
    return;
  }
  isChangeHelpers_ = true;
  RefreshReserveFrame(target);
  icon.iconCharaSet.PlayChange();
  charaDeck_.iconCharaPacks[target].iconChara->iconCharaSet.PlayChange();
  SoundManager::Play(candidateId == 0 ? kCancelSound : kClickSound);
}

// The candidates.

SortTarget LoanEditing::CandidateBase() const {
  std::vector<Shared<CharaPackData>> list;
  for (const Shared<CharaPackData>& chara : dispLoanCharaList_) {
    if (chara != removeButtonCharaData_) list.push_back(chara);
  }
  return {.charaList = std::move(list)};
}

// Collects the owned characters that the slot accepts, then lets the sort window order them if it
// has saved data for this list. Otherwise they are shown in map order. Either way ShowSortedList
// finishes the work, and it also redraws the slots.
void LoanEditing::RefreshReserveFrame(int slot) {
  dispLoanCharaList_.clear();
  // Holds the slot number; ShowSortedList uses it to decide on the remove entry, also when the
  // player sorts again later.
  currentLoanAttribute_ = slot;
  for (const auto& [id, chara] : DataManager::DmChara().GetUserCharaMap()) {
    if (LoanRules::SlotTakes(slot, AttributeOf(*chara))) dispLoanCharaList_.push_back(chara);
  }
  SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  if (sort.SaveData(RegisterType::CHARA_HELPER_LOAN)) {
    sort.SolutionList(RegisterType::CHARA_HELPER_LOAN);
  } else {
    ShowSortedList(CandidateBase());
  }
}

void LoanEditing::ShowSortedList(const SortTarget& sorted) {
  dispLoanCharaList_.clear();
  if (LoanRules::HasRemoveEntry(currentLoanAttribute_)) dispLoanCharaList_.push_back(removeButtonCharaData_);
  if (sorted.charaList) Append(dispLoanCharaList_, *sorted.charaList);
  sortTypeLoan_ = sorted.sortType;
  // The remove entry counts as a grid cell but not as a candidate. With ten characters and the
  // remove entry, ResizeScrollView gets 10 and the grid gets 11.
  const int candidates = Count(dispLoanCharaList_) - (LoanRules::HasRemoveEntry(currentLoanAttribute_) ? 1 : 0);
  charaDeck_.ResizeScrollView(candidates);
  reserveGrid_.Resize(Count(dispLoanCharaList_));
  reserveGrid_.Refresh();
  RefreshDeckFrame();
}

// Runs for each icon the grid creates. The icon is remembered so that RefreshDeckFrame can update
// its marks without refilling the grid.
void LoanEditing::OnStartItemChara(IconChara& icon) {
  icon.Setup({.cbTouchCharaIcon = {this,
                                   [this](FrameType, IconChara& touched, int) {
                                     OnTouchCharaIcon(FrameType::RESERVE, touched, -1);
                                     return true;
                                   }},
              .isDeck = false});
  reserveCharaIcon_.push_back(&icon);
}

// With no slot selected there is nothing to compare with, and the remove entry never carries
// marks, so both give empty marks.
LoanRules::Marks LoanEditing::MarksOf(const IconChara& candidate) const {
  if (!selectedSlot_ || candidate.Chara() == removeButtonCharaData_) return {};
  return LoanRules::CandidateMarks(cloneLoanPackList_, *selectedSlot_, candidate.CharaId(), Same());
}

// Fills one grid cell. Cells are reused, so every part is set in both directions; a part set only
// when true would keep the state of the entry shown before.
void LoanEditing::OnUpdateItemChara(IconChara& icon, int index) {
  // Cells past the end of the list are hidden: with 11 entries, index 11 and above.
  if (!HasIndex(dispLoanCharaList_, index)) {
    icon.baseObj->SetActive(false);
    return;
  }
  icon.baseObj->SetActive(true);
  const Shared<CharaPackData>& chara = dispLoanCharaList_[index];
  // Must come before MarksOf below, which reads the character from the icon.
  icon.chara = chara;
  IconCharaCtrl& charaIcon = *icon.iconCharaSet.iconCharaCtrl;
  const bool isRemove = chara == removeButtonCharaData_;
  if (isRemove) {
    charaIcon.Setup(nullptr);
  } else {
    charaIcon.Setup(chara, sortTypeLoan_, false,
                    MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY_NO_PELKABOARD));
    charaIcon.DispPhotoPocketLevel(true);
  }
  Show(icon.iconCharaSet.removeFrame, isRemove);
  Show(icon.iconCharaSet.currentFrame, false);
  const LoanRules::Marks marks = MarksOf(icon);
  Show(icon.iconCharaSet.selected, marks.selected);
  Show(icon.iconCharaSet.disable, marks.disable);
  charaIcon.IsEnableMask(marks.Dimmed());
}

// The slots.

void LoanEditing::RefreshDeckFrame() {
  for (int slot = 0; slot < Count(charaDeck_.iconCharaPacks); ++slot) {
    DrawSlot(slot, *charaDeck_.iconCharaPacks[slot].iconChara);
  }
  for (IconChara* icon : reserveCharaIcon_) {
    if (!icon->baseObj->IsActive() || !icon->Chara()) continue;
    const LoanRules::Marks marks = MarksOf(*icon);
    Show(icon->iconCharaSet.selected, marks.selected);
    Show(icon->iconCharaSet.disable, marks.disable);
    icon->iconCharaSet.iconCharaCtrl->IsEnableMask(marks.Dimmed());
  }
  charaDeck_.Btn_PhotoRemove->SetActEnable(LoanRules::HasPhoto(cloneLoanPackList_));
}

// Draws one slot from the working copy: the character, its photos with their frames, and its
// accessory.
void LoanEditing::DrawSlot(int slot, IconChara& icon) {
  const LoanPackData& loan = cloneLoanPackList_.at(slot);
  Shared<CharaPackData> chara = Owned(loan.charaId);
  if (!chara) chara = emptySlotCharaData_.at(slot);
  icon.chara = chara;
  IconCharaCtrl& charaIcon = *icon.iconCharaSet.iconCharaCtrl;
  if (chara->IsInvalid()) {
    charaIcon.Setup(nullptr);
  } else {
    charaIcon.Setup(chara, SortFilterDefine::SortType::LEVEL, false,
                    MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY_NO_PELKABOARD));
    charaIcon.DispPhotoPocketLevel(true);
  }
  if (icon.Base_CharaBlank) icon.Base_CharaBlank->GetNode().SetActive(chara->IsInvalid());

  const bool valid = !chara->IsInvalid();
  const std::vector<CharaDynamicData::PPParam> pockets =
      chara->dynamicData ? chara->dynamicData->PhotoPocket() : std::vector<CharaDynamicData::PPParam>{};
  const int bondPhotoId = chara->staticData ? chara->staticData->baseData.kizunaPhotoId : 0;
  // Stops at the shorter of the two lists, so neither extra ids nor extra icons are read out of
  // range.
  for (int p = 0; p < Count(loan.photoDataIdList) && p < Count(icon.iconPhotoCtrl); ++p) {
    const std::int64_t id = loan.photoDataIdList[p];
    const Shared<PhotoPackData> photo = id > 0 ? DataManager::DmPhoto().GetUserPhotoData(id) : nullptr;
    const bool present = photo && !photo->IsInvalid();
    IconPhotoCtrl& photoIcon = *icon.iconPhotoCtrl[p];
    photoIcon.Setup(present ? photo : nullptr, SortFilterDefine::SortType::LEVEL, true, false,
                    SelPhotoEditCtrl::kAnyQuest, true);
    if (HasIndex(icon.iconPhotoKind, p)) {
      // -1 stands for no photo, so that a kind left from an earlier draw does not stay.
      icon.iconPhotoKind[p]->Replace(present ? static_cast<int>(photo->staticData->baseData.type) : -1);
    }
    const bool isBond = present && photo->staticData->baseData.kizunaPhotoFlg;
    const bool unusable =
        DeckTotals::IsUnusableBondPhoto(present, isBond, valid, present ? photo->dynamicData.photoId : 0, bondPhotoId);
    // A pocket without data counts as closed at level 0.
    const bool open = HasIndex(pockets, p) && pockets[p].Flag;
    const int level = HasIndex(pockets, p) ? pockets[p].Step : 0;
    if (HasIndex(icon.iconBlankFrame, p) && icon.iconBlankFrame[p]) {
      CharaDeckGUI::DecorationPhotoFrame(icon, p, present, open, isBond, unusable, level, false);
    }
    // Redraws the whole slot when a photo's lock changes. It captures the slot number and looks
    // the icon and the loan entry up again, so it draws the state of that moment.
    photoIcon.AddOnUpdateLockListener(
        {&photoIcon, [this, slot](IconPhotoCtrl&) { DrawSlot(slot, *charaDeck_.iconCharaPacks[slot].iconChara); }});
  }
  if (icon.iconAccessoryCtrl) {
    const Shared<OwnedAccessory> worn = chara->dynamicData ? chara->dynamicData->accessory : nullptr;
    if (worn) icon.iconAccessoryCtrl->Setup({.acce = worn, .sortType = SortFilterDefine::SortType::LEVEL});
    icon.iconAccessoryCtrl->SetupNoEquipIcon(worn);
    CharaDeckGUI::DecorationAccessoryFrame(&icon, valid, false);
  }
}

// Hides the old frame before forgetting the slot, since the number is needed to find it.
void LoanEditing::ResetCurrentIcon() {
  if (selectedSlot_) Show(charaDeck_.iconCharaPacks[*selectedSlot_].iconChara->iconCharaSet.currentFrame, false);
  selectedSlot_.reset();
}

// Buttons.

void LoanEditing::OnClickButtonHelper(CguiButtonCtrl& button) {
  if (currentHelperMode_ == HelperMode::DECK_EDIT && &button == charaDeck_.Btn_EditOk.Get()) {
    charaDeck_.DeckSelect->ExPlayAnimation(ExCguiStatus::END);
    SceneManager::Instance()->StartRoutine(RequestCharaDeck(Ref<LoanEditing>(*this)));
    return;
  }
  if (currentHelperMode_ != HelperMode::PHOTO_TOP || &button != charaDeck_.Btn_PhotoRemove.Get()) return;
  Window& window = CanvasManager::HdlOpenWindowBasic();
  // The basic window is shared, so a busy one is left alone. With no photo in any slot there is
  // nothing to ask.
  if (!window.IsIdle() || !LoanRules::HasPhoto(cloneLoanPackList_)) return;
  window.Setup("確認解除全部相片", "將把選定隊伍的所有相片解除。\n\n確定進行嗎？", Window::PresetType::CANCEL_OK, true,
               {this, [this](int index) {
                  if (index == 1) RemovePhoto();
                  return true;
                }});
  window.Open();
}

// Changes the working copy only. The flag makes the next confirmation or the question on leaving
// take the change up.
void LoanEditing::RemovePhoto() {
  LoanRules::RemovePhotos(cloneLoanPackList_);
  isChangeHelpers_ = true;
  RefreshDeckFrame();
}

// The photo editor.

void LoanEditing::OpenPhotoEdit(int slot, int selPhoto) {
  currentHelperMode_ = HelperMode::PHOTO_EDIT;
  charaDeck_.baseObj->SetActive(false);
  if (!selPhotoEditCtrl_) {
    Node& panel = Node::CreatePanel("PhotoEdit", host_.owner->GetNode());
    selPhotoEditCtrl_ = panel.Add<SelPhotoEditCtrl>();
    selPhotoEditCtrl_->Init(SelPhotoEditCtrl::Type::Asistant);
    if (const Ref<SafeAreaScaler> scaler = panel.Get<SafeAreaScaler>()) scaler->Destroy();
  }
  photoSlot_ = slot;
  SetupPhotoEdit();
  ResetCurrentIcon();
  // A touched photo is counted from 1, a pocket from 0: selPhoto 3 opens pocket 2, while 0 or -1
  // opens the editor with no pocket chosen.
  selPhotoEditCtrl_->ChangePhotoInfo(selPhoto > 0 ? selPhoto - 1 : SelPhotoEditCtrl::kNoPocket);
}

// The callbacks read photoSlot_ when they are called, but indexByDeckChara is copied here. A
// change of slot therefore needs this call again, as OnClickPhotoArrow does.
void LoanEditing::SetupPhotoEdit() {
  selPhotoEditCtrl_->Setup(
      {.cbButtonEditOk = {this,
                          [this](CguiButtonCtrl&) {
                            SceneManager::Instance()->StartRoutine(RequestPhotoDeck(Ref<LoanEditing>(*this)));
                            return true;
                          }},
       .cbButtonArrow = {this, &LoanEditing::OnClickPhotoArrow},
       // The working copy's own list, which the editor writes into.
       .cbGetEquipPhoto = {this, [this] { return &cloneLoanPackList_.at(photoSlot_).photoDataIdList; }},
       .cbGetAllEquipPhoto = {this, [this] { return LoanRules::AllPhotos(cloneLoanPackList_); }},
       .indexByDeckChara = photoSlot_,
       .cbGetCharaPackData = {this, [this] { return Owned(cloneLoanPackList_.at(photoSlot_).charaId); }},
       .cbIsEquipPhoto = {this, [this](std::int64_t id) { return LoanRules::CharaOfPhoto(cloneLoanPackList_, id); }},
       .cbSetPartyName = {this,
                          [this] {
                            // The slot number is used directly as the attribute's value, so slot 2
                            // shows the name of the attribute numbered 2.
                            return CharaDef::GetAttributeName(static_cast<CharaDef::AttributeType>(photoSlot_));
                          }},
       .cbResignEquipPhotoByDataId = {this,
                                      [this](std::int64_t id) {
                                        LoanRules::Resign(cloneLoanPackList_, id);
                                        return true;
                                      }},
       .CurrentUserPartyId = {this,
                              [this] {
                                return Select(cloneLoanPackList_, [](const LoanPackData& l) { return l.charaId; });
                              }},
       .deckCategory = UserDeckData::Category::NORMAL,
       .isHelper = true});
}

bool LoanEditing::OnClickPhotoArrow(CguiButtonCtrl& button) {
  selPhotoEditCtrl_->ResetCurrentIcon();
  // The direction comes from the node's name: "Btn_Yaji_Left" steps back and any other name steps
  // forward, so the name in the template must stay as it is.
  photoSlot_ = LoanRules::NextSlot(photoSlot_, button.GetNode().Name() == "Btn_Yaji_Left" ? -1 : 1);
  SetupPhotoEdit();
  selPhotoEditCtrl_->ChangePhotoInfo(SelPhotoEditCtrl::kNoPocket);
  selPhotoEditCtrl_->RefreshList();
  return true;
}

// Sending.

void LoanEditing::StartSend() {
  // Cleared first, so a send that ends without reaching its last line counts as unanswered.
  lastSendAnswered_ = false;
  host_.owner->StartRoutine(requestActionUpdateLoanPackList_,
                            RequestActionUpdateLoanPackList(Ref<LoanEditing>(*this), disideLoanPackList_));
}

// Takes the list by value, so the request keeps its own copy whatever happens to the decided list
// meanwhile. The editing may be gone when the answer comes, hence the test of `self`.
Routine LoanEditing::RequestActionUpdateLoanPackList(Ref<LoanEditing> self, LoanRules::LoanList list) {
  DataManager::DmUserInfo().RequestActionUpdateLoanPackList(list);
  const bool answered = co_await RequestsAnswered();
  if (self) self->lastSendAnswered_ = answered;
}

Routine LoanEditing::AwaitSend() {
  while (requestActionUpdateLoanPackList_) co_await NextFrame();
  if (lastSendAnswered_) co_return;
  // The gate has told why: the editing shows the stored list again, so that nothing looks saved that is not.
  cloneLoanPackList_ = LoanRules::Normalized(DataManager::DmUserInfo().loanPackList);
  // The decided list goes back too; otherwise a later discard would bring back the edits that were
  // never stored.
  disideLoanPackList_ = LoanRules::DeepCopy(cloneLoanPackList_);
  isChangeHelpers_ = false;
  if (selPhotoEditCtrl_) selPhotoEditCtrl_->isChangeClone = false;
  RefreshDeckFrame();
}

Routine LoanEditing::RequestCharaDeck(Ref<LoanEditing> self) {
  // The mode changes before the send, so a second tap on OK while it runs fails the DECK_EDIT test
  // in OnClickButtonHelper.
  self->currentHelperMode_ = HelperMode::DECK_TOP;
  if (self->isChangeHelpers_) {
    self->disideLoanPackList_ = LoanRules::DeepCopy(self->cloneLoanPackList_);
    self->StartSend();
    co_await self->AwaitSend();
    // This routine runs on the scene manager and can outlive the editing, so `self` is tested
    // after each wait.
    if (!self) co_return;
    self->isChangeHelpers_ = false;
  }
  // The selection is cleared before the redraw, because MarksOf gives the candidates no marks once
  // no slot is selected.
  self->ResetCurrentIcon();
  self->RefreshDeckFrame();
}

Routine LoanEditing::RequestPhotoDeck(Ref<LoanEditing> self) {
  self->currentHelperMode_ = HelperMode::PHOTO_TOP;
  // Only the editor's own flag starts a send here, but the whole working copy goes with it, slot
  // changes included.
  if (self->selPhotoEditCtrl_->isChangeClone) {
    self->disideLoanPackList_ = LoanRules::DeepCopy(self->cloneLoanPackList_);
    self->StartSend();
    co_await self->AwaitSend();
    if (!self) co_return;
    self->selPhotoEditCtrl_->isChangeClone = false;
  }
  bool hidden = false;
  self->selPhotoEditCtrl_->NotActive({self.Get(), [&hidden] { hidden = true; }});
  // The deck comes back only after the photo editor reports that it is hidden, so the two do not
  // overlap.
  while (!hidden) {
    co_await NextFrame();
    if (!self) co_return;
  }
  self->charaDeck_.baseObj->SetActive(true);
  self->ResetCurrentIcon();
  self->RefreshDeckFrame();
}

// Closes the open editor through the handler of its own OK button, so the back button and OK take
// the same path. It starts that routine without waiting for it to end.
Routine LoanEditing::CloseSlotEditing() {
  switch (currentHelperMode_) {
    case HelperMode::DECK_EDIT:
      OnClickButtonHelper(*charaDeck_.Btn_EditOk);
      break;
    case HelperMode::PHOTO_EDIT:
      selPhotoEditCtrl_->GetSetupParam().cbButtonEditOk(*selPhotoEditCtrl_->Gui().photoDeck.Btn_EditOk);
      break;
    default:
      break;
  }
  co_return;
}

// Settles unsaved changes first, then takes one of three ways: to the scene in moveTo, from an
// open editor back to its tab, or from a tab out through host_.leave().
Routine LoanEditing::RequestUpdateLoanPack(std::optional<SceneRequest> moveTo) {
  bool requestServer = false;
  if (IsChangeHelpers()) {
    const int answer = co_await Ask("確認", "隊伍編成已變更", SelCharaDeckCtrl::questionButtonSet(), true);
    if (answer != kSave && answer != kDiscard) {
      // Closed: nothing changes, and a shortcut that asked is forgotten.
      host_.forgetMoveSequence();
      co_return;
    }
    if (answer == kSave) {
      disideLoanPackList_ = LoanRules::DeepCopy(cloneLoanPackList_);
      requestServer = true;
    } else {
      // The working copy returns to the last decided list, which includes edits already confirmed
      // in this session.
      cloneLoanPackList_ = LoanRules::DeepCopy(disideLoanPackList_);
    }
    // Cleared before CloseSlotEditing, whose routines test these flags and would otherwise send
    // the same list a second time.
    isChangeHelpers_ = false;
    if (selPhotoEditCtrl_) selPhotoEditCtrl_->isChangeClone = false;
  }
  const bool send = requestServer && !LoanRules::IsEmpty(disideLoanPackList_);
  if (moveTo) {
    if (send) {
      StartSend();
      co_await AwaitSend();
      // An unsaved list does not leave as if it were saved.
      if (!lastSendAnswered_) co_return;
    }
    CanvasManager::HdlCmnMenu().MoveSceneByMenu(moveTo->name, moveTo->args);
    co_return;
  }
  // Kept in a local because closing the editor changes currentHelperMode_. Read again at the end,
  // it could look like a plain tab and leave the screen instead of stopping there.
  const HelperMode mode = currentHelperMode_;
  if (mode == HelperMode::INVALID) co_return;
  if (mode == HelperMode::DECK_EDIT || mode == HelperMode::PHOTO_EDIT) co_await CloseSlotEditing();
  if (send) {
    StartSend();
    co_await AwaitSend();
    if (!lastSendAnswered_) co_return;
  }
  if (mode == HelperMode::DECK_EDIT || mode == HelperMode::PHOTO_EDIT) co_return;
  co_await host_.leave();
}

void LoanEditing::UpdatePhotoRemovePanel() const {
  Node& holder = *charaDeck_.Btn_PhotoRemove->GetNode().Parent();
  const Ref<ExAnimator> anim = holder.Get<ExAnimator>();
  if (!anim) return;
  if (currentHelperMode_ == HelperMode::PHOTO_TOP) {
    // Starts the clip only if it is not already the current one; this runs each frame and would
    // otherwise restart it endlessly.
    if (!holder.IsActive() || !anim->ExIsCurrent(ExCguiStatus::START)) {
      holder.SetActive(true);
      anim->ExPlayAnimation(ExCguiStatus::START);
    }
  } else if (holder.IsActive()) {
    if (!anim->ExIsCurrent(ExCguiStatus::END)) anim->ExPlayAnimation(ExCguiStatus::END);
    // The holder is switched off only after the closing clip has finished, since hiding it earlier
    // would cut the clip short.
    if (!anim->ExIsPlaying()) holder.SetActive(false);
  }
}
