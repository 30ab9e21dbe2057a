#include "quest/panels/sel_event_scenario_ctrl.h"

#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/home/data_manager_home.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "render/chara/face_pack_data.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_touch_trigger.h"

REGISTER_COMPONENT(SelEventScenarioCtrl);

namespace {

using OWNER = AssetManager::OWNER;
using ActKey = CharaMotionDefine::ActKey;

constexpr Vec2 kCharaPosition{-450, -150};
constexpr Vec3 kCharaRotation{0, -15, 0};
constexpr float kCharaFieldOfView = 18;

DataManagerQuest& Quests() { return DataManager::DmQuest(); }

// The slot of the hard mode's or the extra mode's release record.
int ReleaseSlot(int index) { return index == SelEventScenarioCtrl::HardIndex ? 0 : 1; }

}  // namespace

SelEventScenarioCtrl::GUI::GUI(Node& root) : eventSelect(root) { eventSelect.baseObj->SetActive(false); }

void SelEventScenarioCtrl::Init(InitParam init, SetupParam setup) {
  UIType_ = -1;
  EventId_ = -1;
  createGui = {};
  initParam = std::move(init);
  Setup(std::move(setup));
}

void SelEventScenarioCtrl::Setup(SetupParam setup) {
  setupParam = std::move(setup);
  if (!createGui) createGui = runner_.Start(CreateGui());
}

Routine SelEventScenarioCtrl::CreateGui() {
  const Shared<EventData> event = setupParam.eventData;
  if (event && (!prefabObj || event->modeUIType != UIType_ || event->eventId != EventId_)) {
    Destroy();
    UIType_ = event->modeUIType;
    EventId_ = event->eventId;
    LoadAssetPath_ = std::string(EventScenarioRules::AssetPathOf(UIType_));
    co_await LoadAssetObject(LoadAssetPath_);
    prefabObj = AssetManager::InstantiateAssetData(LoadAssetPath_, GetNode());
    GuiData_.emplace(*prefabObj);
    EventSelect& gui = GuiData_->eventSelect;
    for (const Ref<CguiButtonCtrl>& button :
         {gui.Btn_Extra, gui.Btn_Hard, gui.Btn_Main, gui.Btn_Shop, gui.Btn_Mission}) {
      button->AddOnClickListener({this, &SelEventScenarioCtrl::OnClickButtonQuestEvent});
    }
    SetupLock(HardIndex);
    SetupLock(ExtraIndex);
    if (const Shared<HomeBannerData> banner = DataManager::DmHome().GetHomeBannerData(event->eventBannerId)) {
      gui.Tex_Event_Banner->SetBanner(banner->bannerImagePathEvent);
    }
    PrjUtil::AddTouchEventTrigger(gui.Tex_Event_Banner->GetNode(), {this, [this](Node&) { OnClickEventInfoBanner(); }});
    if (initParam.selectObjsCB) initParam.selectObjsCB();
  }
  if (setupParam.reqNextSequenceCB) setupParam.reqNextSequenceCB();
}

Routine SelEventScenarioCtrl::LoadAssetObject(std::string path) {
  co_await AssetManager::Load(path, OWNER::QuestSelector);
}

void SelEventScenarioCtrl::SetupLock(int index) {
  const EventData& event = *setupParam.eventData;
  std::vector<ReleaseEffects> records = DataManager::DmEvent().GetReleaseEffectsList();
  ReleaseEffects record;
  QuestUtil::GetEnableEventReleaseEffects(records, record, setupParam.eventData);
  const EventScenarioRules::ModeLock lock = EventScenarioRules::ModeLockOf(*Quests().QuestStaticData, event, index);
  const int slot = ReleaseSlot(index);
  EventSelect& gui = GuiData_->eventSelect;
  MarkLockCtrl::SetupParam& param = lockParams_.at(slot);
  param = {.releaseFlag = HasIndex(record.ReleaseIdList, slot) && record.ReleaseIdList.at(slot) == 1,
           .tagetObject = index == HardIndex ? gui.Btn_Hard->GetNode() : gui.Btn_Extra->GetNode(),
           .text = EventScenarioRules::LockText(lock),
           .updateUserFlagDataCallback = {this, [this, index] { RecordUnlock(index); }},
           .updateConditionCallback = {this, [this, lock] {
                                         return EventScenarioRules::IsOpen(lock, *Quests().QuestDynamicData,
                                                                           initParam.getTimeStampInSceneCB());
                                       }}};
  (index == HardIndex ? gui.Btn_HardMarkLockCtrl : gui.Btn_ExtraMarkLockCtrl)->Setup(param, false);
}

