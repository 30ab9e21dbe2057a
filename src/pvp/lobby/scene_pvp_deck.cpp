/*
 * Runs the shared party editor for one PvP season and carries the chosen party back to the lobby.
 * The scene passes its arguments through ArgsOfEntry and hands the result to Enter, which sets up
 * the editor and keeps the season for the later steps. Confirming a party sends its id with the
 * options and starts a request routine that ends in BackToLobby; the return button and the
 * editor's own wish to leave lead there too. While that routine runs, choice_ is set and blocks a
 * second way out.
 */
#include "pvp/lobby/scene_pvp_deck.h"

#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/pvp/data_manager_pvp.h"
#include "data/quest/data_manager_quest.h"
#include "data/user/data_manager_user_info.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/windows/accessory/accessory_window_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

namespace {

constexpr int kNoQuest = -1;

PartyEditor& Editor() { return CanvasManager::HdlSelCharaDeck(); }

// False for missing arguments as well as for a season without a pack, so a true result means that
// the pack was found; Enter relies on that when it reads the pack's event id.
bool IsSpecial(const Shared<ScenePvpDeckArgs>& args) {
  const Shared<PvpPackData> pack = args ? DataManager::DmPvp().GetPvpPackDataBySeasonID(args->pvpSeasonId) : nullptr;
  return pack && pack->staticData->type == PvpStaticData::Type::SPECIAL;
}

// The first quest of the first map of a chapter; none without it.
int FirstQuestOfChapter(int chapterId) {
  // A chapter id that the map doesn't hold, a chapter without maps and a map without a quest lead
  // to the same kNoQuest.
  const auto chapter = ValueOr(DataManager::DmQuest().QuestStaticData->chapterDataMap, chapterId);
  if (!chapter || chapter->mapDataList.empty()) return kNoQuest;
  const auto quest = chapter->mapDataList.front()->FirstQuest();
  return quest ? quest->questId : kNoQuest;
}

}  // namespace

// Makes sure that Enter gets a record, since Enter reads pvpSeasonId without a check.
Shared<ScenePvpDeckArgs> PvpDeckCtrl::ArgsOfEntry(Shared<ScenePvpDeckArgs> args) const {
  if (args) return args;
  // Entered without arguments, as the reload after a refused request enters it, it stays on the season it showed.
  auto same = MakeShared<ScenePvpDeckArgs>();
  if (currentArgs) same->pvpSeasonId = currentArgs->pvpSeasonId;
  return same;
}

void PvpDeckCtrl::Enter(Shared<ScenePvpDeckArgs> args) {
  currentArgs = std::move(args);
  const Shared<PvpPackData> pack = DataManager::DmPvp().GetPvpPackDataBySeasonID(currentArgs->pvpSeasonId);
  special_ = IsSpecial(currentArgs);
  // The event's first quest is the special party's context: its bonus friends and photos.
  int questId = kNoQuest;
  if (special_) {
    if (const auto event = DataManager::DmEvent().GetEventData(pack->staticData->spEventId)) {
      questId = FirstQuestOfChapter(event->eventChapterId);
    }
  }
  // Both windows learn the season before the editor is set up and before OpenPrev may reopen one
  // of them below.
  CanvasManager::HdlPhotoWindowCtrl().SetPvpSeasonId(currentArgs->pvpSeasonId);
  CanvasManager::HdlAccessoryWindowCtrl().SetPvpSeasonId(currentArgs->pvpSeasonId);
  PartyEditor& editor = Editor();
  // Pairs Enter with Leave: while it is false, Update asks the editor nothing and a second Leave
  // has no effect.
  shown_ = true;
  editor.SetActive(true, false);
  editor.Setup({.callScene = SceneName::ScenePvpDeck,
                .callbackGotoBattle = {this, &PvpDeckCtrl::OnClickGotoBattle},
                .deckCategory = UserDeckData::Category::PVP,
                .pvpSeasonId = currentArgs->pvpSeasonId,
                .attrIndex = 0},
               questId);
  // The first window that the way back asks for opens again.
  if (currentArgs->openCharaWindow) {
    CanvasManager::HdlCharaWindowCtrl().OpenPrev();
  } else if (currentArgs->openPhotoWindow) {
    CanvasManager::HdlPhotoWindowCtrl().OpenPrev();
  } else if (currentArgs->openAccessoryWindow) {
    CanvasManager::HdlAccessoryWindowCtrl().OpenPrev();
  }
}

