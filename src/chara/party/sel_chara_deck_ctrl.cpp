/*
 * Holds the party editor's state machine and its one click handler, and passes the work on slots,
 * saving and redrawing to three collaborators that read and write the same public fields. Init
 * builds the widgets and must come before any Setup; Setup then resets the state for each host,
 * takes clones of the parties and draws the chosen one. Clicks and the host's calls are judged by
 * currentMode, so a request that does not fit the mode is dropped. Results go back to the host
 * through read-and-clear flags, the callbacks in setupParam and GetEditResultData.
 */
#include "chara/party/sel_chara_deck_ctrl.h"

#include "chara/party/deck_refresh.h"
#include "chara/party/deck_saving.h"
#include "chara/party/deck_slot_editing.h"
#include "chara/photo/sel_photo_edit_ctrl.h"
#include "core/prj_util.h"
#include "data/chara/chara_pack_data.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/deck/data_manager_deck.h"
#include "data/event/data_manager_event.h"
#include "data/master_skill/master_skill_pack_data.h"
#include "data/photo/data_manager_photo.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/training/data_manager_training.h"
#include "data/user/data_manager_user_info.h"
#include "engine/templates/resources.h"
#include "engine/ui/canvas.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/shared_windows.h"
#include "ui/windows/quest/quest_skip_windows_ctrl.h"

namespace {

using Mode = SelCharaDeckCtrl::Mode;
using Category = UserDeckData::Category;

constexpr const char* kTemplate = "SelCmn/GUI/Prefab/GUI_CharaDeck";
// The training party of a weekday is this plus the weekday, and Sunday's the last of the seven.
constexpr int kTrainingDeckBase = 200;
constexpr int kSundayTrainingDeckId = 207;

}  // namespace

REGISTER_COMPONENT(SelCharaDeckCtrl);

PartyEditor& CanvasManager::HdlSelCharaDeck() {
  return Windows().Get<SelCharaDeckCtrl>(WindowId::CharaDeck, &SelCharaDeckCtrl::Init);
}

const std::vector<std::string> SelCharaDeckCtrl::weekList = {"星期一", "星期二", "星期三", "星期四",
                                                             "星期五", "星期六", "星期日"};

// The collaborators receive a reference to an editor that is still being constructed. The shared
// fields are declared before them and so exist already, but the collaborators are made in the
// order of declaration: the constructor of DeckSlotEditing cannot use Saving() or Refresh() yet.
SelCharaDeckCtrl::SelCharaDeckCtrl()
    : removeButttonCharaData(MakeShared<CharaPackData>()),
      removeButttonPhotoData(MakeShared<PhotoPackData>()),
      slotEditing_(std::make_unique<DeckSlotEditing>(*this)),
      saving_(std::make_unique<DeckSaving>(*this)),
      refresh_(std::make_unique<DeckRefresh>(*this)) {}

// Defined here because the header only forward-declares the three collaborators, and unique_ptr
// needs their complete types to delete them.
SelCharaDeckCtrl::~SelCharaDeckCtrl() = default;

bool SelCharaDeckCtrl::IsTopMode(Mode mode) {
  return mode == Mode::DECK_TOP || mode == Mode::PHOTO_TOP || mode == Mode::ACCESSORY_TOP;
}

// guiData has to be made before the rest, since the animations, SetupButtons and the calls below
// go through it. SetMode leaves preMode at INVALID here, because currentMode starts as INVALID.
void SelCharaDeckCtrl::Init() {
  Node& root = Resources::Instantiate(kTemplate, GetNode());
  GetNode().SetParent(CanvasManager::MainCanvasFront().GetNode());
  guiData = std::make_unique<GUI>(root);
  // Its getter sets the quest-skip window up, which the editor opens for its quest.
  CanvasManager::HdlQuestSkipWindowsCtrl();

  SetMode(Mode::DECK_TOP);
  CharaDeckGUI::CharaDeck& deck = guiData->charaDeck;
  deck.DeckSelect->ExInit();
  deck.DeckSelect->ExPauseAnimation(ExCguiStatus::START);
  if (guiData->anim) {
    guiData->anim->ExInit();
    guiData->anim->ExPauseAnimation(ExCguiStatus::START);
  }
  slotEditing_->Init();
  saving_->Init();
  SetupButtons();
  // The panel is the button's parent node. It is put on the last frame of its END animation before
  // it is hidden, so it does not rest in a half-played pose; Update looks after it from then on.
  if (const Ref<CguiButtonCtrl> remove = deck.Btn_PhotoRemove) {
    Node& panel = *remove->GetNode().Parent();
    if (const Ref<ExAnimator> anim = panel.Get<ExAnimator>()) {
      anim->ExInit();
      anim->ExPauseAnimationLastFrame(ExCguiStatus::END);
    }
    panel.SetActive(false);
  }
}

