#include "chara/edit/scene_chara_edit.h"

#include "assets/asset_manager.h"
#include "chara/edit/chara_edit_screens.h"
#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara_mission/data_manager_chara_mission.h"
#include "data/data_manager.h"
#include "data/item/item_static_base.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_profile_args.h"
#include "data/shop/data_manager_shop.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "data/training/data_manager_training.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/ae/mark_lock_ctrl.h"
#include "ui/icons/detail_windows.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/sort/sort_window_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/windows/accessory/accessory_tutorial.h"

namespace {

using CanvasType = SceneManager::CanvasType;
using chara_edit::Opening;

constexpr std::string_view kTopMenu = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Top";
constexpr int kTopCharaId = 22;

bool HasPresentCampaign(const Shared<CampaignGrowData>& campaign) { return campaign && campaign->campaignId != 1; }

}  // namespace

SceneCharaEdit::SceneCharaEdit() = default;

SceneCharaEdit::~SceneCharaEdit() { runner_.StopAll(); }

bool SceneCharaEdit::IsStoryPhoto(const ItemStaticBase* isb) {
  return isb && isb->GetId() >= 7001 && isb->GetId() <= 8000;
}

void SceneCharaEdit::OnCreateScene() {
  Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(CanvasType::FRONT, "SceneCharaEdit", true);
  basePanel = panel;
  Node& top = Resources::Instantiate(kTopMenu, panel);
  guiData = std::make_unique<GUI>(top);
  for (const Ref<CguiButtonCtrl>& button :
       {guiData->Btn_CharaDeck, guiData->Btn_CharaGrow, guiData->Btn_PhotoGrow, guiData->Btn_CharaAll,
        guiData->Btn_PhotoSell, guiData->Btn_HelperChange, guiData->Btn_PelkaBoard, guiData->Btn_Training,
        guiData->Btn_MasterSkillGrow, guiData->Btn_Accessory}) {
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &SceneCharaEdit::OnClickButton},
                               CguiButtonCtrl::SoundType::DEFAULT);
  }
  // The tile names the kind already; the balloon above it only says that a campaign is on.
  for (const auto& [kind, text] :
       {std::pair{guiData->CharaGrowCampaignKind, "朋友成長"}, std::pair{guiData->PhotoGrowCampaignKind, "相片強化"}}) {
    kind->SetText(text);
    kind->GetNode().SetActive(false);
  }
  guiData->baseObj->SetActive(false);
  screens_ = chara_edit::MakeScreens();
  for (auto& [mode, screen] : screens_) screen->Init(panel, *this);
}

void SceneCharaEdit::OnEnableScene(const Shared<SceneArgs>& args) {
  basePanel->SetActive(true);
  RenderTextureChara& chara = RenderTextureChara::Create(guiData->RenderChara);
  chara.fieldOfView = 17;
  chara.SetupEnableTouch(kTopCharaId, 0, false);
  chara.GetNode().SetActive(false);
  renderTextureChara = chara;

  CanvasManager::SetBgObj("PanelBg_CharaEdit");
  CanvasManager::HdlCmnMenu().SetupMenu(true, "朋友", {this, &SceneCharaEdit::OnClickButtonMenuRetrun}, "",
                                        {this, &SceneCharaEdit::OnClickMoveSequenceButton});
  requestArgs = nullptr;
  requestNextScene = SceneName::None;
  requestMode = Mode::TOP;
  currentMode = Mode::INVALID;
  SoundManager::PlayBGM("prd_bgm0003");
  sceneArgs = args.As<Args>();

  const Opening opening = chara_edit::OpeningOf(sceneArgs.Get());
  if (opening.growTutorial != Opening::GrowTutorial::kKeep) {
    if (CharaEditScreen* grow = ScreenOf(Mode::CHARA_GROW)) {
      grow->SetTutorial(opening.growTutorial == Opening::GrowTutorial::kSet);
    }
  }
  switch (opening.tutorial) {
    case chara_edit::Tutorial::kPartyEdit:
      runner_.Start(tutorialSequence_, TutorialPartyEdit());
      break;
    case chara_edit::Tutorial::kCharaGrow:
      runner_.Start(tutorialSequence_, TutorialCharaGrow());
      break;
    default:
      break;
  }
  if (opening.reopenAccessoryWindow) Upcall<AccessoryDetailWindow>::Get().OpenPrev();
  // A screen that is not built leaves the visit on the top menu, which the first Update brings up.
  if (opening.recordChose) Request(opening.requestMode);
  if (requestMode != Mode::TOP) {
    currentMode = Mode::TOP;
    requestDeckCategory = UserDeckData::Category::NORMAL;
    CanvasManager::HdlCmnMenu().SetupMenu(false);
    Update();
  } else {
    guiData->baseObj->SetActive(false);
  }
  isTapReturnButton = false;
  menuReady_ = false;
  runner_.Start(IEnumOnEnableSceneTask, OnEnableSceneTask());
}

