/*
 * Leads the player from the helper list to the shared party editor and on to the battle, or back
 * out. OnEnter fixes the quest and asks for the helpers, OnStartSceneFade shows the list or, after
 * a detail window, the editor, and FriendSelectInternal and MenuRetrunInternal pass between the
 * two. The longer steps run as routines on routines_, and the handles that IsBusy reads turn away
 * taps that would cut across them. Once requestNextScene is set, the back button and the menu bar
 * stay shut until the next entry, and OnLeave decides by it what becomes of the quest map.
 */
#include "battle/selector/scene_battle_selector.h"

#include "battle/flow/tutorial/tutorial_panel_view.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/event/event_of_quest.h"
#include "data/helper/data_manager_helper.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_util.h"
#include "engine/base/diagnostics.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "engine/ui/hit_test.h"
#include "render/camera/distortion_effects.h"
#include "ui/icons/detail_windows.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/tutorial/tutorial_mask_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/chara/chara_window_ctrl.h"
#include "ui/windows/photo/photo_window_ctrl.h"

namespace {

constexpr const char* kHelperTitle = "選擇協助者";
constexpr const char* kPartyTitle = "選擇隊伍";
constexpr const char* kWarningCue = "prd_se_quest_warning";
constexpr const char* kTutorialPicture = "Texture2D/Tutorial/Battle/tutorial_battle_07";

// Null when the quest belongs to no event, which GetEventId answers with 0.
Shared<EventData> EventOfQuest(int questId) {
  const int eventId = GetEventId(questId, false);
  return eventId != 0 ? DataManager::DmEvent().GetEventData(eventId) : nullptr;
}

// A large event's own music, empty when it has none.
std::string LargeEventMusicOf(int questId) {
  const int eventId = GetEventId(questId, false);
  const Shared<LargeEventData> large = eventId != 0 ? DataManager::DmEvent().GetLargeEventData(eventId) : nullptr;
  return large ? large->BgmFilePath : std::string();
}

}  // namespace

// The panel is not shown at entry, because a return from a detail window goes straight to the
// editor; OnStartSceneFade makes that choice.
SceneBattleSelector::SceneBattleSelector()
    : PanelScene({.scene = SceneName::SceneBattleSelector,
                  .panel = "SceneBattleSelector/GUI/Prefab/GUI_BattleSelector",
                  .title = kHelperTitle,
                  .background = BgTexture("selbg_home_in"),
                  .music = std::string(selector::kHubMusic),
                  .back = PanelBack::kScene,
                  .showAtEntry = false}) {}

void SceneBattleSelector::OnCreatePanel(Node& panel) {
  selBattleHelperCtrl = panel.Add<SelBattleHelperCtrl>();
  selBattleHelperCtrl->Init();
}

PartyEditor& SceneBattleSelector::Editor() { return CanvasManager::HdlSelCharaDeck(); }

// Before the first entry bsArgs is null, and the answer is no.
bool SceneBattleSelector::IsTutorial() const {
  return bsArgs && bsArgs->tutorialSequence != TutorialUtil::Sequence::INVALID;
}

int SceneBattleSelector::QuestId() const { return bsArgs ? bsArgs->selectQuestOneId : -1; }

// Covers the sequences that a further tap must not cross. The tutorial and the watch for a forced
// return are left out, since they run beside the player's input and would lock the editor for as
// long as it is shown.
bool SceneBattleSelector::IsBusy() const {
  return helperChoice_ || IERequestBattleStart || IEMenuRetrunInternal || IEMenuRetrunInternal2;
}

void SceneBattleSelector::SetupMenu(const std::string& title) {
  CanvasManager::HdlCmnMenu().SetupMenu(true, title, {this, &SceneBattleSelector::OnClickButtonMenuRetrun}, "",
                                        MenuShortcuts());
}

