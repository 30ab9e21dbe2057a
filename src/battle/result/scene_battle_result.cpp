#include "battle/result/scene_battle_result.h"

#include <fmt/format.h>

#include "battle/result/bond_window.h"
#include "battle/result/other_boards.h"
#include "battle/result/party_rows.h"
#include "battle/result/quest_board.h"
#include "battle/result/rematch.h"
#include "battle/result/result_rules.h"
#include "battle/result/result_screen.h"
#include "core/analytics/attribution.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/item/data_manager_item.h"
#include "data/item/item_def.h"
#include "data/quest/data_manager_quest.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_scenario_args.h"
#include "data/user/data_manager_user_info.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/templates/resources.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hit_test.h"
#include "render/camera/field_camera_scaler.h"
#include "render/chara/chara_model_handle.h"
#include "render/effects/effect_manager.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/icons/icon_item_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace battle {
namespace {

using namespace result;
using AmimeType = CguiAECtrl::AmimeType;
using CanvasType = SceneManager::CanvasType;
using ActKey = CharaMotionDefine::ActKey;

constexpr std::string_view kSeSheet = "se_cb";
constexpr float kCrossFade = 0.2F;
constexpr float kCrossFadeLower = 0.1F;
constexpr int kAccessoryOnStage = 0;
constexpr int kAccessoryOfVictory = 3;
// The bond window's preview draws into a picture of this size.
constexpr int kPreviewWidth = 1654;
constexpr int kPreviewHeight = 1024;
constexpr float kSkipFieldOfView = 30;
constexpr Vec3 kSkipCamera{0, 0, 4};
constexpr Vec3 kSkipLook{-1.4F, 0, 0};
constexpr float kSkipOffset = 2;

void NoHits(Node& root) {
  for (const Ref<ui::Graphic>& graphic : root.GetAllInChildren<ui::Graphic>(Search::kAll)) graphic->raycast = false;
}
void Hits(Node& root) {
  for (const Ref<ui::Graphic>& graphic : root.GetAllInChildren<ui::Graphic>(Search::kAll)) graphic->raycast = true;
}

void PauseAtStart(const Ref<CguiAECtrl>& ae) { ae->PauseAnimation(AmimeType::START); }

// Once, as the base panel is built: the stamps play once when shown, the drop slots wait hidden, and the coins' caption
// names the coin.
void PrepareBase(GUI& gui) {
  std::vector<Ref<AEImage>> stamps = gui.StampAE;
  stamps.push_back(gui.StampCompAE);
  for (const Ref<AEImage>& stamp : stamps) {
    stamp->autoPlay = true;
    stamp->playLoop = false;
    stamp->SetPlayInTime(0);
    stamp->SetPlayOutTime(stamp->duration());
    stamp->SetPlayTime(0);
    stamp->GetNode().SetActive(false);
  }
  for (const DropSlotView& slot : gui.drops) slot.DropItem->SetActive(false);
  const auto coin = DataManager::DmItem().GetItemStaticBase(ItemDef::ITEM_ID_T_COIN);
  gui.goldCaption->SetText("獲得" + (coin ? coin->GetName() : std::string()));
}

bool SkipsSeenStories() {
  const auto& options = DataManager::DmUserInfo().optionData;
  return options && options->secondScenarioSkip;
}

Shared<SceneArgs> AfterStory(const std::string& scenario, int questId, SceneName next, Shared<SceneArgs> nextArgs) {
  auto story = MakeShared<SceneScenarioArgs>();
  story->scenarioName = scenario;
  story->questId = questId;
  story->storyType = TellsStory::kAfterQuest;
  story->nextSceneName = next;
  story->nextSceneArgs = std::move(nextArgs);
  return story;
}

// The back key is a tap on the board, but not while a window stands over it: the window's own close takes the key.
bool BackKeyReachesBoard(const ResultScreen& screen) {
  const Ref<Node> top = ui::TopHitAt(ui::ScreenRect(*screen.gui->Touch).Center());
  return !top || top->IsWithin(*screen.basePanel);
}

}  // namespace

struct SceneBattleResult::Parts {
  explicit Parts(BaseScene& scene)
      : screen(scene),
        rows(screen),
        bond(screen),
        rematch(screen),
        quest(screen, rows, bond, rematch),
        others(screen, rows, bond) {}

