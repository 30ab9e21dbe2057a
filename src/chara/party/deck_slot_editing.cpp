/*
 * Turns touches on the party's slots, the reserve list, the view toggles and the tabs into edits
 * of the editor's currentDeckClone. A first touch on a character is held in selectCharaData and a
 * later one is judged against it by DeckSlotRules; the outcome is written to the clone, flagged in
 * isChangeClone and redrawn. The reserve list is drawn from dispCharaPackList, which the sort
 * window refills through ShowSortedList. Photo editing runs in a window of its own that reaches
 * the clone through callbacks. Sending the result is left to DeckSaving, and a tab change is
 * refused while edits are unsaved.
 */
#include "chara/party/deck_slot_editing.h"

#include <algorithm>

#include "chara/party/deck_saving.h"
#include "chara/party/sel_chara_deck_ctrl.h"
#include "chara/photo/sel_photo_edit_ctrl.h"
#include "core/prj_util.h"
#include "core/screen/safe_area_scaler.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/quest/data_manager_quest.h"
#include "engine/ui/input_field.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

using Mode = SelCharaDeckCtrl::Mode;
using Category = UserDeckData::Category;
using DeckSlotRules::Outcome;
using Window = CguiOpenWindowCtrl;

constexpr const char* kClickSound = "prd_se_click";
// Character id that the NoTavi ban mark in OnUpdateItemChara is tested against.
constexpr int kPartnerCharaId = 1;

// Hands the game's test for the same character to the rules, which can then compare ids without
// reaching for the data manager.
DeckSlotRules::SameChara Same() {
  return [](int a, int b) { return DataManager::DmChara().CheckSameChara(a, b); };
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

DeckSlotEditing::DeckSlotEditing(SelCharaDeckCtrl& editor) : editor_(editor) {
  // One object per slot, because RuleIconOf finds a slot by comparing the character handle; a
  // placeholder shared by two empty slots would match the first of them.
  for (Shared<CharaPackData>& empty : emptySlotCharaData_) empty = CharaPackData::MakeInvalid();
}

void DeckSlotEditing::Init() {
  CharaDeckGUI::CharaDeck& deck = editor_.guiData->charaDeck;
  if (deck.DeckTab) deck.DeckTab->Setup(0, {this, &DeckSlotEditing::OnSelectDeckTab});
  // The hook and the spare row are set before Attach, so they hold for the icons the grid creates.
  reserveGrid_.onCreate = {this, &DeckSlotEditing::OnStartItemChara};
  reserveGrid_.spareRow = true;
  reserveGrid_.Attach(*deck.ScrollView, {this, &DeckSlotEditing::OnUpdateItemChara});
  for (int i = 0; i < Count(deck.iconCharaPacks); ++i) {
    deck.iconCharaPacks[i].iconChara->Setup({.cbTouchCharaIcon = {this,
                                                                  [this](FrameType type, IconChara& icon, int photo) {
                                                                    OnTouchCharaIcon(type, icon, photo);
                                                                    return true;
                                                                  }},
                                             .cbClickIconPhotoKind = {this,
                                                                      [this] {
                                                                        CharaDeckGUI::CharaDeck& gui =
                                                                            editor_.guiData->charaDeck;
                                                                        // This calls the handler directly instead of through
                                                                        // the button, so the button's image has to be moved
                                                                        // to 1 by hand, and only if the view really changed.
                                                                        if (OnClickToggle(*gui.Btn_Photo, 0))
                                                                          gui.Btn_Photo->SetToggleIndex(1);
                                                                        return true;
                                                                      }},
                                             .isDeck = true,
                                             .index = i});
  }
  for (const Ref<CguiToggleButtonCtrl>& toggle : {deck.Btn_Chara, deck.Btn_Photo, deck.Btn_Accessory}) {
    toggle->AddOnClickListener({this, &DeckSlotEditing::OnClickToggle});
  }
  for (const Ref<CguiToggleButtonCtrl>& toggle : deck.Btn_StaySkills) {
    toggle->AddOnClickListener({this, &DeckSlotEditing::OnClickToggleStaySkill});
  }
  // Among the three view toggles, 1 marks the chosen one and 0 the others; the character view is
  // the one marked at the start.
  deck.Btn_Chara->SetToggleIndex(1);
}

// Fits the template's fixed row of tabs to the parties that exist. With 5 tabs and 3 parties, tabs
// 0 to 2 get the party names, while 3 and 4 are labelled "4" and "5" and hidden. If no party has
// chosenDeckId, the first tab is chosen.
void DeckSlotEditing::SetupTabs(int chosenDeckId) {
  const CharaDeckGUI::CharaDeck& deck = editor_.guiData->charaDeck;
  if (!deck.DeckTab) return;
  const std::vector<Ref<CguiTabCtrl>>& tabs = deck.DeckTab->Tabs();
  int first = 0;
  for (int i = 0; i < Count(tabs); ++i) {
    const bool exists = HasIndex(editor_.deckCloneList, i);
    // The PvP look, where the template has one.
    tabs[i]->SetChgMainSub(editor_.setupParam.deckCategory == Category::PVP && tabs[i]->m_SubCurrentImage);
    SetTabName(i, exists ? editor_.deckCloneList[i]->name : std::to_string(i + 1));
    tabs[i]->GetNode().SetActive(exists);
    if (exists && editor_.deckCloneList[i]->id == chosenDeckId) first = i;
  }
  deck.DeckTab->Setup(first, {this, &DeckSlotEditing::OnSelectDeckTab});
}

// Each of these kinds of party has its own sort and filter registration. Register and ApplySort
// must both use this value, or the sort would be looked up under another key than the one
// registered.
SortFilterDefine::RegisterType DeckSlotEditing::RegisterType() const {
  switch (editor_.setupParam.deckCategory) {
    case Category::PVP:
      return SortFilterDefine::RegisterType::CHARA_DECK_PVP;
    case Category::TRAINING:
      return SortFilterDefine::RegisterType::CHARA_DECK_TRAINING;
    default:
      return SortFilterDefine::RegisterType::CHARA_DECK;
  }
}

void DeckSlotEditing::Register() {
  const CharaDeckGUI::CharaDeck& deck = editor_.guiData->charaDeck;
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType(),
       .filterButton = deck.Btn_FilterOnOff,
       .sortButton = deck.Btn_Sort,
       .sortUdButton = deck.Btn_SortUpDown,
       .funcGetTargetBaseList = {this,
                                 [this] {
                                   SortTarget target{.charaList = editor_.haveCharaPackList};
                                   const auto& select = editor_.selectCharaData;
                                   // A reserve character that waits for its partner is exempt from
                                   // the filter; otherwise a filter change could take it out of
                                   // the list while it is still selected. A pending character from
                                   // a slot isn't in question here.
                                   if (select && select->type == FrameType::RESERVE) {
                                     target.disableFilterCharaList.push_back(select->chara);
                                   }
                                   return target;
                                 }},
       .funcDisideTarget = {this, &DeckSlotEditing::ShowSortedList}},
      true);
}

