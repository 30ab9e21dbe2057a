/*
 * Builds the co-op event's map view and side panels inside the hub's nodes and fills them once a
 * co-op request has been answered. Setup starts the build; afterwards UpdateDecoration enters the
 * map view and SetupQuestSelect enters a single map, and both hand over to RequestGetCoopInfo. The
 * chosen map and ranking index are shared by the point touches, the arrows and the list rows, so
 * choosing a different map puts the index back to 0. Builds run on one routine host and requests
 * on another, so stopping a request leaves a build alone.
 */
#include "event/coop/sel_event_coop_ctrl.h"

#include <charconv>

#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_gacha_args.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "event/common/event_panel_parts.h"
#include "event/coop/coop_rules.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/item_windows/reward_list_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/text/amount_text.h"

REGISTER_COMPONENT(SelEventCoopCtrl);

// Static because OpenedBonus reads it without an instance. Setup replaces it only when it is given
// event data; otherwise the previous maps stay.
Coop::MapIdPairs SelEventCoopCtrl::MapIdPairs;

namespace {

constexpr std::string_view kMapSelectPath = Coop::MapSelect::kPlaces[0].templatePath;
constexpr std::string_view kLeftPath = Coop::QuestSelectLeft::kPlaces[0].templatePath;
constexpr std::string_view kRightPath = Coop::QuestSelectRight::kPlaces[0].templatePath;
// The ranking list starts with room for this many rows; each ranking shown resizes it.
constexpr int kRankingRows = 10;
// The rainbow of the bonus point.
constexpr std::string_view kBonusPicture = "Texture2D/Event_Multi/coop_bonus_point";
// The whole event, as the request names it.
constexpr int kAllMaps = 0;

// The hub's chapter select, on whose two sides the event's panels go.
struct ChapterSidesView : View<ChapterSidesView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneQuest/GUI/Prefab/GUI_Quest_Main", "ChapterSelect"}};
  using View::View;

  Ref<Node> right = Bind("Right");
};

// Reads the map id from the digits that start a point's node name: "12" and "12_a" both give 12. A
// name that starts with no number leaves 0, the same value as kAllMaps.
int MapIdOfName(const std::string& name) {
  int id = 0;
  std::from_chars(name.data(), name.data() + name.size(), id);
  return id;
}

// Can be null, so callers test it before reading any map.
const Shared<CoopData>& LastCoopInfo() { return DataManager::DmEvent().LastCoopInfo; }

// The first quest group of the chapter's first map, whose period is the event's term.
Shared<QuestStaticQuestGroup> FirstGroupOf(int chapterId) {
  const auto chapter = ValueOr(DataManager::DmQuest().QuestStaticData->chapterDataMap, chapterId);
  // Each level is tested before its front() is taken, since front() on an empty container is
  // undefined. Callers get null when the chapter is unknown or has no map or group.
  if (!chapter || chapter->mapDataList.empty() || chapter->mapDataList.front()->questGroupList.empty()) return nullptr;
  return chapter->mapDataList.front()->questGroupList.front();
}

}  // namespace

void SelEventCoopCtrl::Init(InitParam init, SetupParam setup) {
  // Cleared before Setup runs, because Setup starts a build only when this handle is empty. The
  // hub's parameters are stored first as well, since the build reads its parent node and callbacks
  // from them.
  createGui = {};
  initParam = std::move(init);
  Setup(std::move(setup));
}

void SelEventCoopCtrl::Setup(SetupParam setup) {
  setupParam = std::move(setup);
  // Every opening: another co-op event names other maps.
  if (setupParam.eventData) {
    MapIdPairs = CoopMapIds::PairsOfChapter(setupParam.eventData->eventChapterId);
    // Views that already exist must learn the new ids here. On the first opening there are none
    // yet, and CreateGUI passes the ids on itself.
    if (GuiData_) GuiData_->mapSelect.Setup(MapIdPairs, {this, &SelEventCoopCtrl::OnPointTouch});
  }
  SelectRankingIndex = 0;
  // While a build is pending the handle is set, so a second Setup does not start another beside
  // it.
  if (!createGui) createGui = runner_.Start(CreateGUI());
}