  ResultScreen screen;
  PartyRows rows;
  BondWindow bond;
  Rematch rematch;
  QuestBoard quest;
  OtherBoards others;
};

SceneBattleResult::SceneBattleResult() = default;
SceneBattleResult::~SceneBattleResult() = default;

const ResultState& SceneBattleResult::State() const { return parts_->screen.s; }

void SceneBattleResult::OnCreateScene() {
  parts_ = std::make_unique<Parts>(*this);
  ResultScreen& screen = parts_->screen;
  Node& base = Resources::Instantiate("SceneBattleResult/GUI/Prefab/GUI_BattleResult");
  NoHits(base);
  Node& back = Resources::Instantiate("SceneBattleResult/GUI/Prefab/GUI_BattleResult_Back");
  SceneManager::AddPanelByBaseCanvas(CanvasType::FRONT, base, true);
  SceneManager::AddPanelByBaseCanvas(CanvasType::BACK, back, true);
  Node& windows = Resources::Instantiate("SceneBattleResult/GUI/Prefab/GUI_BattleResult_Window");
  SceneManager::AddPanelByBaseCanvas(CanvasType::SYSTEM, windows, true);
  windows.SetAsFirstSibling();
  screen.basePanel = base;
  screen.backPanel = back;
  screen.windowPanel = windows;
  screen.gui.emplace(base);
  screen.win.emplace(windows);
  // The bond window hands its taps to the touch area below it.
  NoHits(*screen.win->kizunaWindow);
  GUI& gui = *screen.gui;
  PrepareBase(gui);
  for (GUIChara* rows : {&gui.charaNorm, &gui.charaPvp, &gui.charaPvpTraining, &gui.charaTraining}) rows->CreateIcons();
  screen.missionIcon = IconItemCtrl::Create(*gui.MissionIconPlace);
  parts_->others.Create();
  gui.Touch->Get<ui::HitArea>()->raycast = true;
  gui.Touch->Add<CguiTouchTrigger>().AddListener({this, &SceneBattleResult::OnTouch});
  // While the touch area stands behind the quest board, a tap on the board or its drop list, which drags the list,
  // still reaches it; only the buttons and the drops' own icons answer for themselves.
  gui.BoardNorm->GetNode().Add<CguiTouchTrigger>().AddListener({this, &SceneBattleResult::OnTouch});
  parts_->rematch.Create();
  parts_->quest.Create();
  Hits(gui.RematchBtn->GetNode());
  Hits(gui.SkipBtn->GetNode());
  Hits(*gui.ScrollBar);
  HoldChange(SoundManager::LoadCueSheetWithDownload(std::string(kSeSheet)));
  screen.s.expSE = false;
}

void SceneBattleResult::OnEnableScene(const Shared<SceneArgs>& args) {
  ResultScreen& screen = parts_->screen;
  screen.s = {};
  screen.s.resultArgs = args.As<SceneBattleResultArgs>();
  if (!screen.s.resultArgs) return;
  SceneBattleResultArgs& record = screen.Args();
  TakeField();
  if (!record.resultVoiceFirstSheet.empty() && !record.resultVoiceFirst.empty()) {
    SoundManager::PlayVoice(record.resultVoiceFirstSheet, std::exchange(record.resultVoiceFirst, {}));
    record.resultVoiceSecondTime =
        TimeManager::SystemNow() +
        TimeSpan::FromMilliseconds(static_cast<std::int64_t>(record.resultVoiceFirstLength * 1000));
  }
  PrjUtil::SendAppsFlyerLtvIdByRankup(record.userLevel, DataManager::DmUserInfo().level);
  if (record.isSkip) PlaceSkipField();
  CanvasManager::HdlCmnMenu().SetupMenu(false, "");
  if (!record.bgm.empty()) SoundManager::PlayBGM(record.bgm);
  if (fieldView_ && fieldView_->camera) EffectManager::SetBillboardCamera(fieldView_->camera->Get<gfx::Camera>());
  ResetWidgets();
  parts_->rematch.Setup();
  SetupInfo();

  GUI& gui = *screen.gui;
  if (screen.Training()) {
    parts_->others.SetupTraining();
  } else if (screen.Pvp()) {
    parts_->others.SetupPvp();
  }
  WindowGUI& win = *screen.win;
  win.kizunaWindow->SetActive(false);
  screen.kizunaWinChara = RenderTextureChara::Create(win.previewPlace);
  screen.kizunaWinChara->SetupRenderTexture(kPreviewWidth, kPreviewHeight);
  screen.kizunaWinChara->GetNode().SetActive(false);
  parts_->rows.Setup(screen.Rows());
  parts_->quest.Setup();
  gui.Rematch->GetNode().SetActive(false);
  gui.SkipGroup->GetNode().SetActive(false);
}