// Receives the sort window's result. The remove entry is put in front at index 0, outside sorting
// and filtering, so it stays reachable even if the filter leaves no character or charaList is
// null.
void DeckSlotEditing::ShowSortedList(const SortTarget& sorted) {
  editor_.dispCharaPackList = {editor_.removeButttonCharaData};
  if (sorted.charaList) Append(editor_.dispCharaPackList, *sorted.charaList);
  editor_.sortType = sorted.sortType;
  RefreshCharaList();
}

// The first call fills the list in its unsorted order, with the remove entry in front, and draws
// nothing itself. Later calls run the sort again instead, as the displayed list then already has
// content.
void DeckSlotEditing::RebuildCharaList() {
  if (editor_.dispCharaPackList.empty()) {
    editor_.dispCharaPackList = {editor_.removeButttonCharaData};
    Append(editor_.dispCharaPackList, editor_.haveCharaPackList);
  } else {
    ApplySort();
  }
}

void DeckSlotEditing::ApplySort() {
  SortWindowCtrl& sort = CanvasManager::HdlOpenWindowSortFilter();
  // Sorting needs stored settings for this registration; without them the list stays as it is.
  if (sort.SaveData(RegisterType())) sort.SolutionList(RegisterType());
}

void DeckSlotEditing::RefreshCharaList() {
  const int count = Count(editor_.dispCharaPackList);
  // The remove entry isn't counted as a character: 41 entries give 40 here, while the grid below
  // is given all 41.
  editor_.guiData->charaDeck.ResizeScrollView(count - 1);
  // Sorted again, the list starts again from its top.
  reserveGrid_.Show(count, 0);
}

// Gathers the season, event, quest and party category for a character's detail window, so that it
// opens in the same context as the editor.
Shared<DetailParamSetting> DeckSlotEditing::DetailOf(DetailParamSetting::Preset preset) const {
  auto detail = MakeShared<DetailParamSetting>(preset);
  detail->pvpSeasonId = editor_.setupParam.pvpSeasonId;
  detail->selectEventId = SelCharaDeckCtrl::GetEventId(editor_.questOneId, false);
  detail->selectQuestOneId = editor_.questOneId;
  detail->deckCategory = editor_.setupParam.deckCategory;
  return detail;
}

// Runs when the grid creates an icon, not when it is redrawn. The touch is reported as RESERVE
// with photo -1, since a reserve icon has no photo pocket to name.
void DeckSlotEditing::OnStartItemChara(IconChara& icon) {
  icon.Setup({.cbTouchCharaIcon = {this,
                                   [this](FrameType, IconChara& touched, int) {
                                     OnTouchCharaIcon(FrameType::RESERVE, touched, -1);
                                     return true;
                                   }},
              .isDeck = false});
  // The address is kept, so SetupSelectDisable can reach the reserve icons without asking the
  // grid. It relies on the icon living as long as that list.
  editor_.guiData->reserveCharaIcon.push_back(&icon);
}