void SceneBattleSelector::OnEnter(const Shared<SceneArgs>& args) {
  routines_.StopAll();
  helperChoice_ = {};
  // Arguments of another type, or none, leave the former ones in place, so the scene goes on with
  // the quest it had.
  if (const Shared<SceneBattleSelectorArgs> mine = args.As<SceneBattleSelectorArgs>()) bsArgs = mine;
  if (!bsArgs) {
    // Only a quest's own hand-off knows what to fight.
    LogLine("the battle selector was entered without a quest");
    bsArgs = MakeShared<SceneBattleSelectorArgs>();
  }
  // An id of 0 names no quest: the last one entered is written back into the arguments, so that
  // QuestId() gives one answer everywhere. Entered with 1203 and later with 0, the scene works on
  // 1203 again.
  if (bsArgs->selectQuestOneId != 0) {
    selectQuestOneId = bsArgs->selectQuestOneId;
  } else {
    bsArgs->selectQuestOneId = selectQuestOneId;
  }

  if (const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(QuestId())) {
    const auto category = quest->questChapter->category;
    const Shared<EventData> eventData = EventOfQuest(QuestId());
    const std::optional<EventCategory> event = eventData ? std::optional(eventData->eventCategory) : std::nullopt;
    // The help button shows the event's own pages here, as in the hub.
    if (eventData) CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpByEvent(*eventData);
    // The counterpart of OnLeave, which only hides the quest map when the character scene comes
    // next; on the way back from there it is switched on again.
    if (selector::ShowsHubMap(category, event) && bsArgs->recordCameSceneName == SceneName::SceneCharaEdit) {
      bsArgs->setActiveQuestMapDataCB(true);
    }
    // A co-op event's list stands over its blurred backdrop.
    if (category == QuestStaticChapter::Category::EVENT && event == EventCategory::Coop) BlurBack(true);
    // Only a large event is asked for a track of its own; in the other cases MusicFor gets an
    // empty name and has the category and event to go by.
    const std::string largeMusic = event == EventCategory::Large ? LargeEventMusicOf(QuestId()) : std::string();
    SoundManager::PlayBGM(std::string(selector::MusicFor(category, event, largeMusic)));
  }

  // A detail id means that the player left the editor for a detail window and now comes back. The
  // chosen helper and setupParam must then survive the entry, and OnStartSceneFade sets the menu
  // up with the party title.
  const bool fromDetail = bsArgs->detailCharaId != 0 || bsArgs->detailPhotoId != 0 || bsArgs->detailAccesssoryId != 0;
  if (!fromDetail) {
    selectHelper = nullptr;
    SetupMenu(kHelperTitle);
  }
  // A new record for each entry, so that nothing of an earlier start is carried over;
  // FillBattleArgs completes it once the server has accepted the start.
  sceneBattleArg = MakeShared<SceneBattleArgs>();
  // Opens the ways out again, which a value left from the last visit would keep shut.
  requestNextScene = SceneName::None;
  QuestUtil::SetupBG(QuestId(), QuestUtil::Category::INVALID, 0);
  // The tutorial sends no request, so its list is made from what the helper data already holds.
  if (!IsTutorial()) DataManager::DmHelper().RequestGetRentalHelper(QuestId());
  Prepare(WaitForHelpers());
}

Routine SceneBattleSelector::WaitForHelpers() {
  // A refusal has been told by the request gate; the list then holds no helper of an earlier quest.
  co_await RequestsAnswered();
}

void SceneBattleSelector::OnStartSceneFade() {
  const bool fromDetail = bsArgs->detailCharaId != 0 || bsArgs->detailPhotoId != 0 || bsArgs->detailAccesssoryId != 0;
  if (bsArgs->detailCharaId != 0) CanvasManager::HdlCharaWindowCtrl().OpenPrev();
  if (!fromDetail) {
    ShowPanel();
    selBattleHelperCtrl->Setup(QuestId(), {this, &SceneBattleSelector::OnFriendSelect}, IsTutorial());
    ShowEditor(false);
    if (IsTutorial()) routines_.Start(tutorial_, TutorialInternal());
    return;
  }
  if (bsArgs->detailPhotoId != 0) CanvasManager::HdlPhotoWindowCtrl().OpenPrev();
  if (bsArgs->detailAccesssoryId != 0) Upcall<AccessoryDetailWindow>::Get().OpenPrev();
  SetupMenu(kPartyTitle);
  Panel().SetActive(false);
  ShowEditor(true);
  // FriendSelectInternal stored setupParam in an earlier visit, so the editor comes back with the
  // same helper, attribute and battle callback.
  Editor().Setup(setupParam, QuestId());
}