// All these buttons share OnClickButton, which tells them apart by address. A button that the
// prefab lacks is skipped. Btn_EditOk is registered apart only because it takes another sound.
void SelCharaDeckCtrl::SetupButtons() {
  CharaDeckGUI::CharaDeck& deck = guiData->charaDeck;
  const auto listen = [this](const Ref<CguiButtonCtrl>& button) {
    if (button) button->AddOnClickListener({this, &SelCharaDeckCtrl::OnClickButton});
  };
  if (deck.Btn_EditOk) {
    deck.Btn_EditOk->AddOnClickListener({this, &SelCharaDeckCtrl::OnClickButton}, CguiButtonCtrl::SoundType::DISIDE);
  }
  for (const Ref<CguiButtonCtrl>& button :
       {deck.Btn_ToBattle, deck.Btn_QuestSkip, deck.Btn_SkillChange, deck.Btn_StaySkillSetting, deck.Btn_PartyName,
        deck.Btn_PhotoRemove, deck.Btn_OrderCardInfo, deck.Btn_EnemyInfo}) {
    listen(button);
  }
}

// Reads the options from a local copy, so a user without stored options gets the defaults of
// UserOptionData instead of a null access.
int SelCharaDeckCtrl::FirstDeckId() const {
  const Shared<UserOptionData>& stored = DataManager::DmUserInfo().optionData;
  const UserOptionData option = stored ? *stored : UserOptionData{};
  switch (setupParam.deckCategory) {
    case Category::PVP: {
      const Shared<PvpStaticData> season = DataManager::DmPvp().GetPvpStaticDataBySeasonID(setupParam.pvpSeasonId);
      // A season that is not found counts as an ordinary one and gives CurrentPvpParty.
      return season && season->type == PvpStaticData::Type::SPECIAL ? option.CurrentSpPvpParty : option.CurrentPvpParty;
    }
    case Category::TRAINING:
      // Day 0 is Sunday and would give 200, which lies outside the seven ids 201 to 207, so it is
      // mapped to 207 by hand. Day 3 gives 200 + 3 = 203.
      return setupParam.trainingDay == 0 ? kSundayTrainingDeckId : kTrainingDeckBase + setupParam.trainingDay;
    default:
      return option.CurrentQuestParty;
  }
}

// The order matters: the flags and the old selection go first, then the clones are settled, then
// the quest and helper data, and only then is the view drawn from them.
void SelCharaDeckCtrl::Setup(const SetupParam& param, int questId) {
  // The last host's visit leaves nothing behind: its sequence, its flags and its choice.
  currentEnumerator.Stop();
  touchRect = false;
  animeFinished = false;
  forceReturnTop = false;
  // The party tutorial sets isTutorial before the editor is shown, and clears it itself.
  selectCharaData.reset();
  OnClickMoveSequenceName = SceneName::None;
  OnClickMoveSequenceArgs = nullptr;

  setupParam = param;
  int deckId = FirstDeckId();
  // Without a reload the clones and currentDeckClone of the last visit stay in use, and the id
  // from FirstDeckId is not applied. The first visit always loads, as the list is still empty.
  if (param.isReload || deckCloneList.empty()) deckId = ReloadDeckData(deckId);

  dayOfWeekData = nullptr;
  isEnemyInfo = questId >= 0;
  questOneId = questId;
  // A training host passes a quest id below 0, and the quest comes from the weekday's data. If
  // that day has no entry, isEnemyInfo stays false and questOneId stays below 0.
  if (questId < 0 && param.deckCategory == Category::TRAINING) {
    if (const Shared<TrainingPackData> training = DataManager::DmTraining().GetTrainingPackData()) {
      dayOfWeekData =
          ValueOr(training->staticData->dayOfWeekDataList, static_cast<DayOfWeek>(param.trainingDay), nullptr);
      if (dayOfWeekData) {
        isEnemyInfo = true;
        questOneId = dayOfWeekData->questOneId();
      }
    }
  }
  // Cleared first, so that a set-up without a quest does not keep the enemy mask of the one
  // before.
  enemyAttribute = {};
  if (isEnemyInfo) {
    if (const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(questOneId)) {
      enemyAttribute = quest->questOne->ennemyAttrMask;
    }
  }

  helperPackData = param.helperPackData;
  // helperCharaData is never null after this: an empty CharaPackData stands for no helper, for an
  // attrIndex outside the helper's list and for an empty entry in it.
  helperCharaData = MakeShared<CharaPackData>();
  if (helperPackData && HasIndex(helperPackData->HelperCharaSetList, param.attrIndex)) {
    if (const Shared<CharaPackData>& chara = helperPackData->HelperCharaSetList.at(param.attrIndex).helpChara) {
      helperCharaData = chara;
    }
  }

  // Assigned directly and not by SetMode, which would carry the mode that the last visit ended in
  // over into preMode.
  currentMode = Mode::DECK_TOP;
  preMode = Mode::INVALID;
  StartTopView();
  slotEditing_->SetupTabs();
  refresh_->SetupForHost();
  // Needs a currentDeckClone, which ReloadDeckData takes from the first party when the wanted id
  // is not found.
  ChangeDeckInfo(currentDeckClone->id);
  slotEditing_->Register();
  saving_->Register();
}