void DeckSlotEditing::OnUpdateItemChara(IconChara& icon, int index) {
  // An icon without an entry is switched off; SetupSelectDisable skips it by that state, even
  // though it may still hold an earlier character.
  if (!HasIndex(editor_.dispCharaPackList, index)) {
    icon.baseObj->SetActive(false);
    return;
  }
  icon.baseObj->SetActive(true);
  const Shared<CharaPackData>& chara = editor_.dispCharaPackList[index];
  // Set before ApplyMarks, which reads the character back from the icon.
  icon.chara = chara;
  IconCharaCtrl& charaIcon = *icon.iconCharaSet.iconCharaCtrl;
  // Stays null in the tutorial, so the icon gets no detail settings there.
  Shared<DetailParamSetting> detail;
  if (!editor_.isTutorial) {
    detail =
        DetailOf(editor_.isEnemyInfo ? DetailParamSetting::Preset::NO_VIEW : DetailParamSetting::Preset::MINE_EASY);
  }
  const int eventId = SelCharaDeckCtrl::GetEventId(editor_.questOneId, false);
  if (chara->IsInvalid()) {
    charaIcon.Setup(nullptr);
  } else {
    charaIcon.Setup(chara, editor_.sortType, false, detail, eventId, -1, editor_.questOneId);
    charaIcon.DispAttributeMark(editor_.enemyAttribute);
    charaIcon.DispPhotoPocketLevel(true);
    if (DataManagerDeck::CheckDisableDropIcon(editor_.setupParam.deckCategory, editor_.setupParam.pvpSeasonId)) {
      charaIcon.DispMarkEvent(false, false);
    }
  }
  ApplyMarks(icon, FrameType::RESERVE);
  // Compares the entry itself and not its id, so only the remove entry gets this frame.
  Show(icon.iconCharaSet.removeFrame, chara == editor_.removeButttonCharaData);
  const auto& select = editor_.selectCharaData;
  // Redrawn from selectCharaData, because an icon that is reused for another character must not
  // carry the old frame along.
  Show(icon.iconCharaSet.currentFrame, select && select->type == FrameType::RESERVE && select->chara == chara);
  // A negative questOneId means that no quest is set, and then the ban mark stays hidden.
  const Shared<QuestOnePackData> quest =
      editor_.questOneId < 0 ? nullptr : DataManager::DmQuest().GetQuestOnePackData(editor_.questOneId);
  const bool noTavi = quest && quest->questOne->QuestCategory == QuestStaticQuestOne::QuestOneCategory::NoTavi;
  // Id 0 is ruled out first, as it stands for no character. The comparison goes through
  // CheckSameChara, so another id that counts as the same character is marked too.
  Show(icon.banObj, noTavi && chara->id != 0 && DataManager::DmChara().CheckSameChara(chara->id, kPartnerCharaId));
}

// Describes an icon in the terms of the rules. For a slot, the position is found by looking for
// the icon that shows this very character object, so a DECK caller must pass one that is on
// display; otherwise this ends in Fail. For RESERVE the slot isn't filled in, and a null character
// gives id 0.
DeckSlotRules::Icon DeckSlotEditing::RuleIconOf(FrameType type, const Shared<CharaPackData>& chara) const {
  const UserDeckData& party = *editor_.currentDeckClone;
  if (type == FrameType::RESERVE) return {.type = FrameType::RESERVE, .charaId = chara ? chara->id : 0};
  const auto& packs = editor_.guiData->charaDeck.iconCharaPacks;
  for (int slot = 0; slot < Count(packs); ++slot) {
    if (packs[slot].iconChara->Chara() != chara) continue;
    const bool isHelper = slot == party.GetHelperIndex();
    return {.type = FrameType::DECK,
            .slot = slot,
            .charaId = isHelper ? (chara ? chara->id : 0) : std::max(party.charaIdList.at(slot), 0),
            .isHelper = isHelper};
  }
  Fail("no slot shows the chosen character");
}

// Works out the marks of one icon against the pending selection. A pending slot character must
// still be on display, because RuleIconOf fails otherwise; the selection is therefore cleared
// before slots are redrawn with other members.
void DeckSlotEditing::ApplyMarks(IconChara& icon, FrameType type) const {
  std::optional<DeckSlotRules::Icon> pending;
  if (editor_.selectCharaData) pending = RuleIconOf(editor_.selectCharaData->type, editor_.selectCharaData->chara);
  const DeckSlotRules::Marks marks = DeckSlotRules::SetupSelectDisable(RuleIconOf(type, icon.Chara()), pending,
                                                                       editor_.currentDeckClone->charaIdList, Same());
  Show(icon.iconCharaSet.selected, marks.selected);
  Show(icon.iconCharaSet.disable, marks.disable);
  icon.iconCharaSet.iconCharaCtrl->IsEnableMask(marks.Dimmed());
}

// Marks every slot again, and those reserve icons that are in use, since choosing or dropping one
// character can change which others may be picked.
void DeckSlotEditing::SetupSelectDisable() {
  for (const CharaDeckGUI::IconCharaPack& pack : editor_.guiData->charaDeck.iconCharaPacks) {
    ApplyMarks(*pack.iconChara, FrameType::DECK);
  }
  for (IconChara* icon : editor_.guiData->reserveCharaIcon) {
    if (icon->baseObj->IsActive() && icon->Chara()) ApplyMarks(*icon, FrameType::RESERVE);
  }
}

// A slot is addressed by its position, a reserve character by its id. If no reserve icon shows
// that character at the moment, for instance because it is scrolled away, there is nothing to
// play.
void DeckSlotEditing::PlayChange(const DeckSlotRules::Icon& icon) const {
  const CharaDeckGUI::EditorGUI& gui = *editor_.guiData;
  IconChara* shown = icon.type == FrameType::DECK ? gui.charaDeck.iconCharaPacks.at(icon.slot).iconChara.get()
                                                  : gui.SearchIconChara(FrameType::RESERVE, icon.charaId);
  if (shown) shown->iconCharaSet.PlayChange();
}

// The order is needed: the icon is searched by means of selectCharaData, so its frame goes off
// before the reset, and the marks are worked out after it, when nothing is pending any more.
void DeckSlotEditing::CancelSelect() {
  if (IconChara* icon = editor_.guiData->SearchIconChara(editor_.selectCharaData)) {
    Show(icon->iconCharaSet.currentFrame, false);
  }
  editor_.selectCharaData.reset();
  SetupSelectDisable();
}