void SceneBattleResult::TakeField() {
  ResultScreen& screen = parts_->screen;
  SceneBattleResultArgs& record = screen.Args();
  filed = std::exchange(record.resultField, nullptr);
  chara = nullptr;
  fieldView_.reset();
  if (!filed) return;
  fieldView_.emplace(*filed);
  const auto models = filed->GetAllInChildren<CharaModelHandle>(Search::kAll);
  if (models.empty()) return;
  chara = models.front();
  screen.s.quillpod = IsQuillpod(chara->modelName);
  chara->PlayAnimation(screen.s.quillpod ? ActKey::JOY : ActKey::WIN_ST, false, 1, kCrossFade, kCrossFadeLower);
  chara->DispAccessory(kAccessoryOnStage, true, false);
  chara->DispAccessory(kAccessoryOfVictory, true, true);
}

void SceneBattleResult::PlaceSkipField() const {
  CanvasManager::SetBgTexture("selbg_charaedit");
  if (!chara || !filed) return;
  Node& model = chara->GetNode();
  model.SetPosition({0, 0, 0});
  const Vec3 toward = Vec3{0, 0.5F, 0} - model.Position();
  model.LookAt(model.Position() + Vec3{toward.x, 0, toward.z});
  model.SetPosition(model.Position() + model.Right() * kSkipOffset);
  Node& camPos = Node::Create("CamPos", model);
  camPos.SetLocalPosition(kSkipCamera);
  Node& lokPos = Node::Create("LokPos", model);
  lokPos.SetLocalPosition(kSkipLook);
  const Ref<Node> cameraNode = fieldView_->camera;
  if (!cameraNode) return;
  const float belly = chara->GetHaraPos().y;
  cameraNode->SetPosition({camPos.Position().x, belly, camPos.Position().z});
  cameraNode->LookAt({lokPos.Position().x, belly, lokPos.Position().z});
  if (const Ref<FieldCameraScaler> scaler = cameraNode->Get<FieldCameraScaler>()) {
    scaler->SetFieldOfView(kSkipFieldOfView);
  } else if (const Ref<gfx::Camera> camera = cameraNode->Get<gfx::Camera>()) {
    camera->fieldOfView = kSkipFieldOfView;
  }
}

void SceneBattleResult::ResetWidgets() const {
  ResultScreen& screen = parts_->screen;
  GUI& gui = *screen.gui;
  screen.basePanel->SetActive(false);
  screen.backPanel->SetActive(false);
  for (const Ref<ExAnimator>& board : {gui.BoardNorm, gui.BoardPvp, gui.BoardPvpTraining, gui.BoardTraining}) {
    board->GetNode().SetActive(false);
  }
  for (const Ref<AEImage>& stamp : gui.StampAE) {
    stamp->SetPlayTime(0);
    stamp->GetNode().SetActive(false);
  }
  gui.StampCompAE->SetPlayTime(0);
  gui.StampCompAE->GetNode().SetActive(false);
  screen.s.StampAEnd.assign(gui.StampAE.size(), false);
  CguiAECtrl& missionItem = gui.MissionItemAE->GetNode().Require<CguiAECtrl>();
  missionItem.PlayAnimation(AmimeType::START);
  gui.MissionItemAE->autoPlay = false;
  screen.s.MissionItemAEnd = false;
  const auto avatar = DataManager::DmUserInfo().avatarType;
  gui.UserIcon->Replace(avatar == DataManagerUserInfo::AvatarType::TYPE_A ? 1 : 2);
  PauseAtStart(gui.RankAE);
  for (GUIChara* rows : {&gui.charaNorm, &gui.charaPvp, &gui.charaPvpTraining, &gui.charaTraining}) {
    for (const CharaRowView& row : rows->rows) {
      PauseAtStart(row.CharaAE);
      PauseAtStart(row.KizunaAE);
    }
  }
}