// The three tabs act as one radio group that is set by hand here: index 1 on the character tab, 0
// on the other two.
void SelCharaDeckCtrl::StartTopView() {
  CharaDeckGUI::CharaDeck& deck = guiData->charaDeck;
  deck.Btn_Chara->SetToggleIndex(1);
  deck.Btn_Photo->SetToggleIndex(0);
  deck.Btn_Accessory->SetToggleIndex(0);
  slotEditing_->ClosePhotoEdit();
  deck.DeckSelect->ExPauseAnimation(ExCguiStatus::START);
  for (const CharaDeckGUI::IconCharaPack& pack : deck.iconCharaPacks) {
    if (pack.iconChara->anime) pack.iconChara->anime->ExPauseAnimation(ExCguiStatus::START);
  }
  if (guiData->anim) {
    guiData->anim->ExPlayAnimation(ExCguiStatus::END);
    guiData->anim->ExPlayAnimation(ExCguiStatus::START);
  }
}

// Drops every unsaved edit, so callers must have settled the question about changes before. The
// current party is a clone of an entry in deckCloneList, not the entry itself, so the two are
// separate objects.
int SelCharaDeckCtrl::ReloadDeckData(int selectDeckId) {
  isChangeClone = false;
  slotEditing_->ClearPhotoEditChange();
  deckCloneList.clear();
  const std::vector<Shared<UserDeckData>>& decks = DataManager::DmDeck().GetUserDeckList(setupParam.deckCategory);
  for (int i = 0; i < Count(decks); ++i) {
    Shared<UserDeckData> clone = decks[i]->Clone();
    // Training parties are named by their position in the list, not by id: the entry at index 0
    // gets the first name of weekList. Entries past the seventh keep their own name.
    if (setupParam.deckCategory == Category::TRAINING && HasIndex(weekList, i)) clone->name = weekList.at(i);
    deckCloneList.push_back(std::move(clone));
  }
  // -1 asks for the default, party 1.
  if (selectDeckId == -1) selectDeckId = 1;
  const Shared<UserDeckData> chosen =
      FirstWhere(deckCloneList, [&](const auto& deck) { return deck->id == selectDeckId; });
  if (chosen) {
    currentDeckClone = chosen->Clone();
  } else if (!deckCloneList.empty()) {
    currentDeckClone = deckCloneList.front()->Clone();
    // The id is corrected to the party really taken, because the caller gets it back. Asking for 9
    // when the list starts with party 1 and has no 9 returns 1.
    selectDeckId = currentDeckClone->id;
  }

  // The owned characters must be read before RebuildCharaList, and all the lists are filled before
  // RefreshCharaList runs.
  haveCharaPackList = ValuesOf(DataManager::DmChara().GetUserCharaMap());
  slotEditing_->RebuildCharaList();
  havePhotoPackList = ValuesOf(DataManager::DmPhoto().GetUserPhotoMap());
  haveMasterSkillList = ValuesOf(DataManager::DmChara().GetUserMasterSkillMap());
  slotEditing_->RefreshCharaList();
  return selectDeckId;
}

void SelCharaDeckCtrl::SetActive(bool shown, bool quick) {
  // Done while the editor's node is still active; the node is switched off only afterwards.
  if (!shown) slotEditing_->HidePhotoEdit(quick);
  GetNode().SetActive(shown);
}

int SelCharaDeckCtrl::GetDeckId() const { return currentDeckClone ? currentDeckClone->id : 0; }

