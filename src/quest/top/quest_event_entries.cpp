/*
 * Feeds the quest top's event banners and all-events list from one ordered list, enters the event
 * whose button is pressed, and answers which kind of event is selected. UpdateEventList rebuilds
 * the list; banner slots and scroll rows then read it by index, and EnterEvent turns a pressed
 * button back into such an index. EnterEvent writes the choice into the hub's shared selectData,
 * which the selection queries and the shop button read later. The event and growth blocks exist
 * only after SetupChapterBlocks, so the methods that touch them check for that first.
 */
#include "quest/top/quest_event_entries.h"

#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "engine/base/diagnostics.h"
#include "engine/base/geometry.h"
#include "engine/base/waits.h"
#include "quest/hub/hub_flow.h"
#include "quest/hub/hub_panels.h"
#include "quest/hub/quest_hub_state.h"
#include "quest/showings/hub_item_windows.h"
#include "quest/top/quest_top_rules.h"
#include "ui/quest/coop_map_ids.h"
#include "ui/quest/event_mode_page.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"

namespace {

// Where the guide character stands beside the quest top's buttons. The story kinds' column takes the right half of
// this quest top, events or none, so she keeps to the free left edge, turned towards the buttons.
const Vec2 kGuideWithEvents = {-553, -92};
const Vec3 kGuideWithEventsTurn = {0, -13, 0};
constexpr float kGuideFieldOfView = 21;

// The three values are set before OnValidate runs, so it sees the complete placement and not a mix
// of old and new.
void PlaceGuide(RenderTextureChara& guide, Vec2 position, Vec3 rotation) {
  guide.postion = position;
  guide.rotation = rotation;
  guide.fieldOfView = kGuideFieldOfView;
  guide.OnValidate();
}
// A fixed number handed to the scroll's Setup whatever the number of events, so a row can be asked
// for an index the list does not have; OnUpdateItemEventAll blanks such rows.
constexpr int kListRows = 3;

// The hub's event order: events whose chapter is open, then those whose banner shows.
int EventWeight(const EventData& event) {
  // The first match wins: an open event whose banner also shows weighs 10, not 15. UpdateEventList
  // has already filtered by banner, so its events are sorted between 10 and 5.
  if (event.IsEnableChapter()) return 10;
  if (event.IsEnableBannerByQuestTop()) return 5;
  return 0;
}

}  // namespace

// A null event belongs to no category, so callers may pass the result of a failed lookup; the same
// holds for the other category tests below.
bool IsEventCategoryScenario(const EventData* event) {
  return event && event->eventCategory == EventCategory::Scenario;
}
bool IsEventCategoryGrowth(const EventData* event) { return event && event->eventCategory == EventCategory::Growth; }
bool IsEventCategoryLarge(const EventData* event) { return event && event->eventCategory == EventCategory::Large; }
bool IsEventCategoryTower(const EventData* event) { return event && event->eventCategory == EventCategory::Tower; }
bool IsEventCategoryCoop(const EventData* event) { return event && event->eventCategory == EventCategory::Coop; }
bool IsEventCategoryWildRelease(const EventData* event) {
  return event && event->eventCategory == EventCategory::WildRelease;
}

QuestEventEntries::QuestEventEntries(QuestHubState& state, HubPanels& panels, HubFlow& flow,
                                     QuestScheduleWindowCtrl& schedule, QuestTop& gui)
    : state_(state), panels_(panels), flow_(flow), schedule_(schedule), gui_(gui) {}

// Builds both blocks on the nodes given and hooks their buttons to this object, which therefore
// has to outlive those listeners. Until this has run, the setters below do nothing and
// ShowEventLocation returns false.
void QuestEventEntries::SetupChapterBlocks(Node& locationEventRoot, Node& charaGrowRoot) {
  locationEvent.emplace(locationEventRoot);
  locationEvent->Clear();
  locationEvent->Btn_ShopEvent->AddOnClickListener(
      CguiButtonCtrl::OnClick{this, &QuestEventEntries::OnClickButtonQuestEvent});
  charaGrow.emplace(charaGrowRoot);
  charaGrow->Btn_Schedule->AddOnClickListener(
      CguiButtonCtrl::OnClick{this, &QuestEventEntries::OnClickButtonCharaGrow});
}