void SceneBattleResult::SetupInfo() const {
  ResultScreen& screen = parts_->screen;
  const SceneBattleResultArgs& record = screen.Args();
  GUI& gui = *screen.gui;
  const auto& missions = record.quest.battleMissionPack;
  if (missions) screen.missionIcon->Setup(missions->staticData.completeBonus, {.useInfo = true});
  const auto& pack = record.quest.staticOneData;
  gui.Quest->SetText(pack && pack->questOne ? pack->questOne->questName : std::string());
  gui.QuestNum->SetText(pack && pack->questGroup ? pack->questGroup->storyName : std::string());
  gui.Turn->SetText(fmt::format("通關回合數 <size=28>{}</size>", record.clearTurn));
}

bool SceneBattleResult::OnEnableSceneWait() {
  ResultScreen& screen = parts_->screen;
  if (!screen.s.resultArgs) return true;
  if (!screen.basePanel->IsActive()) {
    screen.basePanel->SetActive(true);
    screen.backPanel->SetActive(true);
    return false;
  }
  return true;
}

void SceneBattleResult::OnTouch() { parts_->screen.s.touch = true; }

void SceneBattleResult::Update() {
  ResultScreen& screen = parts_->screen;
  if (!screen.s.resultArgs) {
    // Nothing to show: as after a result of nowhere to go back to.
    SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
    return;
  }
  SceneBattleResultArgs& record = screen.Args();
  if (chara && !chara->IsPlaying()) chara->PlayAnimation(screen.s.quillpod ? ActKey::POSITIVE : ActKey::WIN_LP, true);
  if (!record.resultVoiceSecondSheet.empty() && !record.resultVoiceSecond.empty() &&
      record.resultVoiceSecondTime <= TimeManager::SystemNow()) {
    SoundManager::PlayVoice(record.resultVoiceSecondSheet, std::exchange(record.resultVoiceSecond, {}));
  }
  if (platform::Input::Current().WasPressed(platform::Key::Back) && BackKeyReachesBoard(screen)) screen.s.touch = true;
  if (screen.Training()) {
    parts_->others.UpdateTraining();
  } else if (screen.Pvp()) {
    parts_->others.UpdatePvp();
  } else {
    parts_->quest.UpdateNorm();
  }
  screen.s.touch = false;
  if (!parts_->rematch.Running() && screen.s.requestNextScene) LeaveScene();
}

void SceneBattleResult::LeaveScene() const {
  const ResultScreen& screen = parts_->screen;
  const SceneBattleResultArgs& record = screen.Args();
  const SceneBattleArgs& battleArgs = record.battleArgs;
  const int questId = battleArgs.questOneId;
  const bool trainingOrPvp = screen.Training() || screen.Pvp();
  std::string after;
  if (AfterStoryApplies(trainingOrPvp, battleArgs.isQuestNoClear, SkipsSeenStories())) {
    if (const auto pack = DataManager::DmQuest().GetQuestOnePackData(questId)) after = pack->questOne->scenarioAfterId;
  }
  SceneManager& scenes = *SceneManager::Instance();
  const Leave leave = LeaveOf({.debug = record.debug,
                               .restart = record.restart,
                               .namedScene = battleArgs.resultNextSceneName != SceneName::None,
                               .training = screen.Training()});
  SceneName target = SceneName::SceneQuest;
  Shared<SceneArgs> targetArgs;
  switch (leave) {
    case Leave::kSameBattle:
      scenes.SetNextScene(SceneName::SceneBattle, MakeShared<SceneBattleArgs>(battleArgs));
      return;
    case Leave::kHome:
      scenes.SetNextScene(SceneName::SceneHome);
      return;
    case Leave::kNamedScene:
      target = battleArgs.resultNextSceneName;
      targetArgs = battleArgs.resultNextSceneArgs;
      break;
    case Leave::kTraining:
      target = SceneName::SceneTraining;
      break;
    case Leave::kQuestHub:
      targetArgs = CreateSceneQuestArgs(record);
      break;
  }
  if (after.empty()) {
    scenes.SetNextScene(target, targetArgs);
  } else {
    scenes.SetNextScene(SceneName::SceneScenario, AfterStory(after, questId, target, targetArgs));
  }
}

