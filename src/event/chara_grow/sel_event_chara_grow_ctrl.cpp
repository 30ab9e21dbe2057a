/*
 * Drives the partner choice with two coroutines over the event data that DataManager holds. Init
 * builds both views, then Setup takes the event and either starts WaitNextSequence, which asks for
 * the partner and chooses the view, or goes straight to the quests. A tap on a friend runs
 * SelectChara, which sends the choice, waits for the motion and the hub's callbacks, and swaps the
 * views. The partner and the tutorial phase are not kept here: methods look them up by event id
 * each time, so they see what the last answer brought.
 */
#include "event/chara_grow/sel_event_chara_grow_ctrl.h"

#include "core/animation/ex_animator.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/quest/quest_util.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "event/common/event_panel_parts.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/lists/chara_list_rows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"

REGISTER_COMPONENT(SelEventCharaGrowCtrl);

namespace {

using ActKey = CharaMotionDefine::ActKey;
using RegisterType = SortFilterDefine::RegisterType;
using Rules = CharaGrowRules::TutorialStep;

constexpr std::string_view kIconButton = "SceneCharaEdit/GUI/Prefab/CharaGrow_Btn_CharaSelect";
constexpr std::string_view kNoticePage = "Texture2D/Tutorial_Window/Event_Grow/tutorial_eventgrow_05";
constexpr std::string_view kAttentionPage = "Texture2D/Tutorial_Window/Event_Grow/tutorial_eventgrow_06";
constexpr Vec2 kHostPosition{100, 50};
constexpr float kHostFieldOfView = 18;
// The list's first size, before the friends are counted.
constexpr int kFirstRows = 10;

Shared<EventData> EventOf(int eventId) { return DataManager::DmEvent().GetEventData(eventId); }

// Nothing when no period has started, which the rules treat apart: IsResettable is then false,
// while CanChangeChara goes by the quest's clearing alone.
std::optional<DateTime> LatestPeriodStart(int eventId) {
  const auto latest = DataManager::DmEvent().GetLatestPeriodDataList(eventId);
  return latest ? std::optional(latest->StartDatetime) : std::nullopt;
}

void OpenOnePage(std::string_view page) {
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED,
                                                 std::string(SelEventCharaGrowCtrl::TutorialWindowTitle),
                                                 {std::string(page)});
}

}  // namespace

Ref<ExAnimator> SelEventCharaGrowCtrl::CharaSelectGUI::Anim() const { return baseObj->Get<ExAnimator>(); }

SelEventCharaGrowCtrl::GUI::GUI(Node& charaSelectRoot, Node& chapterSelectRoot)
    : charaSelect(charaSelectRoot), chapterSelect(chapterSelectRoot) {
  charaSelect.baseObj->SetActive(false);
  chapterSelect.baseObj->SetActive(false);
  // Setup writes the name only when it has an event and finds a name for it, so the text is
  // emptied here to keep the template's own from showing.
  charaSelect.Txt_Serif->SetText("");
  charaSelect.Txt_CharaName->SetText("");
}

void SelEventCharaGrowCtrl::Init(InitParam init, SetupParam setup) {
  OpenedNoticeTutorialWindow = false;
  initParam = std::move(init);
  Node& charaSelect = Resources::Instantiate(CharaSelectGUI::kPlaces[0].templatePath, GetNode());
  Node& chapterSelect = Resources::Instantiate(ChapterSelectGUI::kPlaces[0].templatePath, initParam.chapterObject);
  // Must come before selectObjsCB and Setup: Setup reads GuiData_ without a check, and the hub can
  // reach the views through GuiData() from here on.
  GuiData_.emplace(charaSelect, chapterSelect);
  if (initParam.selectObjsCB) initParam.selectObjsCB();
  Setup(std::move(setup));
  const CharaSelectGUI& gui = GuiData_->charaSelect;
  gui.ScrollView->InitForce();
  gui.ScrollView->onStartItem.Add({this, &SelEventCharaGrowCtrl::OnStartItem});
  gui.ScrollView->onUpdateItem.Add({this, &SelEventCharaGrowCtrl::OnUpdateItem});
  gui.ScrollView->Setup(kFirstRows, 0);
  const ChapterSelectGUI& block = GuiData_->chapterSelect;
  block.Btn_Change->AddOnClickListener({this,
                                        [this](CguiButtonCtrl&) {
                                          // The same callback that WaitNextSequence uses to bring
                                          // up the partner choice, so a change of partner goes the
                                          // way of a first pick.
                                          if (initParam.reqBackSequenceCB) initParam.reqBackSequenceCB();
                                        }},
                                       CguiButtonCtrl::SoundType::DEFAULT);
  block.Btn_ShopEvent->AddOnClickListener({this,
                                           [this](CguiButtonCtrl&) {
                                             if (initParam.reqShopSequenceCB) initParam.reqShopSequenceCB();
                                           }},
                                          CguiButtonCtrl::SoundType::DEFAULT);
  RegisterSortWindow();
}

