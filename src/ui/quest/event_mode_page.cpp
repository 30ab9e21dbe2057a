/*
 * Loads and frees an event page's asset, runs the locks of its hard and extra modes, and fills the
 * page's term, badge and guide character. ModeLocks needs Setup before anything else, since the
 * event, buttons and locks it stores are what Refresh, Pick and the lock callbacks read. An unlock
 * runs from the lock's callback into RecordUnlock, which marks it in memory and sends the updated
 * record; later lock setups read both. The scene openers hand over arguments that lead back to the
 * same event.
 */
#include "ui/quest/event_mode_page.h"

#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/scene_args/scene_gacha_args.h"
#include "data/scene_args/scene_mission_args.h"
#include "data/scene_args/scene_quest_args.h"
#include "engine/base/collections.h"
#include "render/chara/face_pack_data.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/item_windows/cmn_release_condition_window_ctrl.h"
#include "ui/shell/canvas_manager.h"

namespace EventModePage {

namespace {

using ActKey = CharaMotionDefine::ActKey;
using Rules = EventScenarioRules::ModeLock;

// These are mode indices, not array positions: SlotOf turns them into slot 0 and slot 1 for
// modes_, unlockedHere_ and ReleaseIdList.
constexpr int kHard = EventScenarioRules::HardIndex;
constexpr int kExtra = EventScenarioRules::ExtraIndex;
constexpr Vec2 kCharaPosition{-450, -150};
constexpr Vec3 kCharaRotation{0, -15, 0};
constexpr float kCharaFieldOfView = 18;
constexpr std::string_view kConditionTitle = "該模式解放條件";

DataManagerQuest& Quests() { return DataManager::DmQuest(); }

// The event's record among the two stored slots, and the list that holds it.
struct StoredRecord {
  std::vector<ReleaseEffects> list = DataManager::DmEvent().GetReleaseEffectsList();
  ReleaseEffects record;
};

// Both the list and the record are copies, so a change to the record reaches storage only after it
// is put back into the list and sent.
StoredRecord StoredRecordOf(const Shared<EventData>& event) {
  StoredRecord stored;
  QuestUtil::GetEnableEventReleaseEffects(stored.list, stored.record, event);
  return stored;
}

}  // namespace

Routine PageAsset::Load(int uiType, int eventId, std::string path) {
  // Must come before LoadAssetPath changes, because Release unloads by the old path.
  Release();
  UIType = uiType;
  EventId = eventId;
  LoadAssetPath = std::move(path);
  co_await AssetManager::Load(LoadAssetPath, AssetManager::OWNER::QuestSelector);
}

Node& PageAsset::Instantiate(Node& parent) {
  prefabObj = AssetManager::InstantiateAssetData(LoadAssetPath, parent);
  return *prefabObj;
}

void PageAsset::Release() {
  // UIType and EventId keep their values here; IsBuiltFor still turns false because it also asks
  // for prefabObj.
  if (!prefabObj) return;
  prefabObj->Destroy();
  prefabObj = nullptr;
  AssetManager::UnloadAssetData(LoadAssetPath, AssetManager::OWNER::QuestSelector);
}

void PageAsset::Reset() {
  UIType = -1;
  EventId = -1;
}

// The members are filled before the loop because ParamOf reads them. Clearing unlockedHere_ leaves
// the stored record alone to decide what a newly built page counts as seen. after_ is only a view,
// so its text must outlive this object.
void ModeLocks::Setup(Shared<EventData> event, Mode hard, Mode extra, Callback<DateTime()> enteredHub,
                      std::string_view after) {
  event_ = std::move(event);
  modes_ = {std::move(hard), std::move(extra)};
  unlockedHere_ = {};
  enteredHub_ = std::move(enteredHub);
  after_ = after;
  for (const int index : {kHard, kExtra}) modes_.at(SlotOf(index)).lock->Setup(ParamOf(index), false);
}

void ModeLocks::Refresh() {
  // A refresh may come before Setup has given an event; ParamOf would dereference it.
  if (!event_) return;
  for (const int index : {kHard, kExtra}) modes_.at(SlotOf(index)).lock->Setup(ParamOf(index), true);
}

std::optional<int> ModeLocks::ModeOf(const CguiButtonCtrl& button) const {
  // Buttons are matched by address, so the page must pass the same objects it gave to Setup.
  for (const int index : {kExtra, kHard}) {
    if (modes_.at(SlotOf(index)).button.Get() == &button) return index;
  }
  return std::nullopt;
}

std::optional<int> ModeLocks::Pick(const CguiButtonCtrl& button, const CguiButtonCtrl& normal) const {
  if (&button == &normal) return EventScenarioRules::NormalIndex;
  const std::optional<int> mode = ModeOf(button);
  // An unknown button and an unlocked mode both return here, the first as nullopt, the second as
  // its index.
  if (!mode || !IsLocked(*mode)) return mode;
  OpenCondition(*mode);
  return std::nullopt;
}

bool ModeLocks::IsLocked(int index) const {
  const Ref<MarkLockCtrl>& lock = modes_.at(SlotOf(index)).lock;
  return lock && lock->IsActive();
}

void ModeLocks::OpenCondition(int index) const {
  if (!event_) return;
  const Rules lock = EventScenarioRules::ModeLockOf(*Quests().QuestStaticData, *event_, index);
  // The conditions are evaluated anew at each opening, so a line met since the page was built
  // shows as cleared.
  std::vector<CmnReleaseConditionWindowCtrl::SetupParam> lines;
  for (const EventScenarioRules::ConditionLine& line :
       EventScenarioRules::ConditionLines(lock, *Quests().QuestDynamicData, enteredHub_(), after_)) {
    lines.push_back({.text = line.text, .enableClear = line.met});
  }
  CanvasManager::HdlCmnReleaseConditionWindowCtrl().Open(std::string(kConditionTitle), lines);
}

// A list too short for the slot counts as not seen. Slot 0 is hard and slot 1 extra, so {1, 0}
// means that only hard was seen.
bool ModeLocks::IsStoredAsSeen(int slot) const {
  const ReleaseEffects record = StoredRecordOf(event_).record;
  return HasIndex(record.ReleaseIdList, slot) && record.ReleaseIdList.at(slot) == 1;
}

// The release flag is fixed when this runs, while the condition callback checks quest progress and
// time whenever it is called. It captures the lock by value because the local is gone by then.
MarkLockCtrl::SetupParam ModeLocks::ParamOf(int index) {
  const int slot = SlotOf(index);
  const Rules lock = EventScenarioRules::ModeLockOf(*Quests().QuestStaticData, *event_, index);
  return {
      .releaseFlag = unlockedHere_.at(slot) || IsStoredAsSeen(slot),
      .tagetObject = modes_.at(slot).button->GetNode(),
      .text = EventScenarioRules::LockText(lock, after_),
      .updateUserFlagDataCallback = {this, [this, index] { RecordUnlock(index); }},
      .updateConditionCallback = {
          this, [this, lock] { return EventScenarioRules::IsOpen(lock, *Quests().QuestDynamicData, enteredHub_()); }}};
}

void ModeLocks::RecordUnlock(int index) {
  const int slot = SlotOf(index);
  // Set first, so that a later refresh passes the release flag whatever the stored record says by
  // then.
  unlockedHere_.at(slot) = true;
  Quests().RequestGetUserQuestInfo();
  StoredRecord stored = StoredRecordOf(event_);
  // Padding comes before the index check so that a short list can take the slot's value.
  stored.record.PadReleaseIds();
  if (HasIndex(stored.record.ReleaseIdList, slot)) stored.record.ReleaseIdList.at(slot) = 1;
  // Only the entry with this event's id is replaced; the others go back as they were fetched.
  for (ReleaseEffects& each : stored.list) {
    if (each.EventId == stored.record.EventId) each = stored.record;
  }
  DataManager::DmEvent().RequestUpdateReleaseEffects(std::move(stored.list));
}

int ModeMapId(const EventData& event, int index) {
  const Shared<QuestStaticMap> map = EventScenarioRules::ModeMap(*Quests().QuestStaticData, event, index);
  return map ? map->mapId : 0;
}

bool IsNormalModePlayable(const EventData& event) {
  const int mapId = ModeMapId(event, EventScenarioRules::NormalIndex);
  // The test for 0 keeps a missing map from being looked up as if 0 were an id.
  return mapId != 0 && Contains(Quests().GetPlayableMapIdList(QuestUtil::Category::EVENT), mapId);
}

void ShowTerm(CguiTextCtrl& text, const EventData& event, std::string_view dash) {
  const Shared<QuestStaticMap> normal =
      EventScenarioRules::ModeMap(*Quests().QuestStaticData, event, EventScenarioRules::NormalIndex);
  // Emptying the text also removes the term of an event shown before.
  if (!normal || normal->questGroupList.empty()) {
    text.SetText("");
    return;
  }
  const auto& group = normal->questGroupList.front();
  text.SetText(EventScenarioRules::PeriodText(group->startTime(), group->endTime(), TimeManager::Now(), dash));
}

void ShowMissionBadge(CguiTextCtrl& count, const EventData& event) {
  const int missions = DataManager::DmMission().GetUserClearEventMissionNum(event.eventId);
  count.SetText(std::to_string(missions));
  // The parent is switched, so the whole badge goes with the number: 3 shows "3", 0 hides it.
  count.GetNode().Parent()->SetActive(missions > 0);
}

// Creation happens only while chara is null; the motion and face are applied on every call, so an
// existing character follows the event passed in.
void ShowGuideChara(Ref<RenderTextureChara>& chara, Node& parent, const EventData& event) {
  if (!chara) {
    RenderTextureChara& made = RenderTextureChara::Create(parent);
    made.GetNode().SetAsFirstSibling();
    made.postion = kCharaPosition;
    made.rotation = kCharaRotation;
    made.fieldOfView = kCharaFieldOfView;
    made.Setup(event.dispCharaId, 0, ActKey::SCENARIO_STAND_BY);
    chara = made;
  }
  ActKey motion = RenderTextureChara::StrBodyMotionId2CharaModionDefineActKey(event.dispCharaBodyMotion);
  // A motion name that maps to no key falls back to the standing pose.
  if (motion == ActKey::INVALID) motion = ActKey::SCENARIO_STAND_BY;
  chara->SetupFace(event.dispCharaId, 0, motion, FacePackData::Id2PackData(event.dispCharaFaceMotion));
}

void DestroyGuideChara(Ref<RenderTextureChara>& chara) {
  if (chara) chara->GetNode().Destroy();
  // Clearing the reference lets the next ShowGuideChara build a new character.
  chara = nullptr;
}

Shared<SceneQuestArgs> BackToPage(const EventData& event, const Ref<Node>& page) {
  auto back = MakeShared<SceneQuestArgs>();
  back->category = QuestUtil::Category::EVENT;
  back->selectEventId = event.eventId;
  back->backSequenceGameObject = page;
  return back;
}

// The return arguments travel inside the gacha's own, so its result screen can lead back to this
// event in the quest scene.
void OpenGacha(const EventData& event, const Ref<Node>& page) {
  auto gacha = MakeShared<GachaOpenParam>();
  gacha->gachaId = event.eventGachaId;
  gacha->resultNextSceneName = SceneName::SceneQuest;
  gacha->resultNextSceneArgs = BackToPage(event, page);
  SceneManager::Instance()->SetNextScene(SceneName::SceneGacha, gacha);
}

void OpenMissions(const EventData& event, const Ref<Node>& page) {
  auto mission = MakeShared<MissionOpenParam>(MissionType::EVENTTOTAL, event.eventId);
  mission->returnSceneName = SceneName::SceneQuest;
  mission->resultNextSceneArgs = BackToPage(event, page);
  SceneManager::Instance()->SetNextScene(SceneName::SceneMission, mission);
}

}  // namespace EventModePage