// Handles a touch on a slot or a reserve icon according to the current mode: members are chosen in
// the deck modes, photos are opened in PHOTO_TOP and accessories in ACCESSORY_TOP. In other modes
// just the sound and the mask at the end remain.
void DeckSlotEditing::OnTouchCharaIcon(FrameType type, IconChara& icon, int photo) {
  SoundManager::Play(kClickSound);
  SelCharaDeckCtrl& e = editor_;
  const Shared<CharaPackData> chara = icon.Chara();
  // The null test matters: without it an empty icon would equal a helper that isn't set.
  const bool isHelperIcon = chara && chara == e.helperCharaData;
  switch (e.currentMode) {
    case Mode::DECK_TOP:
    case Mode::DECK_EDIT: {
      // Taken before the branches below, because one of them changes the mode. The first touch in
      // DECK_TOP also brings up the selection panel.
      const bool opening = e.currentMode == Mode::DECK_TOP;
      std::optional<DeckSlotRules::Icon> previous;
      // Both descriptions are made while the slots still show the members as they were before the
      // change.
      if (e.selectCharaData) previous = RuleIconOf(e.selectCharaData->type, e.selectCharaData->chara);
      const DeckSlotRules::Icon next = RuleIconOf(type, chara);
      const DeckSlotRules::Selection result =
          DeckSlotRules::SelectCharaIcon(next, previous, *e.currentDeckClone, Same());
      if (result.outcome == Outcome::PENDING) {
        // The old frame is removed before selectCharaData is overwritten, as the search depends on
        // it.
        if (IconChara* old = e.guiData->SearchIconChara(e.selectCharaData)) Show(old->iconCharaSet.currentFrame, false);
        e.selectCharaData = CharaDeckGUI::SelectCharaData{type, chara};
        Show(icon.iconCharaSet.currentFrame, true);
        SetupSelectDisable();
      } else if (result.outcome == Outcome::ALL_OUT) {
        e.SetMode(Mode::OW_ERROR_ALLOUT_CHARA);
        Window& window = CanvasManager::HdlOpenWindowBasic();
        // The rules refused to leave the party without members. The window is answered by
        // DeckSaving's shared handler, which simply leaves OW_ERROR_ALLOUT_CHARA.
        window.Setup(PrjUtil::MakeMessage("錯誤"), PrjUtil::MakeMessage("無法將編隊中的朋友全數解除"),
                     Window::PresetType::CLOSE, true,
                     {&e, [this](int index) { return editor_.Saving().OnSelectOpenWindowButtonCallback(index); }});
        window.Open();
        CancelSelect();
      } else {
        if (result.outcome == Outcome::CHANGED) e.isChangeClone = true;
        // Cleared before the redraw. Afterwards the slots may show other members, and RuleIconOf
        // would fail for a pending character that no slot shows.
        CancelSelect();
        e.ChangeDeckInfo(-1);
        // The redraw forgets a pending choice and its mark; a change made now stays unsaved.
        if (result.outcome == Outcome::CHANGED) e.isChangeClone = true;
        // Played after the redraw, so the effect runs on the icons that show the new members.
        for (const DeckSlotRules::Icon& changed : result.changed) PlayChange(changed);
      }
      if (opening) {
        // animeFinished is raised at the end of the clip and not here, so code that depends on it
        // waits until the panel has come in.
        e.guiData->charaDeck.DeckSelect->ExPlayAnimation(ExCguiStatus::START, {&e, [&e] { e.animeFinished = true; }});
        ApplySort();
        e.SetMode(Mode::DECK_EDIT);
        if (e.guiData->charaDeck.iconTacticsSkillChangeMark) {
          e.guiData->charaDeck.iconTacticsSkillChangeMark->SetActive(false);
        }
      }
      e.touchRect = true;
      break;
    }
    case Mode::PHOTO_TOP:
      // The type is tested before RuleIconOf is asked for a slot, since a reserve icon has none.
      // The helper's photos can't be edited from here.
      if (!isHelperIcon && type == FrameType::DECK) OpenPhotoEdit(RuleIconOf(type, chara).slot, photo);
      break;
    case Mode::ACCESSORY_TOP:
      if (chara && !chara->IsInvalid() && !isHelperIcon) {
        // The slots show what she wears once the equip is answered.
        Upcall<AccessoryEquipWindow>::Get().Open(chara, {&e, [&e] { e.ChangeDeckInfo(-1); }});
      }
      break;
    default:
      break;
  }
  // Sets the dimming again from the icon's marks, in whichever mode it was touched, so the touch
  // leaves no wrong mask behind.
  icon.iconCharaSet.iconCharaCtrl->IsEnableMask(icon.iconCharaSet.IsMarked());
}

// Without an animator the closing step runs at once, so the views end in the same state as with
// the clip.
void DeckSlotEditing::SwitchView(IconChara& icon, const char* clip, Callback<> atEnd) const {
  if (icon.anime) {
    icon.anime->ExPlayAnimation(clip, std::move(atEnd));
  } else {
    atEnd();
  }
}

