/*
 * Stores the party being edited and runs the windows that change it or guard it. Edits go into the
 * editor's currentDeckClone and raise isChangeClone; Save starts one coroutine that sends the
 * clone, waits for the answer, reloads the party and then runs the caller's continuation. The
 * shared answer handler picks its branch from currentMode, so a window that uses it needs its mode
 * entered before it is answered. After a failed request the continuation is skipped and the clone
 * stays marked as unsaved.
 */
#include "chara/party/deck_saving.h"

#include "chara/party/deck_refresh.h"
#include "chara/party/deck_slot_editing.h"
#include "chara/party/recommend/recommended_deck_window_ctrl.h"
#include "chara/party/tactics/sel_tactics_skill_info_window_ctrl.h"
#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/master_skill/master_skill_pack_data.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/tactics.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/training/training_enemy_info.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/quest/quest_skip_windows_ctrl.h"

namespace {

using Mode = SelCharaDeckCtrl::Mode;
using Category = UserDeckData::Category;
using Window = CguiOpenWindowCtrl;

// Index of the agreeing button in the two-button windows answered here; 0 is the other button.
constexpr int kPositive = 1;

// OW_DISCARD_CHARA_TAB is not among these: its answer ends in a tab change and has a branch of its
// own.
bool IsCharaConfirm(Mode mode) {
  return mode == Mode::OW_DISCARD_CHARA_RETRUEN || mode == Mode::OW_DISCARD_CHARA_MOVE_SCENE;
}
bool IsPhotoConfirm(Mode mode) {
  return mode == Mode::OW_DISCARD_PHOTO_RETRUEN || mode == Mode::OW_DISCARD_PHOTO_MOVE_SCENE;
}

}  // namespace

// The answer handler relies on this order: the first entry is index 0 and discards, the second is
// index 1, equal to kPositive, and saves.
Window::ButtonList SelCharaDeckCtrl::questionButtonSet() {
  return {{Window::BTN_TYPE::NEGATIVE, PrjUtil::MakeMessage("放棄並移動")},
          {Window::BTN_TYPE::POSITIVE, PrjUtil::MakeMessage("保存並移動")}};
}

void DeckSaving::Init() {
  const CharaDeckGUI::CharaDeck& deck = editor_.guiData->charaDeck;
  if (deck.Btn_TacticsChange) {
    deck.Btn_TacticsChange->AddOnClickListener({this, [this] { OnClickTacticsChangeButton(); }});
  }
  if (deck.iconTacticsSkillBase) {
    deck.iconTacticsSkillBase->GetOrAdd<CguiTouchTrigger>().AddListener({this, &DeckSaving::OnTouchTacticsSkillIcon});
  }
}

// The lists are gathered through callbacks when the window asks for them, so it works on the clone
// and the quest that are current at that time.
void DeckSaving::Register() {
  CanvasManager::HdlOpenWindowRecommendedDeck().Register({.filterButton = editor_.guiData->charaDeck.Btn_AutoDeck,
                                                          .funcGetTargetBaseList = {this, &DeckSaving::RecommendTarget},
                                                          .funcDisideTarget = {this, &DeckSaving::OnDecideRecommend},
                                                          .questOneId = {this, [this] { return editor_.questOneId; }}});
}

// Outside the top modes this returns nullopt before any mode change. Otherwise it enters
// OW_RECOMMEND, which OnDecideRecommend leaves again, so the two belong together.
std::optional<RecommendedDeckWindowCtrl::SortTarget> DeckSaving::RecommendTarget() {
  SelCharaDeckCtrl& e = editor_;
  if (!e.IsTopMode()) return std::nullopt;
  e.SetMode(Mode::OW_RECOMMEND);
  return RecommendedDeckWindowCtrl::SortTarget{.charaList = e.haveCharaPackList,
                                               .deckCharaList = e.currentDeckClone->charaIdList,
                                               .photoList = e.havePhotoPackList,
                                               .deckPhotoList = e.currentDeckClone->equipPhotoList};
}