void PvpDeckCtrl::Leave() {
  if (!shown_) return;
  shown_ = false;
  Editor().SetActive(false, false);
}

void PvpDeckCtrl::Update() {
  // The editor tells of its wish to leave by a flag, so it is polled here. During a choice the
  // routine does the leaving.
  if (shown_ && !choice_ && Editor().ForceReturnTop()) BackToLobby();
}

void PvpDeckCtrl::OnClickReturnButton() {
  if (choice_) return;
  Editor().OnClickMenuReturn({this, &PvpDeckCtrl::BackToLobby});
}

bool PvpDeckCtrl::OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs) {
  return Editor().OnClickMoveSequenceButton(sceneName, sceneArgs);
}

void PvpDeckCtrl::BackToLobby() {
  auto back = MakeShared<ScenePvpArgs>();
  back->isReturnFromPvpDeck = true;
  back->fastPvpSeasonId = currentArgs->pvpSeasonId;
  if (onRequestScene) onRequestScene({SceneName::ScenePvp, back});
}

bool PvpDeckCtrl::OnClickGotoBattle() {
  // A second press during the request counts as handled and starts nothing.
  if (choice_) return true;
  const int deckId = Editor().GetEditResultData().currentDeckId;
  if (const auto stored = DataManager::DmUserInfo().optionData) {
    // A copy is changed, not the stored options. The special and the normal party have separate
    // fields, so choosing one leaves the other alone.
    UserOptionData options = *stored;
    (special_ ? options.CurrentSpPvpParty : options.CurrentPvpParty) = deckId;
    DataManager::DmUserInfo().RequestActionUpdateUserOption(options);
  }
  choice_ = StartRoutine(RequestPvPDeckSelect(currentArgs->pvpSeasonId, deckId));
  return true;
}

Routine PvpDeckCtrl::RequestPvPDeckSelect(int pvpSeasonId, int deckId) {
  DataManager::DmPvp().RequestActionPvPDeckSelect(pvpSeasonId, deckId);
  // The lobby is requested after this wait, so it doesn't open while the party choice is still
  // under way.
  co_await RequestsAnswered();
  BackToLobby();
}

ScenePvpDeck::ScenePvpDeck()
    : PanelSceneOf({.scene = SceneName::ScenePvpDeck,
                    .title = "比力氣隊伍",
                    .background = BgObject("PanelBg_PvP"),
                    .music = "prd_bgm0007",
                    .back = PanelBack::kController}) {}

void ScenePvpDeck::OnCreatePanel(Node& panel) {
  PanelSceneOf::OnCreatePanel(panel);
  controller().onRequestScene = {this, [this](SceneRequest next) { RequestScene(std::move(next)); }};
}

void ScenePvpDeck::OnEnter(const Shared<SceneArgs>& args) {
  const Shared<ScenePvpDeckArgs> deck = controller().ArgsOfEntry(args.As<ScenePvpDeckArgs>());
  if (IsSpecial(deck)) {
    CanvasManager::HdlCmnMenu().SetupMenu(true, "特別訓練隊伍", {this, &ScenePvpDeck::OnClickReturnButton}, "",
                                          MenuShortcuts());
  }
  controller().Enter(deck);
}

CguiCmnMenuCtrl::OnClickMoveSequenceButton ScenePvpDeck::MenuShortcuts() {
  return {this, [this](SceneName name, const Shared<SceneArgs>& args) {
            return controller().OnClickMoveSequenceButton(name, args);
          }};
}