// Switches the slots between the character, photo and accessory views. False means that nothing
// was switched: the view was already shown, the mode doesn't allow it, or the button isn't one of
// the three. The clip depends on where the switch comes from, for example START2 from characters
// to accessories, but START3 from photos.
bool DeckSlotEditing::OnClickToggle(CguiToggleButtonCtrl& toggle, int /*index*/) {
  SelCharaDeckCtrl& e = editor_;
  CharaDeckGUI::CharaDeck& deck = e.guiData->charaDeck;
  e.touchRect = true;
  const Mode from = e.currentMode;
  const int helper = e.currentDeckClone->GetHelperIndex();
  const bool quest = e.isEnemyInfo;
  // By value: the views change when the clips end, after this has returned.
  const auto slotShows = [helper, quest](int i) { return i != helper || quest; };
  if (&toggle == deck.Btn_Chara.Get()) {
    if (from != Mode::ACCESSORY_TOP && from != Mode::PHOTO_TOP) return false;
    e.SetMode(Mode::DECK_TOP);
    for (int i = 0; i < Count(deck.iconCharaPacks); ++i) {
      IconChara& icon = *deck.iconCharaPacks[i].iconChara;
      // Views that leave are hidden when the clip ends, so they stay visible while it plays. The
      // clip returns to the character view from accessories (END2) or from photos (END).
      SwitchView(icon, from == Mode::ACCESSORY_TOP ? "END2" : "END", {this, [&icon, i, slotShows] {
                                                                        Show(icon.PhotoIconView, false);
                                                                        Show(icon.PhotoIconKind, slotShows(i));
                                                                        Show(icon.AccessoryIconView, false);
                                                                      }});
    }
    // The two other buttons are reset here; the clicked one isn't touched, as it moves its own
    // image after the answer.
    deck.Btn_Photo->SetToggleIndex(0);
    deck.Btn_Accessory->SetToggleIndex(0);
    if (deck.Btn_StaySkillSetting) deck.Btn_StaySkillSetting->GetNode().SetActive(true);
    return true;
  }
  if (&toggle == deck.Btn_Photo.Get()) {
    if (from != Mode::DECK_TOP && from != Mode::ACCESSORY_TOP) return false;
    for (int i = 0; i < Count(deck.iconCharaPacks); ++i) {
      IconChara& icon = *deck.iconCharaPacks[i].iconChara;
      // Views that come in are shown before the clip starts, the reverse of those that leave.
      Show(icon.PhotoIconView, slotShows(i));
      Show(icon.PhotoIconKind, slotShows(i));
      if (from == Mode::DECK_TOP) {
        Show(icon.AccessoryIconView, false);
        SwitchView(icon, "START", nullptr);
      } else {
        SwitchView(icon, "END3", {this, [&icon] { Show(icon.AccessoryIconView, false); }});
      }
    }
    e.SetMode(Mode::PHOTO_TOP);
    deck.Btn_Chara->SetToggleIndex(0);
    deck.Btn_Accessory->SetToggleIndex(0);
  } else if (&toggle == deck.Btn_Accessory.Get()) {
    if (from != Mode::DECK_TOP && from != Mode::PHOTO_TOP) return false;
    for (int i = 0; i < Count(deck.iconCharaPacks); ++i) {
      IconChara& icon = *deck.iconCharaPacks[i].iconChara;
      Show(icon.AccessoryIconView, slotShows(i));
      if (from == Mode::DECK_TOP) {
        Show(icon.PhotoIconView, false);
        Show(icon.PhotoIconKind, false);
        SwitchView(icon, "START2", nullptr);
      } else {
        SwitchView(icon, "START3", {this, [&icon] {
                                      Show(icon.PhotoIconView, false);
                                      Show(icon.PhotoIconKind, false);
                                    }});
      }
    }
    e.SetMode(Mode::ACCESSORY_TOP);
    deck.Btn_Chara->SetToggleIndex(0);
    deck.Btn_Photo->SetToggleIndex(0);
  } else {
    return false;
  }
  // The wait skill settings belong to the character view, so their button is hidden in the other
  // two.
  if (deck.Btn_StaySkillSetting) deck.Btn_StaySkillSetting->GetNode().SetActive(false);
  // The mode is already PHOTO_TOP or ACCESSORY_TOP at this point, so this can close an open panel
  // but can't open one.
  SetStaySkillAnim();
  return true;
}

void DeckSlotEditing::OnClickStaySkillSetting() {
  const Ref<ExAnimator>& panel = editor_.guiData->charaDeck.StaySkillSettingAnim;
  // A click during the opening or closing clip is ignored; otherwise a panel could be turned
  // around halfway. The animator is asked only while its node is active.
  if (!panel || (panel->GetNode().IsActive() && panel->ExIsPlaying())) return;
  SetStaySkillAnim();
}

// Flips the panel: if active, it plays END and is switched off when the clip is over; if inactive,
// it opens, but only in DECK_TOP. Outside DECK_TOP a closed panel stays closed, which lets
// OnClickToggle call this without checking.
void DeckSlotEditing::SetStaySkillAnim() {
  const Ref<ExAnimator>& panel = editor_.guiData->charaDeck.StaySkillSettingAnim;
  if (!panel) return;
  Node& node = panel->GetNode();
  if (node.IsActive() || editor_.currentMode != Mode::DECK_TOP) {
    if (!node.IsActive()) return;
    panel->ExPlayAnimation(ExCguiStatus::END, {&node, [&node] { node.SetActive(false); }});
  } else {
    node.SetActive(true);
    panel->ExPlayAnimation(ExCguiStatus::START);
  }
}

// Flips the wait skill setting of one slot. The slot is the button's position in Btn_StaySkills,
// so that list and waitSkillList must have the same order. An unknown button or a position outside
// waitSkillList changes nothing.
bool DeckSlotEditing::OnClickToggleStaySkill(CguiToggleButtonCtrl& toggle, int /*index*/) {
  SelCharaDeckCtrl& e = editor_;
  e.touchRect = true;
  const CharaDeckGUI::CharaDeck& deck = e.guiData->charaDeck;
  const int slot = IndexOf(deck.Btn_StaySkills, Ref<CguiToggleButtonCtrl>(toggle));
  if (slot < 0 || !HasIndex(e.currentDeckClone->waitSkillList, slot)) return false;
  const bool on = !e.currentDeckClone->waitSkillList.at(slot);
  e.currentDeckClone->waitSkillList.at(slot) = on;
  e.isChangeClone = true;
  // The state is written in two places, the slot view and the settings panel, and each is skipped
  // if it has no entry for this slot.
  if (HasIndex(e.guiData->view.StaySkills, slot)) e.guiData->view.StaySkills[slot].Txt_ONOFF->SetText(OnOff(on));
  if (HasIndex(deck.Txt_StaySkill_Switches, slot)) {
    const Ref<CguiTextCtrl>& text = deck.Txt_StaySkill_Switches[slot];
    text->SetText(OnOff(on));
    if (const Ref<CguiColorCtrl> colors = text->GetNode().Get<CguiColorCtrl>()) {
      // The colours are stored under the same words as the label, so the text "ON" or "OFF" also
      // serves as the key.
      text->GetLabel().SetColor(colors->GetGameObjectById(OnOff(on)));
    }
  }
  // The toggle moves its image on after this answer: to 1 for ON, 0 for OFF, as the redraw shows it.
  toggle.SetToggleIndex(on ? 0 : 1);
  return true;
}