// Leaves OW_RECOMMEND with or without a result; an empty one leaves the clone's members and photos
// as they were.
void DeckSaving::OnDecideRecommend(const std::optional<RecommendedDeckWindowCtrl::SortTarget>& result) {
  SelCharaDeckCtrl& e = editor_;
  e.BackMode();
  if (!result) return;
  // Nothing is sent until the player saves.
  e.currentDeckClone->charaIdList = result->deckCharaList;
  e.currentDeckClone->equipPhotoList = result->deckPhotoList;
  e.isChangeClone = true;
  e.ChangeDeckInfo(-1);
  // Raised again after the redraw, so the recommended party counts as unsaved whatever the redraw
  // left in the flag.
  e.isChangeClone = true;
}

// A call made while a save is running is ignored and its continuation dropped, so a second tap
// can't send the party twice.
void DeckSaving::Save(RequestCallBack continuation) {
  if (editor_.currentEnumerator) return;
  editor_.currentEnumerator = editor_.StartRoutine(RequestUpdateDeck(std::move(continuation)));
}

// Without a change there is no request and no wait, just the reload and the continuation. Callers
// such as OnCloseTacticsSkillInfoWindowCallback can therefore save without checking for changes
// first.
Routine DeckSaving::RequestUpdateDeck(RequestCallBack continuation) {
  SelCharaDeckCtrl& e = editor_;
  // The window whose answer started this save, if any: a failure leaves it as its close button would.
  const Mode answered = e.currentMode;
  // A save can also start in a top mode or one of the two edit modes, where there is no window to
  // leave: OW_DISCARD_CHARA_TAB gives true, PHOTO_EDIT gives false.
  const bool fromWindow =
      !SelCharaDeckCtrl::IsTopMode(answered) && answered != Mode::DECK_EDIT && answered != Mode::PHOTO_EDIT;
  bool sent = false;
  // The photo editor has a change flag of its own, but its callbacks write into the same clone, so
  // both flags lead to the same request. The flag is lowered before the wait, so that an edit made
  // meanwhile can raise it again.
  if (e.SlotEditing().IsPhotoEditChanged()) {
    e.SlotEditing().ClearPhotoEditChange();
    sent = true;
  } else if (e.isChangeClone) {
    e.isChangeClone = false;
    sent = true;
  }
  if (sent) {
    if (e.setupParam.deckCategory != Category::TRAINING) {
      // The option is changed on a clone, which leaves the cached optionData untouched here. It
      // records which party was used last for this category; training has no such field.
      UserOptionData option = DataManager::DmUserInfo().optionData->Clone();
      if (e.setupParam.deckCategory == Category::PVP) {
        const Shared<PvpStaticData> season = DataManager::DmPvp().GetPvpStaticDataBySeasonID(e.setupParam.pvpSeasonId);
        (season && season->type == PvpStaticData::Type::SPECIAL ? option.CurrentSpPvpParty : option.CurrentPvpParty) =
            e.currentDeckClone->id;
      } else {
        option.CurrentQuestParty = e.currentDeckClone->id;
      }
      DataManager::DmUserInfo().RequestActionUpdateUserOption(option);
    }
    DataManager::DmDeck().RequestActionUpdateDeck(*e.currentDeckClone);
    if (!co_await RequestsAnswered()) {
      // Nothing was stored: the party keeps its changes, and nothing goes on as if it had been saved.
      e.isChangeClone = true;
      // The mode may have changed during the wait; a BackMode from some other mode would leave the
      // wrong one.
      if (fromWindow && e.currentMode == answered) e.BackMode();
      co_return;
    }
  }
  // The order matters: the reload comes first, the photo editor then reads the reloaded party, and
  // the continuation may change tab, mode or scene on top of that.
  e.ReloadDeckData(e.currentDeckClone->id);
  e.SlotEditing().RefreshPhotoEdit();
  continuation();
}

void DeckSaving::OpenDiscardConfirm() {
  Window& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup(PrjUtil::MakeMessage("確認"), PrjUtil::MakeMessage("編成已變更"), SelCharaDeckCtrl::questionButtonSet(),
               true, {this, &DeckSaving::OnSelectOpenWindowButtonCallback});
  window.Open();
}