// editorShown_ tells which of the two stages is on show, and the back button and the menu bar go
// by it. The watch for a forced return starts and stops with the editor.
void SceneBattleSelector::ShowEditor(bool shown) {
  editorShown_ = shown;
  Editor().SetActive(shown, false);
  if (shown) {
    routines_.Start(forceReturnWatch_, WatchForceReturn());
  } else {
    forceReturnWatch_.Stop();
  }
}

void SceneBattleSelector::OnFriendSelect(Shared<HelperPackData> helperPackData, int attrIndex) {
  // A tap during the list's animation or another sequence is dropped; otherwise a second choice
  // would run over the first.
  if (selBattleHelperCtrl->IsPlayingAnim() || helperChoice_ || IsBusy()) return;
  routines_.Start(helperChoice_, FriendSelectInternal(std::move(helperPackData), attrIndex));
}

Routine SceneBattleSelector::FriendSelectInternal(Shared<HelperPackData> helperPackData, int attrIndex) {
  selBattleHelperCtrl->PlayStartAnim(false);
  // The panel may be switched off only after its closing has played, or the animation would be cut
  // short.
  co_await While([this] { return selBattleHelperCtrl->IsPlayingAnim(); });
  SetupMenu(kPartyTitle);
  Panel().SetActive(false);
  ShowEditor(true);
  // Kept as a member and not as a local, because a return from a detail window sets the editor up
  // from it again.
  setupParam = PartyEditor::SetupParam{.callScene = SceneName::SceneBattleSelector,
                                       .callbackGotoBattle = {this, &SceneBattleSelector::OnClickBattleButton},
                                       .helperPackData = helperPackData,
                                       .attrIndex = attrIndex};
  Editor().Setup(setupParam, QuestId());
  selectHelper = helperPackData;
  selectAttrIndex = attrIndex;
  if (IsTutorial()) {
    routines_.Start(tutorial_, TutorialInternal2());
    // The list hands over a null helper when the tapped row matches none, so the helper is tested
    // before its set is read.
    const CharaPackData* chara = helperPackData ? selector::CharaOfSet(*helperPackData, attrIndex) : nullptr;
    if (chara) TutorialUtil::SetHelper(chara->id);
  }
  // The choice ends here: with the handle cleared, IsBusy no longer holds back the back button
  // while the caution is on show.
  helperChoice_ = {};
  SetupCaution();
}

// Warns, over the editor, of a quest category with a rule of its own. CautionFor answers nothing
// for the other categories, and then neither the window nor the sound comes.
void SceneBattleSelector::SetupCaution() const {
  const Shared<QuestOnePackData> quest = DataManager::DmQuest().GetQuestOnePackData(QuestId());
  if (!quest) return;
  const std::optional<selector::Caution> caution = selector::CautionFor(quest->questOne->QuestCategory);
  if (!caution) return;
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowPartyCaution();
  window.Setup(caution->title, caution->message, PresetType::CLOSE, false);
  window.ForceOpen();
  SoundManager::Play(kWarningCue);
}

bool SceneBattleSelector::OnClickBattleButton() {
  // A second press while a start is under way is refused, so one visit to the button cannot send
  // two start requests.
  if (IERequestBattleStart) return false;
  if (const Shared<UserOptionData> options = DataManager::DmUserInfo().optionData) {
    // The change is made on a clone and sent with the request. The party is stored before the
    // start is tried, so it stays the current quest party even when the start is given up for want
    // of stamina or an item.
    UserOptionData changed = options->Clone();
    changed.CurrentQuestParty = Editor().GetDeckId();
    DataManager::DmUserInfo().RequestActionUpdateUserOption(changed);
  }
  routines_.Start(IERequestBattleStart, RequestBattleStart());
  // True lets the editor enter its to-battle mode, which CancelBattleStart ends again if no battle
  // comes of it.
  return true;
}

void SceneBattleSelector::CancelBattleStart() { Editor().CancelBattleStart(); }