// With unsaved changes the tab is refused and its index kept in selectTabIndexTemporary;
// DeckSaving selects it again once the player has saved or discarded. The mode is entered before
// the confirmation opens, as its answer is interpreted by mode.
bool DeckSlotEditing::OnSelectDeckTab(int index) {
  SelCharaDeckCtrl& e = editor_;
  if (e.isChangeClone) {
    e.SetMode(Mode::OW_DISCARD_CHARA_TAB);
    e.selectTabIndexTemporary = index;
    e.Saving().OpenDiscardConfirm();
    return false;
  }
  // The id comes from the stored parties and not from the clones, so a tab without a stored party
  // is refused.
  const std::vector<Shared<UserDeckData>>& decks = DataManager::DmDeck().GetUserDeckList(e.setupParam.deckCategory);
  if (!HasIndex(decks, index)) return false;
  e.ChangeDeckInfo(decks[index]->id);
  return true;
}

// Used by DeckSaving after a confirmation, when isChangeClone no longer stands in the way. Without
// a tab group it does nothing.
void DeckSlotEditing::SelectTab(int index) {
  if (const Ref<CguiTabGroupCtrl>& tabs = editor_.guiData->charaDeck.DeckTab) tabs->SelectTab(index);
}

void DeckSlotEditing::SetTabName(int index, const std::string& name) {
  const Ref<CguiTabGroupCtrl>& group = editor_.guiData->charaDeck.DeckTab;
  if (!group || !HasIndex(group->Tabs(), index)) return;
  const std::vector<CharaDeckGUI::DeckTabView>& tabs = editor_.guiData->view.DeckTabs;
  const Node* tab = &group->Tabs()[index]->GetNode();
  // The label is found through the tab's node, so the views needn't be in the same order as the
  // tabs.
  const auto view =
      std::ranges::find_if(tabs, [tab](const CharaDeckGUI::DeckTabView& v) { return v.root.Get() == tab; });
  if (view == tabs.end()) return;
  // A party's name is the player's: never markup.
  view->Text->GetLabel().SetMarkup(false);
  view->Text->SetText(DeckSlotRules::TabLabel(name));
}

// Position of the party in deckCloneList, which is also the position of its tab; negative if there
// is none.
int DeckSlotEditing::TabIndexOf(int deckId) const {
  return IndexWhere(editor_.deckCloneList, [deckId](const auto& deck) { return deck->id == deckId; });
}

void DeckSlotEditing::OpenPartyName() {
  Window& window = CanvasManager::HdlOpenWindowPartyName();
  // Tested before the mode is entered, so a second tap while the window is busy doesn't enter
  // OW_PARTY_NAME again.
  if (!window.IsIdle()) return;
  SelCharaDeckCtrl& e = editor_;
  e.SetMode(Mode::OW_PARTY_NAME);
  ui::InputField& field = *window.m_UserInfoContent->GetInChildren<ui::InputField>(Search::kAll);
  field.SetText(e.currentDeckClone->name);
  window.Setup(std::nullopt, std::nullopt, Window::PresetType::NO_YES_EMPTY, true, {&e, [this, &field](int index) {
                                                                                      // The typed name is read on each answer but used
                                                                                      // only for index 1. Both ways end in BackMode, so
                                                                                      // the mode is left on cancel too.
                                                                                      const std::string typed =
                                                                                          field.Text();
                                                                                      if (index == 1)
                                                                                        SetPartyName(typed);
                                                                                      editor_.BackMode();
                                                                                      return true;
                                                                                    }});
  window.Open();
}

// The rules decide what the typed text becomes, given the present name and the party's position;
// nullopt means there is nothing to set, and no change is flagged. An accepted name goes to the
// clone, the panel and the tab, and is stored with the next save.
void DeckSlotEditing::SetPartyName(const std::string& name) {
  SelCharaDeckCtrl& e = editor_;
  const int position = TabIndexOf(e.currentDeckClone->id);
  if (position < 0) return;
  const std::optional<std::string> next = DeckSlotRules::PartyNameToSet(name, e.currentDeckClone->name, position);
  if (!next) return;
  e.currentDeckClone->name = *next;
  e.isChangeClone = true;
  if (e.guiData->charaDeck.Txt_PartyName) e.guiData->charaDeck.Txt_PartyName->SetText(*next);
  SetTabName(position, *next);
}

// Uses the same conditions as RemovePhoto, so the question is asked only if the removal would
// change something. Pockets {-3, 0} give false, {0, 512} give true, and the helper's slot isn't
// looked at.
bool DeckSlotEditing::HasRemovablePhoto() const {
  const UserDeckData& party = *editor_.currentDeckClone;
  const int helper = party.GetHelperIndex();
  for (int i = 0; i < Count(party.equipPhotoList); ++i) {
    if (i == helper) continue;
    for (const std::int64_t id : party.equipPhotoList[i]) {
      if (id > 0) return true;
    }
  }
  return false;
}