Routine SceneCharaEdit::OnEnableSceneTask() {
  // A refusal enters the screen anew, which asks again: nothing more is sent after one.
  DataManager::DmTraining().RequestGetTrainingInfo();
  if (!co_await RequestsAnswered()) co_return;
  if (DataManager::DmChara().CharaMissionUpdateRequired) {
    DataManager::DmChMission().RequestGetMissionList();
    if (!co_await RequestsAnswered()) co_return;
  }
  if (DataManager::DmChara().ShopUpdateRequired) {
    DataManager::DmShop().RequestGetShopList();
    if (!co_await RequestsAnswered()) co_return;
  }
}

bool SceneCharaEdit::OnEnableSceneWait() {
  if (IEnumOnEnableSceneTask) return false;
  if (!menuReady_) {
    menuReady_ = true;
    guiData->markLockTraining->Setup({.releaseFlag = false,
                                      .tagetObject = guiData->Btn_Training->GetNode(),
                                      .text = "敬請期待",
                                      .updateConditionCallback = {this, [] { return false; }}},
                                     true);
  }
  return true;
}

void SceneCharaEdit::OnStartSceneFade() {
  if (renderTextureChara) renderTextureChara->GetNode().SetActive(true);
}

void SceneCharaEdit::Update() {
  bool menuEnabled = true;
  if (requestNextScene != SceneName::None) {
    SceneManager::Instance()->SetNextScene(requestNextScene, DepartureArgs());
    menuEnabled = false;
  }
  if (isTapReturnButton) {
    isTapReturnButton = false;
    menuEnabled = false;
  }
  if (currentMode == Mode::DECK) {
    if (CharaEditScreen* deck = ScreenOf(Mode::DECK); deck && deck->ForceReturnTop()) requestMode = Mode::TOP;
  }
  if (requestMode != currentMode) {
    const Mode leaving = currentMode;
    const Mode entering = requestMode;
    PutAway(leaving);
    currentMode = entering;
    BringUp(entering, leaving);
  }
  CanvasManager::HdlCmnMenu().UpdateMenu(menuEnabled, true);
}

Shared<SceneArgs> SceneCharaEdit::CurrentSceneArgs() const {
  auto args = MakeShared<SceneCharaEditArgs>();
  args->requestMode = currentMode;
  return args;
}

Shared<SceneArgs> SceneCharaEdit::DepartureArgs() const {
  if (!sceneArgs || sceneArgs->menuBackSceneName == SceneName::None) return requestArgs;
  if (sceneArgs->menuBackSceneName == SceneName::SceneBattleSelector) {
    const Shared<SceneBattleSelectorArgs> back = sceneArgs->menuBackSceneArgs.As<SceneBattleSelectorArgs>();
    // A record that stands for the selector itself holds its current arguments, which take what the return record
    // adds.
    if (back) {
      if (const Shared<SceneBattleSelectorArgs> current = back->menuBackSceneArgs.As<SceneBattleSelectorArgs>()) {
        current->recordCameSceneName = back->recordCameSceneName;
        current->detailCharaId = back->detailCharaId;
        current->detailPhotoId = back->detailPhotoId;
        current->detailAccesssoryId = back->detailAccesssoryId;
        return current;
      }
    }
    return back;
  }
  return sceneArgs->menuBackSceneArgs;
}