PartyEditor::EditResultData SelCharaDeckCtrl::GetEditResultData() const {
  return {.currentDeckId = GetDeckId(), .editDeck = deckCloneList, .helperData = setupParam.helperPackData};
}

// Undoes the SetMode in OnClickGotoBattle: from DECK_TOP the modes went to GO_BATTLE with DECK_TOP
// as the previous one, and the swap restores DECK_TOP. In other modes it does nothing, so a late
// call is harmless to the mode.
void SelCharaDeckCtrl::CancelBattleStart() {
  if (currentMode == Mode::GO_BATTLE) BackMode();
}

// The three flags are cleared by reading: one event gives true once, and a second call in the same
// frame already gives false. Each flag should therefore have a single reader.
bool SelCharaDeckCtrl::ForceReturnTop() { return std::exchange(forceReturnTop, false); }
bool SelCharaDeckCtrl::TouchRect() { return std::exchange(touchRect, false); }
bool SelCharaDeckCtrl::AnimeFinished() { return std::exchange(animeFinished, false); }

bool SelCharaDeckCtrl::IsChangeClone() const { return isChangeClone || slotEditing_->IsPhotoEditChanged(); }

// Only one step of history is kept. Two calls in a row lose the first mode, and setting the
// current mode again makes BackMode a step to the same mode.
void SelCharaDeckCtrl::SetMode(Mode next) {
  preMode = currentMode;
  currentMode = next;
}

void SelCharaDeckCtrl::BackMode() { std::swap(currentMode, preMode); }

// Handles just three steps back: PHOTO_EDIT to PHOTO_TOP, DECK_EDIT to DECK_TOP and PHOTO_TOP to
// DECK_TOP. Any other pair is ignored without a sign, so a new transition needs its own branch or
// SetMode.
void SelCharaDeckCtrl::ChangeMode(Mode next) {
  if (next == currentMode) return;
  if (currentMode == Mode::PHOTO_EDIT && next == Mode::PHOTO_TOP) {
    slotEditing_->CancelSelect();
    SetMode(Mode::PHOTO_TOP);
    slotEditing_->ClosePhotoEdit();
    slotEditing_->RefreshPhotoEdit();
    // -1 redraws the panel and keeps the present party.
    ChangeDeckInfo(-1);
    // SetMode has just stored PHOTO_EDIT as the previous mode. Overwriting it keeps a later
    // BackMode from returning to the closed photo panel.
    preMode = Mode::PHOTO_TOP;
  } else if (currentMode == Mode::DECK_EDIT && next == Mode::DECK_TOP) {
    slotEditing_->CancelSelect();
    SetMode(Mode::DECK_TOP);
    // The mode changes at once, while the slide is still playing; animeFinished is set only when
    // it ends, for the host to collect through AnimeFinished.
    guiData->charaDeck.DeckSelect->ExPlayAnimation(ExCguiStatus::END, {this, [this] { animeFinished = true; }});
    if (guiData->charaDeck.iconTacticsSkillBase && guiData->charaDeck.iconTacticsSkillBase->IsActive() &&
        guiData->charaDeck.iconTacticsSkillChangeMark) {
      guiData->charaDeck.iconTacticsSkillChangeMark->SetActive(true);
    }
  } else if (currentMode == Mode::PHOTO_TOP && next == Mode::DECK_TOP) {
    // The switch of tab is left to OnClickToggle. No real click has moved the toggle, so its index
    // is set here, and only if the switch was accepted.
    if (slotEditing_->OnClickToggle(*guiData->charaDeck.Btn_Chara, 0)) guiData->charaDeck.Btn_Chara->SetToggleIndex(1);
  }
}

void SelCharaDeckCtrl::ChangeDeckInfo(int deckId) { refresh_->ChangeDeckInfo(deckId); }

bool SelCharaDeckCtrl::FinishedAnim() const { return !guiData->charaDeck.DeckSelect->ExIsPlaying(); }