void DeckSlotEditing::AskRemovePhoto() {
  Window& window = CanvasManager::HdlOpenWindowBasic();
  if (!window.IsIdle() || !HasRemovablePhoto()) return;
  window.Setup("確認解除全部相片", "將把選定隊伍的\n所有相片解除。\n\n確定進行嗎？", Window::PresetType::CANCEL_OK,
               true, {&editor_, [this](int index) {
                        // The removal waits for OK. No mode is entered for this window, so its
                        // answer has no BackMode either.
                        if (index == 1) RemovePhoto();
                        return true;
                      }});
  window.Open();
}

void DeckSlotEditing::RemovePhoto() {
  UserDeckData& party = *editor_.currentDeckClone;
  const int helper = party.GetHelperIndex();
  for (int i = 0; i < Count(party.equipPhotoList); ++i) {
    if (i == helper) continue;
    for (std::int64_t& id : party.equipPhotoList[i]) {
      // Tutorial photos have negative ids and stay.
      if (id > 0) id = 0;
    }
  }
  editor_.isChangeClone = true;
  editor_.ChangeDeckInfo(-1);
}

// Meant to be called repeatedly: each call moves the panel one step towards the state that fits
// the mode. In PHOTO_TOP the START clip is begun once and then left alone, because it is already
// the current clip.
void DeckSlotEditing::UpdatePhotoRemovePanel() {
  const Ref<CguiButtonCtrl>& button = editor_.guiData->charaDeck.Btn_PhotoRemove;
  if (!button) return;
  Node& panel = *button->GetNode().Parent();
  const Ref<ExAnimator> anim = panel.Get<ExAnimator>();
  if (!anim) return;
  if (editor_.currentMode == Mode::PHOTO_TOP) {
    if (!panel.IsActive() || !anim->ExIsCurrent(ExCguiStatus::START)) {
      panel.SetActive(true);
      anim->ExPlayAnimation(ExCguiStatus::START);
    }
  } else if (panel.IsActive()) {
    // Closing takes more than one call: the first starts END, and a later one switches the panel
    // off when the clip has stopped playing.
    if (!anim->ExIsCurrent(ExCguiStatus::END)) anim->ExPlayAnimation(ExCguiStatus::END);
    if (!anim->ExIsPlaying()) panel.SetActive(false);
  }
}

// Skips the closing clip by holding its last frame and switching the panel off at once. The next
// UpdatePhotoRemovePanel in PHOTO_TOP finds it inactive and plays START again.
void DeckSlotEditing::HidePhotoRemovePanel() {
  const Ref<CguiButtonCtrl>& button = editor_.guiData->charaDeck.Btn_PhotoRemove;
  if (!button) return;
  Node& panel = *button->GetNode().Parent();
  if (const Ref<ExAnimator> anim = panel.Get<ExAnimator>()) anim->ExPauseAnimationLastFrame(ExCguiStatus::END);
  panel.SetActive(false);
}

// Opens photo editing for one slot and hides the party panel meanwhile. The pocket counts from 1,
// as the icon reports it; 0 or less means that no particular pocket was touched.
void DeckSlotEditing::OpenPhotoEdit(int slot, int pocket) {
  SelCharaDeckCtrl& e = editor_;
  e.SetMode(Mode::PHOTO_EDIT);
  // Written after SetMode, so PHOTO_TOP stands as the previous mode whatever SetMode recorded.
  e.preMode = Mode::PHOTO_TOP;
  e.guiData->charaDeck.baseObj->SetActive(false);
  // Created on first use and kept, so later openings only set it up again.
  if (!e.selPhotoEditCtrl) {
    Node& panel = Node::CreatePanel("PhotoEdit", e.GetNode());
    e.selPhotoEditCtrl = panel.Add<SelPhotoEditCtrl>();
    e.selPhotoEditCtrl->Init(SelPhotoEditCtrl::Type::Party);
    if (const Ref<SafeAreaScaler> scaler = panel.Get<SafeAreaScaler>()) scaler->Destroy();
  }
  // Set before SetupPhotoEdit, which passes this slot on and whose callbacks read it.
  photoSlot_ = slot;
  SetupPhotoEdit();
  CancelSelect();
  // Turns the count from 1 into an index: pocket 3 becomes 2, while 0 and -1 become kNoPocket.
  e.selPhotoEditCtrl->ChangePhotoInfo(pocket > 0 ? pocket - 1 : SelPhotoEditCtrl::kNoPocket);
  e.touchRect = true;
}