// Builds the views on the first run; later runs skip that block and only tell the hub to go on.
// Setup must have stored the map ids and parameters before this starts.
Routine SelEventCoopCtrl::CreateGUI() {
  if (!GuiData_) {
    co_await NextFrame();
    Node& map = Resources::Instantiate(kMapSelectPath, GetNode());
    // The side panels go to the two sides of the hub's chapter select, whose left side the hub names.
    const Ref<Node> left = initParam.chapterObject;
    // The right side is looked up from the left side's parent, so it stays null when the hub gave
    // no left node or that node has no parent.
    const Ref<Node> right = left && left->Parent() ? ChapterSidesView(*left->Parent()).right : nullptr;
    Node& leftPanel = Resources::Instantiate(kLeftPath, left);
    Node& rightPanel = Resources::Instantiate(kRightPath, right);
    GuiData_.emplace(map, leftPanel, rightPanel);
    // Both views start hidden; RequestGetCoopInfo shows the one that was asked for when its data
    // is there.
    GuiData_->mapSelect.baseObj->SetActive(false);
    GuiData_->mapSelect.ShowBonusPicture(std::string(kBonusPicture));
    GuiData_->questSelect.SetActive(false);
    GuiData_->mapSelect.Setup(MapIdPairs, {this, &SelEventCoopCtrl::OnPointTouch});
    WireButtons();
    if (initParam.selectObjsCB) initParam.selectObjsCB();
  }
  // Picked on the quest top, the map opens; brought back from another scene, the hub shows the view that was left.
  if (initParam.reqNextSequenceCB && setupParam.pickedOnQuestTop) initParam.reqNextSequenceCB();
  createGui = {};
}

// Belongs to the one-time build: a second call would add every listener again.
void SelEventCoopCtrl::WireButtons() {
  using Sound = CguiButtonCtrl::SoundType;
  Coop::MapSelect& map = GuiData_->mapSelect;
  Coop::QuestSelect& sides = GuiData_->questSelect;
  map.eventInfo.Btn_ShopEvent->AddOnClickListener({this,
                                                   [this](CguiButtonCtrl&) {
                                                     if (initParam.reqShopSequenceCB) initParam.reqShopSequenceCB();
                                                   }},
                                                  Sound::DEFAULT);
  map.eventInfo.Btn_Gacha->AddOnClickListener({this, [this](CguiButtonCtrl&) { OpenGacha(); }}, Sound::DEFAULT);
  map.Btn_Mission->AddOnClickListener({this, [this](CguiButtonCtrl&) { OpenMissions(); }}, Sound::DEFAULT);
  sides.right.Btn_GetItem->AddOnClickListener(
      {this, [this](CguiButtonCtrl&) { CanvasManager::HdlEventCoopWindowCtrl().Open(SelectData.mapId); }},
      Sound::DEFAULT);
  sides.left.Btn_Yaji_Left->AddOnClickListener({this, &SelEventCoopCtrl::OnClickLR}, Sound::DEFAULT);
  sides.left.Btn_Yaji_Right->AddOnClickListener({this, &SelEventCoopCtrl::OnClickLR}, Sound::DEFAULT);
  ReuseScroll& list = *sides.left.ScrollView;
  list.InitForce();
  // The callbacks are added before Setup sizes the list, so that rows started by it reach
  // OnStartItem and are recorded in rows_.
  list.onStartItem.Add(this, &SelEventCoopCtrl::OnStartItem);
  list.onUpdateItem.Add(this, &SelEventCoopCtrl::OnUpdateItem);
  list.Setup(kRankingRows, 0);
}

// Keeps one wrapper for each row node. OnUpdateItem finds it again by the node's address, not by
// index, because the index a node stands for can change.
void SelEventCoopCtrl::OnStartItem(int /*index*/, Node& row) { rows_.emplace_back(row); }