// Needs the views that Init made. It may run again for another event, so whatever the last
// selection left is cleared before the new event is shown.
void SelEventCharaGrowCtrl::Setup(SetupParam setup) {
  setupParam = std::move(setup);
  haveCharaPackList = ValuesOf(DataManager::DmChara().GetUserCharaMap());
  dispCharaPackList = haveCharaPackList;
  const CharaSelectGUI& gui = GuiData_->charaSelect;
  // Five friends give 5 / 2 + 1 = 3 rows, the last half filled; four also give 3, the last one
  // empty. OnUpdateItem blanks the slots left over.
  gui.ScrollView->Resize(CharaGrowRules::RowCount(Count(dispCharaPackList)), 0);
  actionCoroutine = {};
  growCharaBonus.reset();
  const Shared<EventData>& event = setupParam.eventData;
  if (event) {
    const ChapterSelectGUI& block = GuiData_->chapterSelect;
    EventPanelParts::ShowBanner(*block.Banner, *event);
    EventPanelParts::ShowEventFriends(block.Icon_Chara_List, *event);
    // An NPC's name goes first, and the character data is asked only when there is none. With
    // neither, the text stays as it was.
    if (const std::optional<std::string> npc = DataManagerChara::GetNPCName(event->dispCharaId)) {
      gui.Txt_CharaName->SetText(*npc);
    } else if (const Shared<CharaStaticData> chara = DataManager::DmChara().GetCharaStaticData(event->dispCharaId)) {
      gui.Txt_CharaName->SetText(chara->GetName());
    }
  }
  gui.Txt_Serif->SetText(std::string(kSerif));
  CanvasManager::HdlOpenWindowSortFilter().SolutionList(RegisterType::CHARA_EVENT_GROW);
  // Picked on the quest top, the event's partner has yet to be asked for, so the routine chooses
  // the view once the answer is in and nothing below may run before it.
  if (setupParam.pickedOnQuestTop) {
    waitNextSequence_ = runner_.Start(WaitNextSequence());
    return;
  }
  // Back from another scene: the quests, with the partner beside them.
  ToChapterSelect();
  SetActiveChapterSelect(true);
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpByCharaGrow(true);
}

// The sort window is given all owned friends, not the ones on display, so that loosening a filter
// can bring back friends that an earlier one took out. Its result comes back through Decide.
void SelEventCharaGrowCtrl::RegisterSortWindow() {
  const CharaSelectGUI& gui = GuiData_->charaSelect;
  CanvasManager::HdlOpenWindowSortFilter().Register(
      {.registerType = RegisterType::CHARA_EVENT_GROW,
       .filterButton = gui.Btn_FilterOnOff,
       .sortButton = gui.Btn_Sort,
       .sortUdButton = gui.Btn_SortUpDown,
       .funcGetTargetBaseList = {this, [this] { return SortTarget{.charaList = haveCharaPackList}; }},
       .funcDisideTarget = {this, &SelEventCharaGrowCtrl::Decide}},
      true);
}

// Takes the sorted and filtered friends. The list and the sort type are stored before the resize,
// because OnUpdateItem draws from both. An empty result still makes one row, 0 / 2 + 1, with blank
// icons.
void SelEventCharaGrowCtrl::Decide(const SortTarget& sorted) {
  dispCharaPackList = OrEmpty(sorted.charaList);
  sortType = sorted.sortType;
  if (GuiData_) GuiData_->charaSelect.ScrollView->Resize(CharaGrowRules::RowCount(Count(dispCharaPackList)), 0);
}