// Rebuilds the list from the current event data, then refreshes everything that indexes into it.
// The order matters: the list must be filtered and sorted before the scroll or the banners are
// touched, because they keep only positions.
void QuestEventEntries::UpdateEventList() {
  enableEventDataList = Where(DataManager::DmEvent().GetEventDataList(),
                              [](const Shared<EventData>& event) { return event->IsEnableBannerByQuestTop(); });
  // Hidden at once, without the closing animation. UpdateButtonEventAllImage further down opens it
  // again if the toggle still stands at open.
  gui_.Window_EventAll->GetNode().SetActive(false);
  RenderTextureChara* guide = gui_.renderTextureChara.Get();
  // With no events the group is hidden and the method ends here: the scroll is neither set up nor
  // refreshed, and no quest request is started.
  if (enableEventDataList.empty()) {
    gui_.EventGroup->SetActive(false);
    if (guide) PlaceGuide(*guide, kGuideWithEvents, kGuideWithEventsTurn);
    return;
  }
  enableEventDataList = QuestTopRules::OrderEvents(std::move(enableEventDataList), EventWeight);
  gui_.EventGroup->SetActive(true);
  if (guide) {
    guide->GetNode().SetAsLastSibling();
    PlaceGuide(*guide, kGuideWithEvents, kGuideWithEventsTurn);
  }
  // The handlers are added a single time, since this method can run again and a second
  // registration would handle each row twice. They go in before Setup so that rows made there
  // already reach them.
  if (!listReady_) {
    listReady_ = true;
    gui_.ScrollView->onStartItem.Add(this, &QuestEventEntries::OnStartItemEventAll);
    gui_.ScrollView->onUpdateItem.Add(this, &QuestEventEntries::OnUpdateItemEventAll);
    gui_.ScrollView->Setup(kListRows, 0);
  }
  gui_.ScrollView->Refresh();
  // The button needs at least three events: with two it stays hidden, with three it shows.
  gui_.Btn_EventAll->GetNode().SetActive(Count(enableEventDataList) > 2);
  UpdateButtonEventAllImage();
  // Walks the slots, not the events, so surplus slots are switched off. With one event and two
  // slots, slot 0 gets the event and slot 1 is hidden.
  for (int slot = 0; slot < Count(gui_.eventPartsList); ++slot) {
    if (slot < Count(enableEventDataList)) {
      SetupBanner(slot, *enableEventDataList.at(slot));
    } else {
      gui_.eventPartsList.at(slot).button->GetNode().SetActive(false);
    }
  }
  flow_.StartRequestQuestCmd();
}

// Gives the period text for banners and rows alike, or nothing when the event's chapter has no
// period group. It also has a side effect: it notes start times still to come.
std::optional<std::string> QuestEventEntries::TermText(const EventData& event) {
  const auto group = QuestTopRules::EventPeriodGroup(*DataManager::DmQuest().QuestStaticData, event.eventChapterId);
  if (!group) return std::nullopt;
  // A start equal to the present moment still counts as to come. The first time noted for a
  // chapter is kept, so repeated refreshes of the same event do not overwrite it.
  if (group->startTime() >= TimeManager::Now() && !eventStartTimeMap.contains(event.eventChapterId)) {
    eventStartTimeMap[event.eventChapterId] = group->startTime();
  }
  return QuestTopRules::EventTermText(group->startTime(), group->endTime(), event.IsEnableChapter(),
                                      TimeManager::Now());
}

void QuestEventEntries::SetupBanner(int slot, const EventData& event) {
  const auto banner = DataManager::DmHome().GetHomeBannerData(event.eventBannerId);
  if (!banner) return;
  const QuestTop::EventParts& parts = gui_.eventPartsList.at(slot);
  parts.button->GetNode().SetActive(true);
  parts.bannerImage->SetRawImage(banner->bannerImagePathByQuestTop);
  const std::optional<std::string> text = TermText(event);
  // An event without a period of its own shows its banner with nothing under it.
  parts.termBase->SetActive(text.has_value());
  if (text) parts.bannerText->SetText(*text);
  const bool open = event.IsEnableChapter();
  parts.Mark_EventOpen->GetNode().SetActive(open);
  parts.Mark_EventBefore->GetNode().SetActive(!open);
}

// Runs when the scroll makes a row: hooks up its button, remembers it so that IsEventButton
// recognises it, then fills the row through the update path. The remembered order is that of
// creation and says nothing about which event a row shows.
void QuestEventEntries::OnStartItemEventAll(int index, Node& row) {
  if (auto* button = row.Peek<CguiButtonCtrl>()) {
    button->AddOnClickListener(onClickRow);
    gui_.eventBannerButton.push_back(*button);
  }
  OnUpdateItemEventAll(index, row);
}

