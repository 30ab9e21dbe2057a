#include "event/tower/sel_event_tower_ctrl.h"

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "event/common/event_panel_parts.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"

REGISTER_COMPONENT(SelEventTowerCtrl);

namespace {

using OWNER = AssetManager::OWNER;

}  // namespace

SelEventTowerCtrl::GUI::GUI(Node& root) : eventSelect(root) { eventSelect.baseObj->SetActive(false); }

void SelEventTowerCtrl::Init(InitParam init, SetupParam setup) {
  UIType_ = -1;
  EventId_ = -1;
  createGui = {};
  initParam = std::move(init);
  Setup(std::move(setup));
}

void SelEventTowerCtrl::Setup(SetupParam setup) {
  setupParam = std::move(setup);
  if (!createGui) createGui = runner_.Start(CreateGUI());
}

Routine SelEventTowerCtrl::CreateGUI() {
  const Shared<EventData> event = setupParam.eventData;
  if (event && (!prefabObj || event->modeUIType != UIType_ || event->eventId != EventId_)) {
    Destroy();
    UIType_ = event->modeUIType;
    EventId_ = event->eventId;
    LoadAssetPath_ = std::string(kAssetPath);
    co_await LoadAssetObject(LoadAssetPath_);
    prefabObj = AssetManager::InstantiateAssetData(LoadAssetPath_, GetNode());
    GuiData_.emplace(*prefabObj);
    EventSelect& gui = GuiData_->eventSelect;
    for (const Ref<CguiButtonCtrl>& button : {gui.Btn_Extra, gui.Btn_Hard, gui.Btn_Main, gui.Btn_Gacha, gui.Btn_Mission}) {
      button->AddOnClickListener({this, &SelEventTowerCtrl::OnClickButtonQuestEvent},
                                 CguiButtonCtrl::SoundType::DEFAULT);
    }
    locks_.Setup(event, {gui.Btn_Hard, gui.Btn_HardMarkLockCtrl}, {gui.Btn_Extra, gui.Btn_ExtraMarkLockCtrl},
                 initParam.getTimeStampInSceneCB, EventScenarioRules::kTowerAfter);
    EventPanelParts::ShowBanner(*gui.Tex_Event_Banner, *event);
    if (initParam.selectObjsCB) initParam.selectObjsCB();
    EventPanelParts::OpenHelpOnFirstVisit(event, Kind::kTower);
  }
  if (initParam.reqNextSequenceCB) initParam.reqNextSequenceCB();
  createGui = {};
}

Routine SelEventTowerCtrl::LoadAssetObject(std::string path) {
  co_await AssetManager::Load(path, OWNER::QuestSelector);
}

void SelEventTowerCtrl::UpdateDecoration() {
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpByTower(true);
  if (!GuiData_) return;
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(EventId_);
  if (!event) return;
  EventSelect& gui = GuiData_->eventSelect;
  gui.Btn_Main->SetActEnable(EventModePage::IsNormalModePlayable(*event), false, false);
  locks_.Refresh();
  EventModePage::ShowTerm(*gui.Num_Txt_Day, *event, EventScenarioRules::kTowerTermDash);
  EventModePage::ShowMissionBadge(*gui.Txt_Mission_Num, *event);
  EventPanelParts::ShowCoins(gui.eventInfo, *event);
  EventModePage::ShowGuideChara(gui.renderTextureChara, *gui.baseObj, *event);
  gui.Tex_Photo->SetBanner(event->StoryFilename());
  CanvasManager::SetScenarioBgInQuestBgTexture(event->bgFilename);
}

void SelEventTowerCtrl::OnClickButtonQuestEvent(CguiButtonCtrl& button) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(EventId_);
  if (!event || !GuiData_) return;
  const EventSelect& gui = GuiData_->eventSelect;
  if (const std::optional<int> mode = locks_.ModeOf(button)) {
    // A locked mode keeps the map picked before.
    if (locks_.IsLocked(*mode)) {
      locks_.OpenCondition(*mode);
      return;
    }
    PickMode(*mode);
  } else if (&button == gui.Btn_Main.Get()) {
    PickMode(NormalIndex);
  } else if (&button == gui.Btn_Gacha.Get()) {
    EventModePage::OpenGacha(*event, gui.baseObj);
  } else if (&button == gui.Btn_Mission.Get()) {
    EventModePage::OpenMissions(*event, gui.baseObj);
  }
}

void SelEventTowerCtrl::PickMode(int index) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(EventId_);
  MapId_ = event ? EventModePage::ModeMapId(*event, index) : 0;
  if (initParam.reqChapterSelectCB) initParam.reqChapterSelectCB();
}

void SelEventTowerCtrl::Dest() {
  if (!GuiData_) return;
  GuiData_->eventSelect.baseObj->SetActive(false);
  EventModePage::DestroyGuideChara(GuiData_->eventSelect.renderTextureChara);
}

void SelEventTowerCtrl::Destroy() {
  if (!prefabObj) return;
  Dest();
  prefabObj->Destroy();
  prefabObj = nullptr;
  GuiData_.reset();
  AssetManager::UnloadAssetData(LoadAssetPath_, OWNER::QuestSelector);
}

void SelEventTowerCtrl::PlayBGM() { SoundManager::PlayBGM(std::string(kBgm)); }

void SelEventTowerCtrl::OpenHelpWindow() { EventPanelParts::OpenHelpPages(Kind::kTower); }