// Gives the photo window its data and callbacks for photoSlot_. The callbacks look up the clone
// and the slot when called, but indexByDeckChara and the other plain values are taken now, so this
// has to run again after each change of slot.
void DeckSlotEditing::SetupPhotoEdit() {
  SelCharaDeckCtrl& e = editor_;
  const int eventId = SelCharaDeckCtrl::GetEventId(e.questOneId, false);
  e.selPhotoEditCtrl->Setup(
      {.cbButtonEditOk = {this,
                          [this](CguiButtonCtrl&) {
                            // Save consults the photo window's own change flag first. The return
                            // to PHOTO_TOP is the continuation, so after a failed request the
                            // player stays in the photo editor.
                            editor_.Saving().Save({this, [this] { editor_.ChangeMode(Mode::PHOTO_TOP); }});
                            return true;
                          }},
       .cbButtonArrow = {this, &DeckSlotEditing::OnClickPhotoArrow},
       // The clone is replaced by saves, discards and tabs: the list is fetched from the editor each time.
       .cbGetEquipPhoto = {this,
                           [this]() -> std::vector<std::int64_t>* {
                             UserDeckData& party = *editor_.currentDeckClone;
                             // The window gets a pointer into the clone and so edits the party's
                             // pockets directly. It is null if the party has no list for this
                             // slot, and it stops being valid when the clone is replaced.
                             return HasIndex(party.equipPhotoList, photoSlot_) ? &party.equipPhotoList[photoSlot_]
                                                                               : nullptr;
                           }},
       .cbGetAllEquipPhoto = {this,
                              [this] {
                                std::vector<std::int64_t> all;
                                for (const auto& pockets : editor_.currentDeckClone->equipPhotoList) {
                                  for (const std::int64_t id : pockets) {
                                    // Each photo is listed once, and empty pockets and negative
                                    // ids are left out: {5, 0}, {5, -2} and {7} give {5, 7}.
                                    if (id > 0 && !Contains(all, id)) all.push_back(id);
                                  }
                                }
                                return all;
                              }},
       .indexByDeckChara = photoSlot_,
       .cbGetCharaPackData = {this,
                              [this] {
                                const IconChara& icon =
                                    *editor_.guiData->charaDeck.iconCharaPacks.at(photoSlot_).iconChara;
                                return icon.Chara();
                              }},
       .cbIsEquipPhoto = {this, [this](std::int64_t id) { return editor_.currentDeckClone->IsEquipPhoto(id); }},
       .cbSetPartyName = {this, [this] { return editor_.currentDeckClone->name; }},
       .cbResignEquipPhotoByDataId = {this,
                                      [this](std::int64_t id) {
                                        // Takes the photo out wherever it sits in the party, not
                                        // just in the slot being edited, so it can be put
                                        // elsewhere without being worn twice.
                                        for (auto& pockets : editor_.currentDeckClone->equipPhotoList) {
                                          for (std::int64_t& pocket : pockets) {
                                            if (pocket == id) pocket = 0;
                                          }
                                        }
                                        return true;
                                      }},
       // As the slots show them: the helper's slot gives her character, so her bond photo counts as the party's.
       .CurrentUserPartyId = {this,
                              [this] {
                                std::vector<int> shown;
                                for (const CharaDeckGUI::IconCharaPack& pack :
                                     editor_.guiData->charaDeck.iconCharaPacks) {
                                  const Shared<CharaPackData>& chara = pack.iconChara->Chara();
                                  // An icon without a character adds 0 instead of being skipped,
                                  // so positions in the result match the slots.
                                  shown.push_back(chara ? chara->id : 0);
                                }
                                return shown;
                              }},
       .isTutorial = e.isTutorial,
       .deckCategory = e.setupParam.deckCategory,
       .pvpSeasonId = e.setupParam.pvpSeasonId,
       .EventId = eventId,
       .PlayQuestOneId = e.questOneId,
       .isHelper = false});
}

// Goes to the neighbouring slot without leaving the photo editor. The direction comes from the
// button's node name: Btn_Yaji_Left steps by -1 and another name by +1, so renaming that node
// would turn the left arrow around.
bool DeckSlotEditing::OnClickPhotoArrow(CguiButtonCtrl& button) {
  SelCharaDeckCtrl& e = editor_;
  const int step = button.GetNode().Name() == "Btn_Yaji_Left" ? -1 : 1;
  const int slots = UserDeckData::MAX_FRAME_NUM;
  const int helper = e.currentDeckClone->GetHelperIndex();
  // The helper's index goes in as well, since that slot isn't open to photo editing.
  int next = DeckSlotRules::NextPhotoSlot(photoSlot_, step, helper, slots);
  photoSlot_ = next;
  // The icon chosen for the old slot is dropped before the window is set up for the new one, which
  // then opens with no pocket chosen.
  e.selPhotoEditCtrl->ResetCurrentIcon();
  SetupPhotoEdit();
  e.selPhotoEditCtrl->ChangePhotoInfo(SelPhotoEditCtrl::kNoPocket);
  return true;
}

// Undoes what OpenPhotoEdit did to the display. If the photo editor was never created, the party
// panel wasn't hidden by it and nothing is done.
void DeckSlotEditing::ClosePhotoEdit() {
  SelCharaDeckCtrl& e = editor_;
  if (!e.selPhotoEditCtrl) return;
  e.selPhotoEditCtrl->NotActive();
  e.guiData->charaDeck.baseObj->SetActive(true);
  if (e.guiData->charaDeck.Anim_ToBattle) e.guiData->charaDeck.Anim_ToBattle->ExPlayAnimation(ExCguiStatus::LOOP);
}

// Only hides the window; the object is kept for the next OpenPhotoEdit.
void DeckSlotEditing::HidePhotoEdit(bool quick) {
  if (editor_.selPhotoEditCtrl) editor_.selPhotoEditCtrl->SetActive(false, quick);
}

// Called by DeckSaving after the party was reloaded, so the window reads its lists again instead
// of showing the earlier ones. It is skipped while the window doesn't exist or isn't initialised.
void DeckSlotEditing::RefreshPhotoEdit() {
  if (editor_.selPhotoEditCtrl && editor_.selPhotoEditCtrl->IsInit()) editor_.selPhotoEditCtrl->Reload();
}

// The photo window's flag is separate from the editor's isChangeClone, so both have to be asked to
// know whether the party has unsaved changes.
bool DeckSlotEditing::IsPhotoEditChanged() const {
  return editor_.selPhotoEditCtrl && editor_.selPhotoEditCtrl->isChangeClone;
}

// Called when a save begins. If that save fails, DeckSaving raises the editor's own flag instead,
// so the photo changes still count as unsaved.
void DeckSlotEditing::ClearPhotoEditChange() {
  if (editor_.selPhotoEditCtrl) editor_.selPhotoEditCtrl->isChangeClone = false;
}