void QuestEventEntries::OnUpdateItemEventAll(int index, Node& row) {
  if (enableEventDataList.empty()) return;
  const QuestEventRow view(row);
  // With four events, indexes 0 to 3 are listed, while 4 or a negative index gives a blank row.
  const bool listed = index >= 0 && index < Count(enableEventDataList);
  if (!listed) {
    // The row's parts are hidden and the row itself is left active, so the listed branch has to
    // switch them back on when the row is reused.
    for (const Ref<Node>& node : {view.EventTerm, view.BaseImage, view.Mark_EventBefore, view.Mark_EventOpen}) {
      node->SetActive(false);
    }
    return;
  }
  const EventData& event = *enableEventDataList.at(index);
  view.EventTerm->SetActive(true);
  view.BaseImage->SetActive(true);
  const std::optional<std::string> text = TermText(event);
  // An event without a period writes an empty text, which clears what the reused row showed
  // before.
  if (view.Num_Term01) view.Num_Term01->SetText(text.value_or(""));
  const auto banner = DataManager::DmHome().GetHomeBannerData(event.eventBannerId);
  if (view.ChangeTexture && banner) view.ChangeTexture->SetRawImage(banner->bannerImagePathByQuestTop);
  const bool open = event.IsEnableChapter();
  view.Mark_EventOpen->SetActive(open);
  view.Mark_EventBefore->SetActive(!open);
}

void QuestEventEntries::OnClickButtonEventAll() {
  // Raised before the refresh, so whatever is read from the count there includes this press.
  ++buttonEventAllCount;
  UpdateButtonEventAllImage();
}

// Brings the arrows and the window in line with the toggle: closed shows the up arrow, open shows
// the down arrow and the window.
void QuestEventEntries::UpdateButtonEventAllImage() {
  const bool closed = CheckButtonEventAllImage();
  gui_.Img_Yaji_Down->GetNode().SetActive(!closed);
  gui_.Img_Yaji_Up->GetNode().SetActive(closed);
  ExAnimator& window = *gui_.Window_EventAll;
  if (closed) {
    // A window already hidden, as UpdateEventList leaves it, must not play its closing animation.
    if (!window.GetNode().IsActive()) return;
    // The node is hidden only from the callback of the END animation; hiding it right here would
    // cut the animation off.
    window.ExPlayAnimation(ExCguiStatus::END, {&window, [&window] { window.GetNode().SetActive(false); }});
    return;
  }
  // Activated before START plays, because a finished close leaves the node inactive.
  window.GetNode().SetActive(true);
  window.ExPlayAnimation(ExCguiStatus::START);
}

// Compares by object identity, over both the banner buttons and the row buttons collected so far.
bool QuestEventEntries::IsEventButton(const CguiButtonCtrl& button) const {
  const auto same = [&button](const Ref<CguiButtonCtrl>& held) { return held.Get() == &button; };
  return std::ranges::any_of(gui_.eventButton, same) || std::ranges::any_of(gui_.eventBannerButton, same);
}

// Returns true only when a large event's panel was entered. False covers a button without an event
// as well as the other kinds that were entered, so it does not mean that nothing happened.
bool QuestEventEntries::EnterEvent(const CguiButtonCtrl& button) {
  const auto same = [&button](const Ref<CguiButtonCtrl>& held) { return held.Get() == &button; };
  // A banner button's position is used directly as the index into the event list, so eventButton
  // has to keep the slot order in which UpdateEventList fills the banners.
  int position = IndexWhere(gui_.eventButton, same);
  if (position < 0) {
    // A row's place in the pool is not its event: the list tells which entry the row shows.
    const std::optional<int> shown = gui_.ScrollView->IndexOf(button.GetNode());
    position = shown.value_or(-1);
  }
  // Catches both a button found nowhere, which gives -1, and a blank row past the end of the list.
  if (position < 0 || position >= Count(enableEventDataList)) return false;
  // Held by its own shared pointer, so the event stays alive even if the list is rebuilt while a
  // panel is being entered.
  const Shared<EventData> event = enableEventDataList.at(position);
  currentEnableEventData = event;
  const auto banner = DataManager::DmHome().GetHomeBannerData(event->eventBannerId);
  if (!banner) return false;
  // A banner with an event id below 1 stands for a notice: its page opens and the hub's selection
  // stays as it was.
  if (banner->eventId() < 1) {
    Upcall<NoticeWindow>::Get().Open(banner->actionParamURL);
    return false;
  }
  QuestUtil::SelectData& select = *state_.selectData;
  // The selection is written before any panel is entered, so the selection queries already answer
  // for the new event during the call.
  select.eventId = event->eventId;
  select.chapterId = event->eventChapterId;
  select.questCategory = QuestStaticChapter::Category::EVENT;
  switch (event->eventCategory) {
    case EventCategory::Scenario:
      panels_.EnterScenarioEvent(event);
      return false;
    case EventCategory::Large:
      panels_.EnterEventPanel(event);
      return true;
    case EventCategory::Growth:
    case EventCategory::Tower:
    case EventCategory::Coop:
    case EventCategory::WildRelease:
      panels_.EnterEventPanel(event);
      return false;
    default:
      return false;
  }
}