// The index is not needed: a row only gets its icons here, and OnUpdateItem decides which friends
// they show. The tap hands over the friend rather than a position, which a new sort would change.
void SelEventCharaGrowCtrl::OnStartItem(int /*index*/, Node& row) {
  charaRows_.Start(row, kIconButton, CharaSelectGUI::SCROLL_ITEM_NUN_H,
                   {this, [this](const Shared<CharaPackData>& chara) { OnClickCharaTopButton(chara->id); }});
}

void SelEventCharaGrowCtrl::OnUpdateItem(int index, Node& row) {
  const std::span<const Ref<IconCharaCtrl>> icons = charaRows_.Of(row);
  for (int slot = 0; slot < static_cast<int>(icons.size()); ++slot) {
    IconCharaCtrl& icon = *icons[slot];
    // Row 2, slot 1 is entry 2 * 2 + 1 = 5, the sixth friend; with only five owned it is past the
    // end and left blank.
    const int entry = index * CharaSelectGUI::SCROLL_ITEM_NUN_H + slot;
    if (!HasIndex(dispCharaPackList, entry)) {
      // Emptied outright, since a row that was filled before would otherwise go on showing its
      // earlier friend.
      icon.Setup(nullptr);
      continue;
    }
    const Shared<CharaPackData>& chara = dispCharaPackList.at(entry);
    icon.Setup(chara, sortType, false, nullptr, 0, -1, 0);
    // Marks the friends that OnClickCharaTopButton turns away.
    icon.DispEventGrowPickUp(setupParam.eventData && CharaGrowRules::IsGrowthChara(*setupParam.eventData, chara->id));
  }
}

void SelEventCharaGrowCtrl::OnClickCharaTopButton(int charaId) {
  // Cleared at each tap, or one tap on a growth friend would block the taps on others that follow.
  growCharaBonus.reset();
  if (setupParam.eventData) {
    for (const EventData::Bonus& bonus : setupParam.eventData->GrowthCharaList) {
      if (bonus.Id == charaId) growCharaBonus = bonus;
    }
  }
  const Ref<ExAnimator> anim = GuiData_->charaSelect.Anim();
  // A tap is dropped when the friend is one of the event's own growth friends, when a selection is
  // under way, or while the view's motion plays. The second keeps two choices from being sent at
  // once.
  if (growCharaBonus || actionCoroutine || (anim && anim->ExIsPlaying())) return;
  actionCoroutine = runner_.Start(SelectChara(charaId));
}

Routine SelEventCharaGrowCtrl::SelectChara(int charaId) {
  // Held in a local so that the whole routine speaks of one event, even if setupParam is replaced
  // while it waits.
  const int eventId = EventId();
  const Ref<ExAnimator> anim = GuiData_->charaSelect.Anim();
  // The closing motion starts along with the request, so that the two overlap; its end is awaited
  // further down.
  if (anim) anim->ExPlayAnimation(ExCguiStatus::END);
  DataManager::DmEvent().RequestSelectGrowthEventCharaId(eventId, charaId);
  // Refused, the gate has told the player, and the screen is about to be entered anew: the partner stays.
  if (!co_await RequestsAnswered()) co_return;
  // The event is looked up afresh after the answer. If it still has no partner (id 0), the record
  // is asked for once more, since the block below would otherwise show no face.
  if (const Shared<EventData> event = EventOf(eventId); event && event->SelectGrowthCharaData.Id() == 0) {
    DataManager::DmEvent().RequestGetGrowthEventCharaId(eventId);
    if (!co_await RequestsAnswered()) co_return;
  }
  // Hiding the view before the motion has ended would cut it short.
  co_await While([anim] { return anim && anim->ExIsPlaying(); });
  // This callback is waited on until it returns true, while onWaitEnableCB and onPlayAnimCB below
  // are waited on until they return false. One that is not set holds nothing up.
  co_await While([this] { return initParam.onCheckStatusCB && !initParam.onCheckStatusCB(); });
  GuiData_->charaSelect.baseObj->SetActive(false);
  SetActiveChapterSelect(true);
  ToChapterSelect();
  co_await EndOfFrame();
  co_await While([this] { return initParam.onWaitEnableCB && initParam.onWaitEnableCB(); });
  co_await While([this] { return initParam.onPlayAnimCB && initParam.onPlayAnimCB(); });
  // The handle is kept through all the waits above, so IsSelecting stays true and further taps are
  // dropped until the quests are in place.
  actionCoroutine = {};
  growCharaBonus.reset();
}