// Answers that discard or cancel leave the window's mode at once. Answers that save leave it in
// the continuation, after the party is stored.
bool DeckSaving::OnSelectOpenWindowButtonCallback(int index) {
  SelCharaDeckCtrl& e = editor_;
  // Copied because the continuations run after a wait, when currentMode may be different.
  const Mode mode = e.currentMode;
  if (index == Window::CLOSE_BUTTON_INDEX) {
    e.BackMode();
    return true;
  }
  if (IsCharaConfirm(mode)) {
    if (index == kPositive) {
      Save({this, [this, mode] { AfterCharaConfirm(mode); }});
    } else {
      // Reloaded before the redraw, which would otherwise show the dropped edits.
      e.ReloadDeckData(e.GetDeckId());
      e.ChangeDeckInfo(e.GetDeckId());
      AfterCharaConfirm(mode);
    }
  } else if (IsPhotoConfirm(mode)) {
    if (index == kPositive) {
      Save({this, [this, mode] { AfterPhotoConfirm(mode); }});
    } else {
      e.ReloadDeckData(e.GetDeckId());
      AfterPhotoConfirm(mode);
    }
  } else if (mode == Mode::OW_DISCARD_CHARA_TAB) {
    // Held by value, so the continuation goes to the tab that was asked about even if the field
    // changes during the wait.
    const int tab = e.selectTabIndexTemporary;
    if (index == kPositive) {
      Save({this, [this, tab] {
              // SelectTab comes after the save: with isChangeClone still raised, OnSelectDeckTab
              // would refuse the tab and ask again.
              editor_.BackMode();
              editor_.SlotEditing().SelectTab(tab);
            }});
    } else {
      e.BackMode();
      e.ReloadDeckData(e.GetDeckId());
      e.ChangeDeckInfo(e.GetDeckId());
      e.SlotEditing().SelectTab(tab);
    }
  } else if (mode == Mode::OW_MASTER_SKILL) {
    if (index == kPositive) {
      // Until OK the choice lives in the window alone, so cancelling has nothing to undo.
      e.currentDeckClone->masterSkillId = MasterSkillWindow().choiceMasterSkillId;
      e.isChangeClone = true;
      e.ChangeDeckInfo(-1);
      Save({this, [this] {
              editor_.touchRect = true;
              editor_.BackMode();
            }});
    } else {
      e.BackMode();
    }
  } else if (mode == Mode::OW_PARTY_NAME || mode == Mode::OW_ERROR_ALLOUT_CHARA || mode == Mode::OW_ENEMY_INFO ||
             mode == Mode::OW_RECOMMEND || mode == Mode::OW_QUEST_SKIP) {
    // These windows have nothing to store here, so leaving their mode is enough for either button.
    e.BackMode();
  }
  return true;
}

// BackMode runs first, so IsTopMode below tests the mode under the confirmation. That is also why
// the confirmation's own mode comes in as an argument. From a top mode there is no higher view to
// change to, and forceReturnTop is raised instead.
void DeckSaving::AfterCharaConfirm(Mode window) {
  SelCharaDeckCtrl& e = editor_;
  e.BackMode();
  if (window == Mode::OW_DISCARD_CHARA_MOVE_SCENE) {
    CanvasManager::HdlCmnMenu().MoveSceneByMenu(e.OnClickMoveSequenceName, e.OnClickMoveSequenceArgs);
  } else if (e.IsTopMode()) {
    e.forceReturnTop = true;
  } else {
    e.ChangeMode(Mode::DECK_TOP);
  }
}

void DeckSaving::AfterPhotoConfirm(Mode window) {
  SelCharaDeckCtrl& e = editor_;
  e.BackMode();
  if (window == Mode::OW_DISCARD_PHOTO_RETRUEN) {
    e.ChangeMode(Mode::PHOTO_TOP);
  } else {
    CanvasManager::HdlCmnMenu().MoveSceneByMenu(e.OnClickMoveSequenceName, e.OnClickMoveSequenceArgs);
  }
}

// Builds the window on first use and keeps it in guiData, so the reference stays valid for later
// calls and the rows are attached once.
CharaDeckGUI::CharaDeckWindow& DeckSaving::MasterSkillWindow() {
  std::optional<CharaDeckGUI::CharaDeckWindow>& window = editor_.guiData->owMasterSkill;
  if (!window) {
    window.emplace(CanvasManager::HdlOpenWindowUserSkill().GetNode());
    // Assigned before Attach, so that rows get their click listener when they are created. The
    // listener holds the row and not an index, because a row can be redrawn for another skill.
    masterSkillRows_.onCreate = {
        this, [this](CharaDeckGUI::MasterSkillButton& row) {
          row.CharaDeck_UserSkill_Btn->AddOnClickListener({this, [this, &row] { OnClickMasterSkillButton(row); }});
        }};
    masterSkillRows_.Attach(*window->ScrollView, {this, &DeckSaving::OnUpdateItemMasterSkill});
  }
  return *window;
}