void SceneBattleSelector::OnClickButtonMenuRetrun() {
  if (IsBusy() || requestNextScene != SceneName::None) return;
  if (!editorShown_) {
    routines_.Start(IEMenuRetrunInternal2, MenuRetrunInternal2());
    return;
  }
  // False: the editor plays its closing, after which the list comes back; true: it stepped back or asks first.
  Editor().OnClickMenuReturn({this, [this] { routines_.Start(IEMenuRetrunInternal, MenuRetrunInternal()); }});
}

// The menu goes back to the list's title and the editor makes way at once, while the list's
// opening waits a frame after its panel is switched on. The handle keeps IsBusy true until the
// opening has played, so no helper can be chosen before then.
Routine SceneBattleSelector::MenuRetrunInternal() {
  SetupMenu(kHelperTitle);
  ShowEditor(false);
  ShowPanel();
  co_await NextFrame();
  selBattleHelperCtrl->PlayStartAnim(true);
  co_await While([this] { return selBattleHelperCtrl->IsPlayingAnim(); });
}

Routine SceneBattleSelector::MenuRetrunInternal2() {
  // The caller may name the scene that back leads to, with its arguments; without one, the quest
  // hub opens at this quest.
  if (bsArgs->menuBackSceneName != SceneName::None) {
    RequestNextScene(bsArgs->menuBackSceneName, bsArgs->menuBackSceneArgs);
  } else {
    auto hub = MakeShared<SceneQuestArgs>();
    hub->recordCameSceneName = SceneName::SceneBattleSelector;
    hub->selectQuestOneId = QuestId();
    RequestNextScene(SceneName::SceneQuest, hub);
  }
  // The scene change is already asked for, and the list closes meanwhile. If the change comes
  // first, OnLeave stops this routine.
  selBattleHelperCtrl->PlayStartAnim(false);
  co_await While([this] { return selBattleHelperCtrl->IsPlayingAnim(); });
}

bool SceneBattleSelector::OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs) {
  // Once the start has been sent, leaving would cost the stamina and give no battle: the bar must not move then.
  if (IERequestBattleStart || requestNextScene != SceneName::None) return true;
  // A helper being chosen or a list coming back has charged nothing, so the bar may go its way and
  // the editor is not asked. Once things are quiet, only the editor on show can hold the bar back.
  if (IsBusy()) return false;
  return editorShown_ && Editor().OnClickMoveSequenceButton(sceneName, sceneArgs);
}

// The editor can ask to be left without a press of the back button, and is polled for it once a
// frame. The test of IEMenuRetrunInternal keeps a return that is already playing from being
// started a second time.
Routine SceneBattleSelector::WatchForceReturn() {
  for (;;) {
    co_await NextFrame();
    if (editorShown_ && !IEMenuRetrunInternal && Editor().ForceReturnTop()) {
      routines_.Start(IEMenuRetrunInternal, MenuRetrunInternal());
    }
  }
}

void SceneBattleSelector::RequestNextScene(SceneName name, Shared<SceneArgs> args) {
  // Stored before the tutorial branches off, so that there too the ways out are shut and OnLeave
  // finds the wish. The name and arguments do not reach the tutorial, which moves on by its own
  // sequence.
  requestNextScene = name;
  if (IsTutorial()) {
    // The tutorial decides the next scene, and stores its step on the way.
    DisableMenu();
    TutorialUtil::RequestNextSequence(bsArgs->tutorialSequence);
    return;
  }
  RequestScene({name, std::move(args)});
}

void SceneBattleSelector::OnLeave() {
  // The routines go first, so that none of them wakes up to work on a panel or an editor that is
  // being put away.
  routines_.StopAll();
  if (IsTutorial()) {
    CanvasManager::HdlTutorialMaskCtrl().SetEnable(false);
    CanvasManager::HdlTutorialMaskCtrl().SetBlackMask(false);
  }
  ShowEditor(false);
  // A return to the hub that this scene asked for leaves the quest map as it is. Otherwise the
  // scene manager is asked for the real destination, because a move by the menu bar does not set
  // requestNextScene: the map is hidden for the character scene and destroyed for the rest.
  if (requestNextScene != SceneName::SceneQuest && bsArgs) {
    if (SceneManager::Instance()->RequestNextScene() == SceneName::SceneCharaEdit) {
      bsArgs->setActiveQuestMapDataCB(false);
    } else {
      bsArgs->destroyQuestMapDataCB();
    }
  }
  // The blur sits on the shared camera of the back canvas, so it is switched off at each leave,
  // whether or not this quest had switched it on.
  BlurBack(false);
  CanvasManager::DestoryBgTexture();
}