Routine SelEventCharaGrowCtrl::WaitNextSequence() {
  const int eventId = EventId();
  CanvasManager::SetBgObj(std::string(QuestUtil::EVENT_BG));
  DataManager::DmEvent().RequestGetGrowthEventCharaId(eventId);
  // Unanswered, the gate has told the player, and the quest screen is entered anew: the event shows nothing more.
  if (!co_await RequestsAnswered()) {
    waitNextSequence_ = {};
    co_return;
  }
  // Decided only after the answer, since both tests read the partner from the event data. The
  // choice opens when there is no partner, or when the one there dates from before the latest
  // period; otherwise the quests follow at once.
  const bool choose = IsNextSequenceCharaSelect(eventId) || IsResettable(eventId);
  if (choose) {
    if (initParam.reqBackSequenceCB) initParam.reqBackSequenceCB();
  } else {
    ToChapterSelect();
  }
  SetActiveChapterSelect(true);
  // The one-time windows belong to the partner choice, so a player who goes straight to the quests
  // gets none here.
  if (choose) RequestTutorialWindow();
  waitNextSequence_ = {};
}

void SelEventCharaGrowCtrl::ToChapterSelect() {
  if (initParam.reqChapterSelectCB) initParam.reqChapterSelectCB();
  SetEnableChangeButton(IsEnableButtonChange(EventId()));
}

// The chapter select is a way back only for an event that has a partner. Without one, or without
// the event, the player returns to the quest top.
EventPanel::BackTo SelEventCharaGrowCtrl::OnBackFromView() {
  const Shared<EventData> event = EventOf(EventId());
  SetActiveChapterSelect(true);
  if (event && event->SelectGrowthCharaData.Id() != 0) {
    SetEnableChangeButton(IsEnableButtonChange(event->eventId));
    return BackTo::kChapterSelect;
  }
  return BackTo::kQuestTop;
}

void SelEventCharaGrowCtrl::OnQuestStart(int questId) {
  if (QuestUtil::EnableEventGrowthExpUpFromQuesOneId(questId)) OpenAttentionTurotialWindow();
}

// Asks for activity in the hierarchy, so a view that is switched on under a hidden parent does not
// count as shown.
bool SelEventCharaGrowCtrl::IsShown() const {
  return GuiData_ && (GuiData_->charaSelect.baseObj->IsActiveInHierarchy() ||
                      GuiData_->chapterSelect.baseObj->IsActiveInHierarchy());
}

// Does nothing before Init. Without an event only the visibility changes; with one, the partner's
// icon is redrawn when the block is shown, and the change button is judged anew either way, as a
// period may have begun since the last time.
void SelEventCharaGrowCtrl::SetActiveChapterSelect(bool sw) {
  if (!GuiData_) return;
  const ChapterSelectGUI& block = GuiData_->chapterSelect;
  block.baseObj->SetActive(sw);
  const Shared<EventData> event = EventOf(EventId());
  if (!event) return;
  if (sw && event->SelectGrowthCharaData.Id() != 0) {
    EventPanelParts::ShowEventFriend(*block.Icon_Chara, event->SelectGrowthCharaData.Id(), event->eventId);
  } else if (sw) {
    // No partner yet: no face in her place.
    block.Icon_Chara->Setup(nullptr);
  }
  SetEnableChangeButton(IsEnableButtonChange(event->eventId));
}

void SelEventCharaGrowCtrl::SetEnableChangeButton(bool sw) {
  // Switches the button's whole node, so a partner that cannot be changed leaves no button at all
  // rather than a greyed one.
  if (GuiData_) GuiData_->chapterSelect.Btn_Change->GetNode().SetActive(sw);
}

bool SelEventCharaGrowCtrl::IsEnableButtonChange(int eventId) { return EventOf(eventId) && CanChangeChara(eventId); }

bool SelEventCharaGrowCtrl::CanChangeChara(int eventId) {
  const Shared<EventData> event = EventOf(eventId);
  return event && CharaGrowRules::CanChangeChara(event->SelectGrowthCharaData, LatestPeriodStart(eventId));
}

bool SelEventCharaGrowCtrl::IsResettable(int eventId) {
  const Shared<EventData> event = EventOf(eventId);
  return event && CharaGrowRules::IsResettable(event->SelectGrowthCharaData, LatestPeriodStart(eventId));
}