// Serves both the window's header and its rows, and skips widgets that are null. An unknown skill
// clears the name and the text and hides the level, but the icon keeps its last image.
void DeckSaving::ShowMasterSkill(const Shared<MasterSkillPackData>& skill, const Ref<CguiTextCtrl>& name,
                                 const Ref<CguiTextCtrl>& level, const Ref<CguiTextCtrl>& info,
                                 const Ref<CguiImageCtrl>& icon) const {
  const bool known = skill && skill->staticData;
  if (name) name->SetText(known ? skill->staticData->skillName : "");
  if (!known) {
    if (level) level->GetNode().SetActive(false);
    if (info) info->SetText("");
    return;
  }
  DeckRefresh::ShowMasterSkillLevel(level, skill->id);
  if (info) info->SetText(skill->staticData->MakeSkillText(skill->dynamicData.level, false));
  if (icon) icon->SetImageByName(skill->staticData->iconMiniName());
}

void DeckSaving::OpenMasterSkill() {
  SelCharaDeckCtrl& e = editor_;
  CharaDeckGUI::CharaDeckWindow& window = MasterSkillWindow();
  e.SetMode(Mode::OW_MASTER_SKILL);
  const int current = e.currentDeckClone->masterSkillId;
  Shared<MasterSkillPackData> skill =
      FirstWhere(e.haveMasterSkillList, [current](const auto& owned) { return owned->id == current; });
  // A skill outside the owned list is looked up in the character data; if that gives nothing
  // either, ShowMasterSkill shows it as unknown.
  if (!skill) skill = DataManager::DmChara().GetUserMasterSkillData(current);
  ShowMasterSkill(skill, window.Txt_UserSkill, window.Txt_UserSkillLevel, window.Txt_SkillInfo, window.Icon_Skill);
  // Set before Show, because OnUpdateItemMasterSkill compares each row with it to mark the current
  // one.
  window.choiceMasterSkillId = current;
  masterSkillRows_.Show(Count(e.haveMasterSkillList));
  window.Window->Setup(std::nullopt, std::nullopt, Window::PresetType::CANCEL_OK, true,
                       {this, &DeckSaving::OnSelectOpenWindowButtonCallback});
  window.Window->Open();
}

// With 5 owned skills, indexes 0 to 4 are drawn and a row for index 5 is hidden.
void DeckSaving::OnUpdateItemMasterSkill(CharaDeckGUI::MasterSkillButton& row, int index) {
  const std::vector<Shared<MasterSkillPackData>>& skills = editor_.haveMasterSkillList;
  if (!HasIndex(skills, index)) {
    row.baseObj->SetActive(false);
    return;
  }
  row.baseObj->SetActive(true);
  const Shared<MasterSkillPackData>& skill = skills[index];
  if (row.Current) row.Current->SetActive(skill->id == MasterSkillWindow().choiceMasterSkillId);
  ShowMasterSkill(skill, row.Txt_UserSkill, row.Txt_UserSkillLevel, row.Txt_SkillInfo, row.Icon_Skill);
}

// Changes the choice in the window and not the party; the refresh then moves the mark to the new
// row.
void DeckSaving::OnClickMasterSkillButton(CharaDeckGUI::MasterSkillButton& row) {
  const std::optional<int> index = masterSkillRows_.IndexOf(*row.baseObj);
  if (!index || !HasIndex(editor_.haveMasterSkillList, *index)) return;
  MasterSkillWindow().choiceMasterSkillId = editor_.haveMasterSkillList[*index]->id;
  masterSkillRows_.Refresh();
}

// The data is checked before the mode is entered, as without a window nothing would leave
// OW_ENEMY_INFO again.
void DeckSaving::OpenEnemyInfo() {
  if (!editor_.dayOfWeekData) return;
  editor_.SetMode(Mode::OW_ENEMY_INFO);
  TrainingEnemyInfo::SetupInfo(editor_.dayOfWeekData.Get(), {this, [this](int) {
                                                               editor_.BackMode();
                                                               return true;
                                                             }});
}