void SelEventScenarioCtrl::RecordUnlock(int index) {
  const int slot = ReleaseSlot(index);
  Quests().RequestGetUserQuestInfo();
  std::vector<ReleaseEffects> records = DataManager::DmEvent().GetReleaseEffectsList();
  ReleaseEffects record;
  QuestUtil::GetEnableEventReleaseEffects(records, record, setupParam.eventData);
  record.PadReleaseIds();
  if (HasIndex(record.ReleaseIdList, slot)) record.ReleaseIdList.at(slot) = 1;
  for (ReleaseEffects& each : records) {
    if (each.EventId == record.EventId) each = record;
  }
  DataManager::DmEvent().RequestUpdateReleaseEffects(records);
  lockParams_.at(slot).releaseFlag = true;
}

void SelEventScenarioCtrl::UpdateDecoration() {
  if (!GuiData_) return;
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(EventId_);
  if (!event) return;
  EventSelect& gui = GuiData_->eventSelect;
  gui.baseObj->SetActive(true);
  const Shared<QuestStaticMap> normal = EventScenarioRules::ModeMap(*Quests().QuestStaticData, *event, NormalIndex);
  const std::vector<int> playable = Quests().GetPlayableMapIdList(QuestUtil::Category::EVENT);
  gui.Btn_Main->SetActEnable(normal && Contains(playable, normal->mapId), false, false);
  for (const int index : {HardIndex, ExtraIndex}) {
    const Ref<MarkLockCtrl>& lock = index == HardIndex ? gui.Btn_HardMarkLockCtrl : gui.Btn_ExtraMarkLockCtrl;
    lock->Setup(lockParams_.at(ReleaseSlot(index)), true);
  }
  const bool timed = normal && !normal->questGroupList.empty();
  gui.Num_Txt_Day->SetText(timed ? EventScenarioRules::PeriodText(normal->questGroupList.front()->startTime(),
                                                                  normal->questGroupList.front()->endTime())
                                 : "");
  const int missions = DataManager::DmMission().GetUserClearEventMissionNum(event->eventId);
  gui.Txt_Mission_Num->SetText(std::to_string(missions));
  gui.Txt_Mission_Num->GetNode().Parent()->SetActive(missions > 0);
  ShowCoins(*event);
  UpdateChara(*event);
  gui.Tex_Photo->SetBanner(event->StoryFilename());
  CanvasManager::SetScenarioBgInQuestBgTexture(event->bgFilename);
}

void SelEventScenarioCtrl::ShowCoins(const EventData& event) const {
  const EventSelect& gui = GuiData_->eventSelect;
  for (int slot = 0; slot < Count(gui.eventInfo); ++slot) {
    const EventInfo& info = gui.eventInfo.at(slot);
    info.baseObj->SetActive(HasIndex(event.eventCoinIdList, slot));
    if (!HasIndex(event.eventCoinIdList, slot)) continue;
    const ItemData coin = DataManager::DmItem().GetUserItemData(event.eventCoinIdList.at(slot));
    info.Txt_ItemNum->SetText(std::to_string(coin.num));
    if (coin.staticData) info.Img_ItemIcon->SetRawImage(coin.staticData->GetIconName());
  }
}

void SelEventScenarioCtrl::UpdateChara(const EventData& event) {
  EventSelect& gui = GuiData_->eventSelect;
  if (!gui.renderTextureChara) {
    RenderTextureChara& chara = RenderTextureChara::Create(GetNode());
    chara.GetNode().SetAsFirstSibling();
    chara.postion = kCharaPosition;
    chara.rotation = kCharaRotation;
    chara.fieldOfView = kCharaFieldOfView;
    chara.Setup(event.dispCharaId, 0, ActKey::SCENARIO_STAND_BY);
    gui.renderTextureChara = chara;
  }
  ActKey motion = RenderTextureChara::StrBodyMotionId2CharaModionDefineActKey(event.dispCharaBodyMotion);
  if (motion == ActKey::INVALID) motion = ActKey::SCENARIO_STAND_BY;
  gui.renderTextureChara->SetupFace(event.dispCharaId, 0, motion, FacePackData::Id2PackData(event.dispCharaFaceMotion));
}