// Fills one row from the selected ranking of the selected map. Without co-op info, a record for
// the map or any ranking, it leaves the row as it is.
void SelEventCoopCtrl::OnUpdateItem(int index, Node& row) {
  const Shared<CoopData>& info = LastCoopInfo();
  if (!info) return;
  const Shared<CoopData::MapInfo> map = ValueOr(info->MapInfoMap, SelectData.mapId);
  if (!map || map->RankingInfoList.empty()) return;
  const auto& ranking =
      map->RankingInfoList.at(CoopRules::ClampRankingIndex(SelectRankingIndex, Count(map->RankingInfoList)));
  const bool shown = index >= 0 && index < Count(ranking.UserRankingList);
  // Rows past the last player are hidden: a ranking of six players in ten rows hides indexes 6 to
  // 9. Setting the state both ways brings a row back when a longer ranking is shown.
  row.SetActive(shown);
  if (!shown) return;
  const auto found = std::ranges::find_if(rows_, [&row](const Coop::ListBarPlayer& each) { return each.root == &row; });
  if (found == rows_.end()) return;
  // Stays empty when the event has no coin or the coin has no static data; the row is still
  // filled.
  std::string coinIcon;
  if (setupParam.eventData && !setupParam.eventData->eventCoinIdList.empty()) {
    const ItemData coin = DataManager::DmItem().GetUserItemData(setupParam.eventData->eventCoinIdList.front());
    if (coin.staticData) coinIcon = coin.staticData->GetIconName();
  }
  found->Setup(ranking.UserRankingList.at(index), coinIcon);
}

// Enters the map view. The banner, term, coins and mission count are filled at once from data
// already held, while the co-op points follow when the request started here is answered.
void SelEventCoopCtrl::UpdateDecoration() {
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpByCoop(true, EventId());
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(EventId());
  if (!event || !GuiData_) return;
  Coop::MapSelect& map = GuiData_->mapSelect;
  // Stopped before the new start, so that a routine still waiting for a single map's answer cannot
  // go on to show that map's side panels over this view.
  requests_.StopAll();
  requestGetCoopInfo = requests_.Start(RequestGetCoopInfo(kAllMaps));
  EventPanelParts::ShowBanner(*map.EventBanner, *event);
  if (const auto group = FirstGroupOf(event->eventChapterId)) {
    map.Txt_Term->SetText(CoopRules::TermText(group->startTime(), group->endTime(), TimeManager::Now()));
  }
  if (!event->eventCoinIdList.empty()) {
    const ItemData coin = DataManager::DmItem().GetUserItemData(event->eventCoinIdList.front());
    map.eventInfo.ItemOwnBase_Num_Txt->SetText(AmountText(coin.num));
    if (coin.staticData) map.eventInfo.Icon_Stone->SetRawImage(coin.staticData->GetIconName());
  }
  const int missions = DataManager::DmMission().GetUserClearEventMissionNum(EventId());
  // The number's parent is switched, not the number alone, so what surrounds it disappears too
  // when no mission is cleared.
  map.Txt_Mission_Num->GetNode().Parent()->SetActive(missions > 0);
  map.Txt_Mission_Num->SetText(std::to_string(missions));
  CanvasManager::SetBgTexture(std::string(BG_NAME));
}

void SelEventCoopCtrl::SetupQuestSelect(int mapId) {
  if (!GuiData_) return;
  // Hidden until the answer arrives, so the previous map's figures are not seen under the new one.
  GuiData_->questSelect.SetActive(false);
  // Another map's rankings are others: the newest of them comes first.
  if (mapId != SelectData.mapId) SelectRankingIndex = 0;
  // Stored only after the comparison above; set earlier, the two ids would match and the index
  // would never go back to 0.
  SelectData.mapId = mapId;
  requests_.StopAll();
  requestGetCoopInfo = requests_.Start(RequestGetCoopInfo(mapId));
}

void SelEventCoopCtrl::Dest() {
  if (GuiData_) GuiData_->questSelect.SetActive(false);
}

// The offset is 0 for the bonus map and before the views are built.
float SelEventCoopCtrl::GetOffsetPosY() const {
  if (!GuiData_ || IsBonus(SelectData.mapId)) return 0;
  return GuiData_->questSelect.GetOffsetPosY();
}