// True means that the editor has dealt with the press and stays open; cb is then not called. False
// means that it is leaving, and cb runs when the END animation is over, or at once if there is no
// animation.
bool SelCharaDeckCtrl::OnClickMenuReturn(Callback<> cb) {
  const bool changed = IsChangeClone();
  if (IsTopMode()) {
    if (changed) {
      SetMode(Mode::OW_DISCARD_CHARA_RETRUEN);
      saving_->OpenDiscardConfirm();
      return true;
    }
    // In INVALID no branch of OnClickButton passes its mode check, so clicks during the closing
    // animation have no effect.
    SetMode(Mode::INVALID);
    if (guiData->anim) {
      guiData->anim->ExPlayAnimation(ExCguiStatus::END, cb);
    } else {
      cb();
    }
    return false;
  }
  // While a window's mode or GO_BATTLE is current, neither branch applies: the press is swallowed
  // and true is returned.
  if (currentMode == Mode::DECK_EDIT || currentMode == Mode::PHOTO_EDIT) {
    const bool photo = currentMode == Mode::PHOTO_EDIT;
    if (changed) {
      SetMode(photo ? Mode::OW_DISCARD_PHOTO_RETRUEN : Mode::OW_DISCARD_CHARA_RETRUEN);
      saving_->OpenDiscardConfirm();
    } else {
      ChangeMode(photo ? Mode::PHOTO_TOP : Mode::DECK_TOP);
    }
  }
  return true;
}

// False lets the host move at once, either because nothing is unsaved or because the mode is none
// of those below. With true the target scene and its arguments are kept until the player has
// answered the question.
bool SelCharaDeckCtrl::OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs) {
  if (!IsChangeClone()) return false;
  if (currentMode == Mode::DECK_EDIT || IsTopMode()) {
    SetMode(Mode::OW_DISCARD_CHARA_MOVE_SCENE);
  } else if (currentMode == Mode::PHOTO_EDIT) {
    SetMode(Mode::OW_DISCARD_PHOTO_MOVE_SCENE);
  } else {
    return false;
  }
  OnClickMoveSequenceName = sceneName;
  OnClickMoveSequenceArgs = sceneArgs;
  saving_->OpenDiscardConfirm();
  return true;
}

void SelCharaDeckCtrl::OnClickButton(CguiButtonCtrl& button) {
  const CharaDeckGUI::CharaDeck& deck = guiData->charaDeck;
  // The null check lets a button that the prefab lacks be compared without ever matching.
  const auto is = [&button](const Ref<CguiButtonCtrl>& other) { return other && other.Get() == &button; };
  if (is(deck.Btn_EditOk)) {
    if (currentMode != Mode::DECK_EDIT) return;
    // The return to DECK_TOP is handed to Save as its continuation, so the edit mode is not left
    // by the click itself.
    saving_->Save({this, [this] {
                     ChangeMode(Mode::DECK_TOP);
                     touchRect = true;
                   }});
  } else if (is(deck.Btn_ToBattle)) {
    if (IsTopMode()) saving_->Save({this, &SelCharaDeckCtrl::OnClickGotoBattle});
  } else if (is(deck.Btn_QuestSkip)) {
    if (IsTopMode()) saving_->OpenQuestSkip();
  } else if (is(deck.Btn_SkillChange)) {
    if (IsTopMode()) saving_->OpenMasterSkill();
  } else if (is(deck.Btn_StaySkillSetting)) {
    if (currentMode == Mode::DECK_TOP) slotEditing_->OnClickStaySkillSetting();
  } else if (is(deck.Btn_PartyName)) {
    // ReloadDeckData overwrites the names of training parties with the weekdays, so a name given
    // here would not last.
    if (IsTopMode() && setupParam.deckCategory != Category::TRAINING) slotEditing_->OpenPartyName();
  } else if (is(deck.Btn_PhotoRemove)) {
    if (currentMode == Mode::PHOTO_TOP) slotEditing_->AskRemovePhoto();
  } else if (is(deck.Btn_EnemyInfo)) {
    if (currentMode == Mode::DECK_TOP || currentMode == Mode::DECK_EDIT || currentMode == Mode::PHOTO_TOP ||
        currentMode == Mode::ACCESSORY_TOP) {
      saving_->OpenEnemyInfo();
    }
  } else if (is(deck.Btn_OrderCardInfo)) {
    if (IsTopMode()) saving_->OpenOrderCard();
  }
}

// The continuation of Save for Btn_ToBattle. Without a host callback the mode stays as it is. The
// callback runs before the mode changes, so it still sees the top mode.
void SelCharaDeckCtrl::OnClickGotoBattle() {
  if (!setupParam.callbackGotoBattle) return;
  setupParam.callbackGotoBattle();
  SetMode(Mode::GO_BATTLE);
}

void SelCharaDeckCtrl::Update() { slotEditing_->UpdatePhotoRemovePanel(); }