void SelEventScenarioCtrl::OnClickButtonQuestEvent(CguiButtonCtrl& button) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(EventId_);
  if (!event || !GuiData_) return;
  const EventSelect& gui = GuiData_->eventSelect;
  for (const int index : {ExtraIndex, HardIndex}) {
    const bool extra = index == ExtraIndex;
    if (&button != (extra ? gui.Btn_Extra : gui.Btn_Hard).Get()) continue;
    if ((extra ? gui.Btn_ExtraMarkLockCtrl : gui.Btn_HardMarkLockCtrl)->IsActive()) {
      OpenModeCondition(index);
      return;
    }
    MapId_ = ModeMapId(index);
    if (initParam.reqNextSequenceCB) initParam.reqNextSequenceCB();
    return;
  }
  if (&button == gui.Btn_Main.Get()) {
    MapId_ = ModeMapId(NormalIndex);
    if (initParam.reqNextSequenceCB) initParam.reqNextSequenceCB();
    return;
  }
  const auto back = MakeShared<SceneQuestArgs>();
  back->category = QuestUtil::Category::EVENT;
  back->selectEventId = event->eventId;
  back->backSequenceGameObject = GetNode();
  if (&button == gui.Btn_Shop.Get()) {
    auto shop = MakeShared<SceneShopArgs>();
    shop->shopId = 0;
    shop->resultNextSceneName = SceneName::SceneQuest;
    shop->resultNextSceneArgs = back;
    SceneManager::Instance()->SetNextScene(SceneName::SceneShop, shop);
  } else if (&button == gui.Btn_Mission.Get()) {
    auto mission = MakeShared<MissionOpenParam>(MissionType::EVENTTOTAL, event->eventId);
    mission->returnSceneName = SceneName::SceneQuest;
    mission->resultNextSceneArgs = back;
    SceneManager::Instance()->SetNextScene(SceneName::SceneMission, mission);
  }
}

void SelEventScenarioCtrl::OpenModeCondition(int index) const {
  const EventData& event = *DataManager::DmEvent().GetEventData(EventId_);
  const EventScenarioRules::ModeLock lock = EventScenarioRules::ModeLockOf(*Quests().QuestStaticData, event, index);
  std::vector<CmnReleaseConditionWindowCtrl::SetupParam> lines;
  for (const EventScenarioRules::ConditionLine& line :
       EventScenarioRules::ConditionLines(lock, *Quests().QuestDynamicData, initParam.getTimeStampInSceneCB())) {
    lines.push_back({.text = line.text, .enableClear = line.met});
  }
  CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open("該模式解放條件", lines);
}

int SelEventScenarioCtrl::ModeMapId(int index) const {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(EventId_);
  const Shared<QuestStaticMap> map =
      event ? EventScenarioRules::ModeMap(*Quests().QuestStaticData, *event, index) : nullptr;
  return map ? map->mapId : 0;
}

void SelEventScenarioCtrl::OnClickEventInfoBanner() { QuestUtil::OpenBannerWebViewWindow(EventId_); }

void SelEventScenarioCtrl::Dest() {
  if (!GuiData_) return;
  GuiData_->eventSelect.baseObj->SetActive(false);
  if (GuiData_->eventSelect.renderTextureChara) GuiData_->eventSelect.renderTextureChara->GetNode().Destroy();
  GuiData_->eventSelect.renderTextureChara = nullptr;
}

void SelEventScenarioCtrl::Destroy() {
  if (!prefabObj) return;
  Dest();
  prefabObj->Destroy();
  prefabObj = nullptr;
  GuiData_.reset();
  AssetManager::UnloadAssetData(LoadAssetPath_, OWNER::QuestSelector);
}