// Asks for the co-op info, shows the help pages on a first visit, then fills the view: kAllMaps
// means the map view, any other id the side panels of that map. Both callers check that the views
// exist before starting it, and it relies on that when it dereferences GuiData_.
Routine SelEventCoopCtrl::RequestGetCoopInfo(int mapId) {
  // Held as its own shared pointer, so the event stays alive across the waits below even if Setup
  // replaces the parameters meanwhile.
  const Shared<EventData> event = setupParam.eventData;
  if (!event) co_return;
  DataManager::DmEvent().RequestGetCoopInfo(event->eventId, mapId);
  if (mapId != kAllMaps) GuiData_->questSelect.SetActive(false);
  // A refused request reloads the scene: the pages wait for the next entry, not seen.
  if (!co_await RequestsAnswered()) co_return;

  std::vector<ReleaseEffects> list = DataManager::DmEvent().GetReleaseEffectsList();
  ReleaseEffects record;
  QuestUtil::GetEnableEventReleaseEffects(list, record, event);
  // A phase of 0 means that nothing has been recorded for this event yet. Once the help bit has
  // been added and stored, the phase is no longer 0 and the pages stay closed on later entries.
  if (record.TutorialPhase == 0) {
    OpenHelpWindow(event->eventId, true);
    // One frame passes before the polling starts, so the closed state is not read in the same
    // frame that asked the window to open.
    co_await NextFrame();
    co_await While([] { return !CanvasManager::HdlCmnFeedPageWindowCtrl().FinishedClose(); });
    // A fresh list: what other events wrote while the pages were open is kept.
    list = DataManager::DmEvent().GetReleaseEffectsList();
    QuestUtil::GetEnableEventReleaseEffects(list, record, event);
    // Added with OR, so other bits written to the phase while the pages were open survive.
    record.TutorialPhase |= EventPanelParts::kHelpSeenBit;
    for (ReleaseEffects& each : list) {
      // Only the entry of this event is replaced; the others go back in the same request
      // unchanged.
      if (each.EventId == record.EventId) each = record;
    }
    DataManager::DmEvent().RequestUpdateReleaseEffects(std::move(list));
  }

  // Without any co-op info (its first request failed) the views show nothing.
  const Shared<CoopData>& info = LastCoopInfo();
  if (!info) co_return;
  GUI& gui = *GuiData_;
  if (mapId != kAllMaps) {
    gui.questSelect.SetActive(true);
    const Shared<CoopData::MapInfo> map = ValueOr(info->MapInfoMap, mapId);
    // The answer may hold fewer rankings than before, so the index is brought into range before
    // the panels and arrows use it.
    if (map) SelectRankingIndex = CoopRules::ClampRankingIndex(SelectRankingIndex, Count(map->RankingInfoList));
    gui.questSelect.Setup(*info, mapId, SelectRankingIndex, runner_);
    SetActiveLRButton();
  } else {
    gui.mapSelect.baseObj->SetActive(true);
    gui.mapSelect.UpdateObject(*info, MapIdPairs, event->ResetTime);
    gui.mapSelect.eventInfo.TotalItem_Num_Txt->SetText(AmountText(info->EventItemNum));
  }
}

void SelEventCoopCtrl::OnPointTouch(Node& point) {
  // When the hub's callback returns true the touch is dropped here, before the sound and before
  // any selection changes.
  if (initParam.onPlayAnimCB && initParam.onPlayAnimCB()) return;
  SoundManager::Play("prd_se_click");
  const int mapId = MapIdOfName(point.Name());
  if (IsBonus(mapId) && !OpenedBonus()) {
    CanvasManager::HdlOpenWindowBasic().Setup("確認", std::string(kBonusClosedText),
                                              CguiOpenWindowCtrl::PresetType::CLOSE, true);
    CanvasManager::HdlOpenWindowBasic().Open();
    return;
  }
  // The reset has to happen here too: the id is stored on the next line, so SetupQuestSelect will
  // later find it unchanged and will not reset the index itself.
  if (mapId != SelectData.mapId) SelectRankingIndex = 0;
  SelectData.mapId = mapId;
  // Called last, since the hub can read the chosen map through MapId().
  if (initParam.reqChapterSelectCB) initParam.reqChapterSelectCB();
}