void SceneBattleSelector::BlurBack(bool blurred) {
  SceneManager::Instance()
      ->GetCanvasCamera(SceneManager::CanvasType::BACK)
      .GetNode()
      .GetOrAdd<Blur>()
      .SetEnabled(blurred);
}

Routine SceneBattleSelector::TutorialInternal() {
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  mask.SetEnable(true);
  mask.SetBlackMask(true);
  mask.SetCharaInfo({.dispType = TutorialMaskCtrl::CharaDispType::OUT_QUICK});
  // The black mask covers the list until it has come to rest, since the rows are measured below
  // and would give wrong rectangles while moving.
  co_await While([this] { return selBattleHelperCtrl->IsPlayingAnim(); });
  if (bsArgs->tutorialSequence == TutorialUtil::Sequence::HELPER_SELECT_00) co_await TutorialPicture();
  // The hole frames the rows of the two helpers whole, wherever the list lays them out; only a list without rows gets
  // the rectangle where they would lie.
  const std::vector<Ref<Node>> rows = selBattleHelperCtrl->ShownRows();
  if (rows.empty()) {
    constexpr float kRightEdge = 495;
    mask.SetFrame(0, true, Rect{kRightEdge, 200, 730, 313}, true);
    co_return;
  }
  const Rect lowest = ui::ScreenRect(*rows.back());
  const float top = ui::ScreenRect(*rows.front()).Max().y;
  // The frame hangs on the lowest row and its height is given in rows, gaps included. With the
  // lowest row at y 200 and 150 high, and the top edge of the highest at 510, it is (510 - 200) /
  // 150, about 2.07 rows high.
  mask.SetFrame(0, *rows.back(), true, 1, (top - lowest.y) / lowest.height);
}

// The lesson of the helpers, which a tap closes once it has shown for half a second.
Routine SceneBattleSelector::TutorialPicture() {
  Node& panel = Resources::Instantiate(battle::TutorialPanelView::kPlaces[0].templatePath);
  // The guard removes the lesson also when OnLeave stops the routine halfway. The reference is
  // tested because the node may have gone before it.
  const ScopeGuard destroy([held = Ref<Node>(panel)] {
    if (held) held->Destroy();
  });
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, panel);
  panel.SetAsLastSibling();
  const battle::TutorialPanelView view(panel);
  view.image->SetActive(true);
  view.picture->SetRawImage(kTutorialPicture);
  view.skip->GetNode().SetActive(false);
  co_await NextFrame();
  struct Wait {
    float shown = 0;
    bool tapped = false;
  };
  // Shared between this loop and the listener, which may live longer than the routine and so must
  // not point into its locals.
  const Shared<Wait> wait = MakeShared<Wait>();
  view.touchArea->Add<CguiTouchTrigger>().AddListener({this, [wait] {
                                                         constexpr float kLeastSeconds = 0.5F;
                                                         // An early tap is dropped and not saved up: one at
                                                         // 0.3 seconds does nothing, and the player has to
                                                         // tap again.
                                                         if (wait->shown > kLeastSeconds) wait->tapped = true;
                                                       }});
  while (!wait->tapped) {
    wait->shown += TimeManager::DeltaTime();
    co_await NextFrame();
  }
}

Routine SceneBattleSelector::TutorialInternal2() {
  TutorialMaskCtrl& mask = CanvasManager::HdlTutorialMaskCtrl();
  // The hole is closed until the editor's to-battle button has stopped moving, for the new frame
  // and the cursor are placed on its rectangle.
  mask.SetFrame(0, false);
  co_await NextFrame();
  co_await While([] { return Editor().IsPlayingAnimCharaDeckEditToBattleBtn(); });
  mask.SetFrame(0, Editor().GetCharaDeckEditToBattleBtnRectTransform(), true, 1, 1);
  mask.SetStickCursor(Editor().GetCharaDeckEditToBattleBtnRectTransform(), 1);
}