void SceneCharaEdit::SetupMenu(Mode mode) {
  const chara_edit::MenuTitle title = chara_edit::MenuTitleOf(mode);
  CanvasManager::HdlCmnMenu().SetupMenu(true, std::string(title.title),
                                        {this, &SceneCharaEdit::OnClickButtonMenuRetrun}, std::string(title.subInfo),
                                        {this, &SceneCharaEdit::OnClickMoveSequenceButton});
}

void SceneCharaEdit::PutAway(Mode mode) {
  if (mode == Mode::TOP) {
    if (renderTextureChara) renderTextureChara->GetNode().SetActive(false);
  } else if (CharaEditScreen* screen = ScreenOf(mode)) {
    screen->Leave();
  }
}

void SceneCharaEdit::BringUp(Mode mode, Mode from) {
  if (mode != Mode::TOP || from != Mode::INVALID) SetupMenu(mode);
  const bool atOnce = chara_edit::EntersAtOnce(mode, sceneArgs.Get());
  if (atOnce || !guiData->baseObj->IsActive()) {
    SetUp(mode, atOnce);
  } else {
    guiData->CharaEditTop_SE->ExPlayAnimation(ExCguiStatus::END, {this, [this, mode] {
                                                                    if (currentMode == mode) SetUp(mode, false);
                                                                  }});
  }
  AfterBringUp(mode);
}

void SceneCharaEdit::SetUp(Mode mode, bool atOnce) {
  if (mode == Mode::TOP) {
    ShowTop();
    return;
  }
  guiData->baseObj->SetActive(false);
  if (CharaEditScreen* screen = ScreenOf(mode)) {
    screen->Enter(
        {.args = sceneArgs, .atOnce = atOnce && static_cast<bool>(sceneArgs), .deckCategory = requestDeckCategory});
  }
}

void SceneCharaEdit::ShowTop() {
  guiData->baseObj->SetActive(true);
  guiData->CharaEditTop_SE->ExPlayAnimation(ExCguiStatus::START);
  if (renderTextureChara) renderTextureChara->GetNode().SetActive(true);
  const DataManagerCampaign& campaigns = DataManager::DmCampaign();
  guiData->CampaignIcon_CharaGrow->SetActive(HasPresentCampaign(campaigns.PresentCampaignGrowCharaData()));
  guiData->CampaignIcon_PhotoGrow->SetActive(HasPresentCampaign(campaigns.PresentCampaignGrowPhotoData()));
  guiData->CharaGrowCampaignAnim->ExPlayAnimation(ExCguiStatus::LOOP);
  guiData->PhotoGrowCampaignAnim->ExPlayAnimation(ExCguiStatus::LOOP);
  CanvasManager::HdlOpenWindowSortFilter().RequestActionUpdateSortType();
  SortFilterManager::RequestUpdateSortTypeData();
}

void SceneCharaEdit::AfterBringUp(Mode mode) {
  if (!sceneArgs) return;
  if ((mode == Mode::DECK || mode == Mode::CHARA_GROW) && sceneArgs->tutorialSequence != TutorialUtil::Sequence{}) {
    gotoNextStepByTutorial = true;
  }
}

CharaEditScreen* SceneCharaEdit::ScreenOf(Mode mode) const {
  const auto found = screens_.find(mode);
  return found == screens_.end() ? nullptr : found->second.get();
}