bool SelEventCoopCtrl::OpenedBonus() {
  const Shared<CoopData>& info = LastCoopInfo();
  if (!info) return false;
  for (const auto& [attribute, mapId] : MapIdPairs) {
    const Shared<CoopData::MapInfo> map = ValueOr(info->MapInfoMap, mapId);
    // A map without a record does not hold the bonus back, whereas missing co-op info as a whole
    // counts as not open.
    if (map && !map->IsClear()) return false;
  }
  return true;
}

// Serves both arrows and tells them apart by the button's address. From index 0 of three rankings
// the left arrow leads to 1. It pages through info already held and sends no request.
void SelEventCoopCtrl::OnClickLR(CguiButtonCtrl& button) {
  const Shared<CoopData>& info = LastCoopInfo();
  if (!GuiData_ || !info) return;
  const Shared<CoopData::MapInfo> map = ValueOr(info->MapInfoMap, SelectData.mapId);
  if (!map) return;
  const int step = &button == GuiData_->questSelect.left.Btn_Yaji_Left.Get() ? 1 : -1;
  SelectRankingIndex = CoopRules::StepRankingIndex(SelectRankingIndex, step, Count(map->RankingInfoList));
  GuiData_->questSelect.left.SetupRanking(*map, SelectRankingIndex);
  SetActiveLRButton();
}

// Reads the current index, so it has to run after the index has been stepped or clamped.
void SelEventCoopCtrl::SetActiveLRButton() const {
  const Shared<CoopData>& info = LastCoopInfo();
  if (!GuiData_ || !info) return;
  const Shared<CoopData::MapInfo> map = ValueOr(info->MapInfoMap, SelectData.mapId);
  if (!map) return;
  const CoopRules::Arrows arrows = CoopRules::ArrowsOf(SelectRankingIndex, Count(map->RankingInfoList));
  GuiData_->questSelect.left.Btn_Yaji_Left->GetNode().SetActive(arrows.left);
  GuiData_->questSelect.left.Btn_Yaji_Right->GetNode().SetActive(arrows.right);
}

Shared<SceneQuestArgs> SelEventCoopCtrl::BackToMapSelect() const {
  auto back = MakeShared<SceneQuestArgs>();
  back->category = QuestUtil::Category::EVENT;
  back->selectEventId = EventId();
  // Names the map view's root as the place to come back to, or null if the views were never built.
  back->backSequenceGameObject = GuiData_ ? GuiData_->mapSelect.baseObj : nullptr;
  return back;
}

void SelEventCoopCtrl::OpenGacha() const {
  const Shared<EventData>& event = setupParam.eventData;
  if (!event) return;
  auto gacha = MakeShared<GachaOpenParam>();
  gacha->gachaId = event->eventGachaId;
  gacha->resultNextSceneName = SceneName::SceneQuest;
  // The way back travels with the gacha's own arguments, so it is fixed to the event that was open
  // at the click.
  gacha->resultNextSceneArgs = BackToMapSelect();
  SceneManager::Instance()->SetNextScene(SceneName::SceneGacha, gacha);
}

void SelEventCoopCtrl::OpenMissions() const {
  if (!setupParam.eventData) return;
  auto mission = MakeShared<MissionOpenParam>(MissionType::EVENTTOTAL, EventId());
  mission->returnSceneName = SceneName::SceneQuest;
  mission->resultNextSceneArgs = BackToMapSelect();
  SceneManager::Instance()->SetNextScene(SceneName::SceneMission, mission);
}

void SelEventCoopCtrl::PlayBGM() { SoundManager::PlayBGM(std::string(kBgm)); }

std::vector<std::string> SelEventCoopCtrl::GetTipsFilePath(int eventId, bool isPriorityPickup) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(eventId);
  // An event that is not found is passed on as null, which selects the default pictures.
  return CoopRules::TipsFilePaths(event.Get(), isPriorityPickup);
}

void SelEventCoopCtrl::OpenHelpWindow(int eventId, bool isPriorityPickup) {
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "活動的遊玩方式",
                                                 GetTipsFilePath(eventId, isPriorityPickup));
}