// Needs three things at once: the selection is in the EVENT category, the panel for this kind is
// made, and the selected event's data has this kind.
bool QuestEventEntries::IsSelectedEvent(EventCategory category) const {
  const QuestUtil::SelectData& select = *state_.selectData;
  if (select.questCategory != QuestStaticChapter::Category::EVENT || !panels_.IsEventPanelMade(category)) return false;
  const auto event = DataManager::DmEvent().GetEventData(select.eventId);
  return event && event->eventCategory == category;
}

// Applies the same conditions as IsSelectedEvent, but starts from the event and reports its kind.
// An unknown event or a panel not yet made gives nothing.
std::optional<EventCategory> QuestEventEntries::EventInUse() const {
  const QuestUtil::SelectData& select = *state_.selectData;
  if (select.questCategory != QuestStaticChapter::Category::EVENT) return std::nullopt;
  const auto event = DataManager::DmEvent().GetEventData(select.eventId);
  if (!event || !panels_.IsEventPanelMade(event->eventCategory)) return std::nullopt;
  return event->eventCategory;
}

quest_hub::EventBoxes QuestEventEntries::Boxes() const {
  return quest_hub::EventBoxesOf(EventInUse(), IsCoopEventBonusStage());
}

void QuestEventEntries::SetEventBoxName(const std::string& name) {
  if (locationEvent) locationEvent->Txt_CharaName->SetText(name);
}

void QuestEventEntries::SetEventBoxComment(const std::string& comment) {
  if (locationEvent) locationEvent->Txt_Serif->SetText(comment);
}

bool QuestEventEntries::ShowEventLocation() {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(state_.selectData->eventId);
  if (!event || !locationEvent) return false;
  locationEvent->Show(*event);
  return true;
}

void QuestEventEntries::HideEventLocation() {
  if (locationEvent) locationEvent->baseObj->SetActive(false);
}

void QuestEventEntries::ShowGrowthItems(const std::vector<int>& dispItemIconId) {
  if (!charaGrow) return;
  // Walks the icons, not the ids: with four icons and two ids, the last two icons are hidden, and
  // ids beyond the icons are ignored. An id without item data hides its icon too.
  for (int i = 0; i < Count(charaGrow->Icon_Item); ++i) {
    const Ref<IconItemCtrl>& icon = charaGrow->Icon_Item.at(i);
    const auto item =
        HasIndex(dispItemIconId, i) ? DataManager::DmItem().GetItemStaticBase(dispItemIconId.at(i)) : nullptr;
    icon->GetNode().SetActive(item != nullptr);
    if (item) icon->Setup(item);
  }
}

bool QuestEventEntries::IsScenarioEvent() const { return IsSelectedEvent(EventCategory::Scenario); }
bool QuestEventEntries::IsCharaGrowEvent() const { return IsSelectedEvent(EventCategory::Growth); }
bool QuestEventEntries::IsLargeEvent() const { return IsSelectedEvent(EventCategory::Large); }
bool QuestEventEntries::IsTowerEvent() const { return IsSelectedEvent(EventCategory::Tower); }
bool QuestEventEntries::IsCoopEvent() const { return IsSelectedEvent(EventCategory::Coop); }
bool QuestEventEntries::IsWildReleaseEvent() const { return IsSelectedEvent(EventCategory::WildRelease); }

// The coop test comes first, so the chapter's map pairs are looked up only for a coop event.
bool QuestEventEntries::IsCoopEventBonusStage() const {
  if (!IsCoopEvent()) return false;
  const QuestUtil::SelectData& select = *state_.selectData;
  return CoopMapIds::IsBonus(CoopMapIds::PairsOfChapter(select.chapterId), select.mapId);
}

// Not the plain opposite of the bonus test: outside a coop event both are false.
bool QuestEventEntries::IsCoopEventNormalStage() const { return IsCoopEvent() && !IsCoopEventBonusStage(); }

void QuestEventEntries::OnClickButtonQuestEvent(CguiButtonCtrl& button) {
  const QuestUtil::SelectData& select = *state_.selectData;
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(select.eventId);
  if (!event) return;
  // Reacts only to the shop button of the current block; any other button is ignored.
  if (!locationEvent || &button != locationEvent->Btn_ShopEvent.Get()) return;
  // A tower event's shop is its gacha; the hub comes back to the event.
  if (IsTowerEvent()) {
    EventModePage::OpenGacha(*event, nullptr);
    return;
  }
  SetupNextSceneChangeShop(state_, select.eventId);
}

void QuestEventEntries::OnClickEventInfoBanner() { QuestUtil::OpenBannerWebViewWindow(state_.selectData->eventId); }

void QuestEventEntries::OnClickButtonCharaGrow(CguiButtonCtrl& button) {
  // The same identity check as for the shop button, here against the growth block's schedule
  // button.
  if (!charaGrow || &button != charaGrow->Btn_Schedule.Get()) return;
  schedule_.Setup({});
}