void SceneCharaEdit::Request(Mode mode) {
  if (mode != Mode::TOP && !ScreenOf(mode)) {
    Unbuilt(chara_edit::ScreenClassOf(mode));
    return;
  }
  requestMode = mode;
}

void SceneCharaEdit::OnClickButton(CguiButtonCtrl& button) {
  if (currentMode != Mode::TOP || requestMode != Mode::TOP) return;
  const GUI& gui = *guiData;
  if (&button == gui.Btn_CharaDeck.Get()) {
    requestDeckCategory = UserDeckData::Category::NORMAL;
    Request(Mode::DECK);
  } else if (&button == gui.Btn_CharaGrow.Get()) {
    Request(Mode::CHARA_GROW);
  } else if (&button == gui.Btn_PhotoGrow.Get()) {
    Request(Mode::PHOTO_GROW);
  } else if (&button == gui.Btn_CharaAll.Get()) {
    Request(Mode::CHARA_PHOTO_ALL);
  } else if (&button == gui.Btn_PhotoSell.Get()) {
    Request(Mode::PHOTO_SELL);
  } else if (&button == gui.Btn_MasterSkillGrow.Get()) {
    Request(Mode::MASTER_SKILL_GROW);
  } else if (&button == gui.Btn_Accessory.Get()) {
    AccessoryTutorial::OpenTutorialWindow();
    Request(Mode::ACCESSORY_GROW);
  } else if (&button == gui.Btn_HelperChange.Get()) {
    // The profile's helper setting, which returns here.
    auto args = MakeShared<SceneProfileArgs>();
    args->isHelperSettingStartFromCharaEdit = true;
    RequestScene(SceneName::SceneProfile, args);
  } else if (&button == gui.Btn_PelkaBoard.Get()) {
    RequestScene(SceneName::ScenePelkaBoard, nullptr);
  }
}

// The album's record, which brings the player back to the overview, comes with the album.
void SceneCharaEdit::MovePhotoAlubum() { RequestScene(SceneName::ScenePhotoAlbum, nullptr); }

void SceneCharaEdit::OnClickButtonMenuRetrun() {
  CharaEditScreen* screen = ScreenOf(currentMode);
  const int subMode = screen ? screen->CurrentMode() : 0;
  switch (chara_edit::MenuReturnOf(currentMode, sceneArgs.Get(), subMode)) {
    case chara_edit::MenuReturn::kHome:
      requestNextScene = SceneName::SceneHome;
      break;
    case chara_edit::MenuReturn::kBackScene:
      requestNextScene = sceneArgs->menuBackSceneName;
      break;
    case chara_edit::MenuReturn::kScreen:
      if (screen) screen->OnClickMenuReturn({this, [this] { requestMode = Mode::TOP; }});
      break;
  }
  isTapReturnButton = true;
}

bool SceneCharaEdit::OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& sceneArgs) {
  if (currentMode != Mode::DECK) return false;
  CharaEditScreen* deck = ScreenOf(Mode::DECK);
  return deck && deck->OnClickMoveSequenceButton(sceneName, sceneArgs);
}

SceneName SceneCharaEdit::OnReturnSceneName(int currentSubMode) {
  const SceneName name = chara_edit::ReturnSceneNameOf(currentMode, sceneArgs.Get(), currentSubMode);
  requestNextScene = name;
  return name;
}

void SceneCharaEdit::RequestScene(SceneName name, Shared<SceneArgs> args) {
  requestNextScene = name;
  requestArgs = std::move(args);
}

void SceneCharaEdit::OnDisableScene() {
  for (auto& [mode, screen] : screens_) screen->Disable();
  if (renderTextureChara) renderTextureChara->GetNode().Destroy();
  renderTextureChara = nullptr;
  basePanel->SetActive(false);
}

void SceneCharaEdit::OnDestroyScene() {
  for (auto& [mode, screen] : screens_) screen->Destroy();
  screens_.clear();
  if (basePanel) basePanel->Destroy();
}