// Partner id 0 stands for none picked. An event that is not found gives false, so it does not lead
// to the choice.
bool SelEventCharaGrowCtrl::IsNextSequenceCharaSelect(int eventId) {
  const Shared<EventData> event = EventOf(eventId);
  return event && event->SelectGrowthCharaData.Id() == 0;
}

int SelEventCharaGrowCtrl::StoredPhase(int eventId) {
  std::vector<ReleaseEffects> list = DataManager::DmEvent().GetReleaseEffectsList();
  ReleaseEffects record;
  QuestUtil::GetEnableEventReleaseEffects(list, record, EventOf(eventId));
  return record.TutorialPhase;
}

// Replaces the whole phase, so the caller must pass the old bits along with the new one; a bit
// left out would make its window open again.
void SelEventCharaGrowCtrl::StorePhase(int eventId, int phase) {
  std::vector<ReleaseEffects> list = DataManager::DmEvent().GetReleaseEffectsList();
  ReleaseEffects record;
  QuestUtil::GetEnableEventReleaseEffects(list, record, EventOf(eventId));
  record.TutorialPhase = phase;
  // The record is a copy apart from the list, so it has to be written back over the entry of the
  // same event before the list is sent.
  for (ReleaseEffects& each : list) {
    if (each.EventId == record.EventId) each = record;
  }
  DataManager::DmEvent().RequestUpdateReleaseEffects(std::move(list));
}

void SelEventCharaGrowCtrl::RequestTutorialWindow() {
  const int eventId = EventId();
  const bool resettable = IsResettable(eventId);
  const bool rearm = !OpenedNoticeTutorialWindow;
  // Spent only when the partner can be reset, so an earlier call outside a reset does not use up
  // the one rearming. If the how-to-play pages go first, the phase stored below has the notice's
  // bit cleared, and the next call opens the notice.
  if (rearm && resettable) OpenedNoticeTutorialWindow = true;
  const Rules step = CharaGrowRules::PartnerChoiceWindow(StoredPhase(eventId), resettable, rearm);
  switch (step.window) {
    case TutorialType::HowToPlay:
      OpenHelpWindow();
      break;
    case TutorialType::Notice:
      OpenOnePage(kNoticePage);
      break;
    default:
      // No window opened, so there is no new bit to store and no request is sent.
      return;
  }
  StorePhase(eventId, step.phase);
}

void SelEventCharaGrowCtrl::OpenAttentionTurotialWindow() {
  const int eventId = EventId();
  const int phase = StoredPhase(eventId);
  // Phase 5 has no bit 2, so the page opens and 7 is stored; from then on 7 & 2 stops it here. The
  // other two windows play no part.
  if ((phase & TutorialFlags::Attention) != 0) return;
  OpenOnePage(kAttentionPage);
  StorePhase(eventId, phase | TutorialFlags::Attention);
}

void SelEventCharaGrowCtrl::OpenHelpWindow() { EventPanelParts::OpenHelpPages(Kind::kCharaGrow); }

void SelEventCharaGrowCtrl::UpdateDecoration() {
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpByCharaGrow(true);
  if (!GuiData_) return;
  const Shared<EventData> event = EventOf(EventId());
  if (!event) return;
  CharaSelectGUI& gui = GuiData_->charaSelect;
  // The host is made at the first call and kept until Dest, so repeated calls do not stack up
  // models. The coins and the background below are set anew at each call.
  if (!gui.renderTextureChara) {
    RenderTextureChara& host = RenderTextureChara::Create(gui.CharSerif);
    host.GetNode().SetAsFirstSibling();
    host.postion = kHostPosition;
    host.fieldOfView = kHostFieldOfView;
    host.Setup(event->dispCharaId, 0, ActKey::SCENARIO_STAND_BY);
    gui.renderTextureChara = host;
  }
  QuestUtil::ShowEventCoins(GuiData_->chapterSelect.itemOwnBases, *event);
  CanvasManager::SetBgObj(std::string(QuestUtil::EVENT_BG));
}

void SelEventCharaGrowCtrl::Dest() {
  SetActiveChapterSelect(false);
  if (!GuiData_) return;
  // A reference to the view's own field, so that the reset below clears what UpdateDecoration
  // tests; it then makes a new host when the panel is shown again. The two views themselves stay.
  Ref<RenderTextureChara>& host = GuiData_->charaSelect.renderTextureChara;
  if (host) host->GetNode().Destroy();
  host = nullptr;
}