Shared<SceneQuestArgs> SceneBattleResult::CreateSceneQuestArgs(const SceneBattleResultArgs& args) {
  auto hub = MakeShared<SceneQuestArgs>();
  const int questId = args.battleArgs.questOneId;
  const bool trainingOrPvp = args.battleArgs.trainingTurn >= 1 || args.pvpDeck.has_value();
  auto played = MakeShared<SceneQuestArgs::JustBeforeBattle>();
  played->playQuestId = questId;
  played->endStatus = DataManagerQuest::BattleEndStatus::CLEAR;
  played->isFirstClear = args.battleArgs.isQuestNoClear;
  DataManagerQuest& quests = DataManager::DmQuest();
  const auto& end = quests.LastQuestEndResponse;
  const auto pack = quests.GetQuestOnePackData(questId);
  if (!trainingOrPvp && end && end->IsCharaScenario && pack && pack->questGroup) {
    const auto owned = DataManager::DmChara().GetUserCharaData(pack->questGroup->targetCharaId);
    played->isReleaseMaxArts = owned && owned->dynamicData && owned->dynamicData->clearScenarioNum == 4;
  }
  if (pack) played->isMapAllClearEvent = pack->questOne->clearPerformance;
  if (played->isFirstClear && pack) {
    for (const auto& reward : pack->questOne->RewardItemList) {
      played->specialInfoItemList.emplace_back(reward.itemId, reward.num);
    }
    played->specialInfoItemMovePresentBox = !trainingOrPvp && end && end->MovePresentBox;
    hub->initialMap = pack->questGroup && std::ranges::all_of(pack->questGroup->questOneList, [&](const auto& one) {
                        const auto each = quests.GetQuestOnePackData(one->questId);
                        return each && each->questDynamicOne && each->questDynamicOne->clearNum > 0;
                      });
  }
  hub->justBeforeBattle = played;
  hub->selectQuestOneId = questId;
  return hub;
}

void SceneBattleResult::OnDisableScene() {
  ResultScreen& screen = parts_->screen;
  ResultState& s = screen.s;
  if (s.resultArgs) screen.StopResultVoice();
  if (s.expSE) s.expSEHdl.Stop();
  for (const Ref<IconItemCtrl>& icon : s.dropIcon) {
    if (icon) icon->GetNode().Destroy();
  }
  s.dropIcon.clear();
  if (screen.kizunaWinChara) screen.kizunaWinChara->GetNode().Destroy();
  screen.kizunaWinChara = nullptr;
  screen.basePanel->SetActive(false);
  screen.backPanel->SetActive(false);
  if (chara) chara->GetNode().Destroy();
  chara = nullptr;
  EffectManager::SetBillboardCamera(nullptr);
  if (filed) filed->Destroy();
  filed = nullptr;
  fieldView_.reset();
  CanvasManager::SetBgTex(nullptr);
  if (s.resultArgs) s.resultArgs->resultRT = nullptr;
  CanvasManager::DestoryBgTexture();
  s.requestRematch = {};
}

void SceneBattleResult::OnDestroyScene() {
  if (!parts_) return;
  ResultScreen& screen = parts_->screen;
  SoundManager::UnloadCueSheet(std::string(kSeSheet));
  if (screen.missionIcon) screen.missionIcon->GetNode().Destroy();
  if (screen.gui) {
    GUI& gui = *screen.gui;
    for (GUIChara* rows : {&gui.charaNorm, &gui.charaPvp, &gui.charaPvpTraining, &gui.charaTraining}) {
      rows->DestroyIcons();
    }
  }
  if (screen.windowPanel) screen.windowPanel->Destroy();
  if (screen.basePanel) screen.basePanel->Destroy();
  if (screen.backPanel) screen.backPanel->Destroy();
  parts_.reset();
}

}  // namespace battle