void SelCharaDeckCtrl::OnDestroy() {
  // The master-skill window lies on the system canvas, outside the editor.
  if (!guiData || !guiData->owMasterSkill) return;
  if (const Ref<Node>& window = guiData->owMasterSkill->baseObj) window->Destroy();
}

Node& SelCharaDeckCtrl::GetCharaDeckRectTransform(int index) {
  // The index must be that of an existing slot icon; unlike the lookups by id below, there is no
  // fallback.
  return *guiData->charaDeck.iconCharaPacks.at(index).iconChara->iconCharaSet.iconBase;
}

// Null when no icon shows the id; the scale below then gives 1.
Ref<Node> SelCharaDeckCtrl::GetCharaDeckReserveRectTransform(FrameType type, int id) {
  CharaDeckGUI::IconChara* icon = guiData->SearchIconChara(type, id);
  return icon ? icon->iconCharaSet.iconBase : nullptr;
}

float SelCharaDeckCtrl::GetCharaDeckReserveScale(FrameType type, int id) {
  CharaDeckGUI::IconChara* icon = guiData->SearchIconChara(type, id);
  return icon ? icon->baseObj->LocalScale().x : 1;
}

Node& SelCharaDeckCtrl::GetCharaDeckEditOKBtnRectTransform() { return guiData->charaDeck.Btn_EditOk->GetNode(); }

Node& SelCharaDeckCtrl::GetCharaDeckEditToBattleBtnRectTransform() {
  return guiData->charaDeck.Btn_ToBattle->GetNode();
}

bool SelCharaDeckCtrl::IsPlayingAnimCharaDeckEditToBattleBtn() const {
  // An editor without this animator counts as not playing, so a tutorial that waits for the end
  // does not hang.
  return guiData->anim && guiData->anim->ExIsPlaying();
}

Node& SelCharaDeckCtrl::GetCharaDeckPhotoRadioBtnRectTransform() { return guiData->charaDeck.Btn_Photo->GetNode(); }

float SelCharaDeckCtrl::GetCharaDeckPhotoRadioBtnScale() {
  return guiData->charaDeck.Btn_Photo->GetNode().LocalScale().x;
}

Ref<Node> SelCharaDeckCtrl::GetCharaDeckPhotoRectTransform(int index) {
  const CharaDeckGUI::IconChara& icon = *guiData->charaDeck.iconCharaPacks.at(index).iconChara;
  // Only the first photo pocket of the slot is given, or null when the icon has none.
  return icon.photoRect.empty() ? nullptr : icon.photoRect.front();
}

float SelCharaDeckCtrl::GetCharaDeckPhotoScale(int index) {
  const CharaDeckGUI::IconChara& icon = *guiData->charaDeck.iconCharaPacks.at(index).iconChara;
  return icon.photoRect.empty() ? 1 : icon.photoRect.front()->LocalScale().x;
}

Ref<Node> SelCharaDeckCtrl::GetPhotoDeckRectTransform() {
  if (!selPhotoEditCtrl) return GetNode();
  return selPhotoEditCtrl->MainPhotoIconBase();
}

bool SelCharaDeckCtrl::IsPhotoDeckTouchRect() { return !selPhotoEditCtrl || selPhotoEditCtrl->TouchRect(); }

bool SelCharaDeckCtrl::IsPhotoEditPlayingAnim() const { return selPhotoEditCtrl && selPhotoEditCtrl->IsPlayingdAnim(); }

Ref<Node> SelCharaDeckCtrl::GetPhotoDeckReserveRectTransform(FrameType type, int id) {
  // Before the photo panel is made there is nothing to search, which gives the same answer as an
  // id that no cell shows.
  const SelPhotoEditCtrl::IconPhotoSet* cell = selPhotoEditCtrl ? selPhotoEditCtrl->SearchIconPhoto(type, id) : nullptr;
  if (cell) return SelPhotoEditCtrl::IconBase(*cell);
  // One empty rectangle serves every such answer.
  if (!emptyRect_) emptyRect_ = Node::CreatePanel("PhotoDeckReserve", GetNode());
  return emptyRect_;
}

float SelCharaDeckCtrl::GetPhotoDeckReserveScale(FrameType type, int id) {
  const SelPhotoEditCtrl::IconPhotoSet* cell = selPhotoEditCtrl ? selPhotoEditCtrl->SearchIconPhoto(type, id) : nullptr;
  return cell ? SelPhotoEditCtrl::IconScale(*cell) : 1;
}

int SelCharaDeckCtrl::GetEventId(int questId, bool onlyGrowth) { return DeckRefresh::GetEventId(questId, onlyGrowth); }