CharaDeckGUI::OrderCardWindow& DeckSaving::OrderCards() {
  std::optional<CharaDeckGUI::OrderCardWindow>& window = editor_.guiData->orderCardWindow;
  if (!window) window.emplace(CanvasManager::HdlOpenWindowOrderCard().GetNode());
  return *window;
}

// The window has to exist before the redraw: DrawOrderCardRow and DrawOrderCardTotals do nothing
// until it does.
void DeckSaving::OpenOrderCard() {
  CharaDeckGUI::OrderCardWindow& window = OrderCards();
  editor_.ChangeDeckInfo(-1);
  window.owCtrl->Setup(std::nullopt, std::nullopt, std::nullopt, true);
  window.owCtrl->Open();
}

// Reads the stored window instead of calling OrderCards, so drawing the panel doesn't create it.
void DeckSaving::DrawOrderCardRow(int slot, const Shared<CharaPackData>& chara) {
  if (std::optional<CharaDeckGUI::OrderCardWindow>& window = editor_.guiData->orderCardWindow) {
    window->DrawRow(slot, chara);
  }
}

void DeckSaving::DrawOrderCardTotals(const DeckTotals::OrderCardCounts& cards) {
  if (std::optional<CharaDeckGUI::OrderCardWindow>& window = editor_.guiData->orderCardWindow) {
    window->DrawTotals(cards);
  }
}

void DeckSaving::OpenQuestSkip() {
  CanvasManager::HdlQuestSkipWindowsCtrl().InitializeWindow(editor_.questOneId, editor_.GetDeckId());
}

void DeckSaving::OnClickTacticsChangeButton() {
  if (editor_.IsTopMode()) OpenTacticsSkillInfoWindow();
}

void DeckSaving::OnTouchTacticsSkillIcon() {
  // Tested before the sound, so a touch that opens nothing stays silent.
  if (!editor_.IsTopMode()) return;
  SoundManager::Play("prd_se_click");
  OpenTacticsSkillInfoWindow();
}

void DeckSaving::OpenTacticsSkillInfoWindow() {
  SelCharaDeckCtrl& e = editor_;
  e.SetMode(Mode::OW_TACTICS_SKILL_INFO);
  const UserDeckData& party = *e.currentDeckClone;
  CanvasManager::HdlOpenWindowTacticsSkillInfo().Open(
      {.closeEndCb = {this, &DeckSaving::OnCloseTacticsSkillInfoWindowCallback},
       .pvpTacticsTypeId = party.pvpTacticsTypeId,
       .pvpTacticsTermsTypeId = party.pvpTacticsTermsTypeId,
       .pvpTacticsTermsValueId = party.pvpTacticsTermsValueId});
}

// Writes just the ids that differ, so closing without an edit doesn't raise the flag. Icon and
// name follow the type id alone: if the value id goes from 3 to 5 under the same type, one field
// is written and nothing is redrawn.
void DeckSaving::OnCloseTacticsSkillInfoWindowCallback() {
  SelCharaDeckCtrl& e = editor_;
  const SelTacticsSkillInfoWindowCtrl::EditResultData result =
      CanvasManager::HdlOpenWindowTacticsSkillInfo().GetEditResultData();
  UserDeckData& party = *e.currentDeckClone;
  const CharaDeckGUI::CharaDeck& deck = e.guiData->charaDeck;
  if (result.pvpTacticsTypeId != party.pvpTacticsTypeId) {
    party.pvpTacticsTypeId = result.pvpTacticsTypeId;
    e.isChangeClone = true;
    if (deck.iconTacticsSkill) deck.iconTacticsSkill->Replace(party.pvpTacticsTypeId);
    const Shared<TacticsStaticSkill> skill = DataManager::DmChara().GetTacticsSkillStaticData(party.pvpTacticsTypeId);
    if (deck.Txt_SkillName) deck.Txt_SkillName->SetText(skill ? skill->skillName : "");
  }
  if (result.pvpTacticsTermsTypeId != party.pvpTacticsTermsTypeId) {
    party.pvpTacticsTermsTypeId = result.pvpTacticsTermsTypeId;
    e.isChangeClone = true;
  }
  if (result.pvpTacticsTermsValueId != party.pvpTacticsTermsValueId) {
    party.pvpTacticsTermsValueId = result.pvpTacticsTermsValueId;
    e.isChangeClone = true;
  }
  // Also what was changed before the window is sent now.
  Save({this, [this] { editor_.BackMode(); }});
}
