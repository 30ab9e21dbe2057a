/*
 * Builds the top page of a tower event and answers its buttons. Init and Setup store the hub's
 * parameters and start the CreateGUI routine, which loads and instantiates the page unless page_
 * was already built for the event, then tells the hub to go on. UpdateDecoration fills the
 * finished page, and a tap leads to a mode's map, the gacha or the missions. Once the page stands,
 * these methods look its event up by page_.EventId, so they follow the page in place rather than
 * the latest setupParam.
 */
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

SelEventTowerCtrl::GUI::GUI(Node& root) : eventSelect(root) { eventSelect.baseObj->SetActive(false); }

void SelEventTowerCtrl::Init(InitParam init, SetupParam setup) {
  page_.Reset();
  createGui = {};
  initParam = std::move(init);
  Setup(std::move(setup));
}

void SelEventTowerCtrl::Setup(SetupParam setup) {
  setupParam = std::move(setup);
  // While a build is under way, another Setup replaces setupParam but starts no second build.
  if (!createGui) createGui = runner_.Start(CreateGUI());
}

Routine SelEventTowerCtrl::CreateGUI() {
  // Held in a local, so the whole build works on one event even if Setup replaces setupParam
  // during the load.
  const Shared<EventData> event = setupParam.eventData;
  if (event && !page_.IsBuiltFor(*event)) {
    // GuiData_ and page_ hold one page at a time, so the page of another event goes before the
    // load.
    Destroy();
    co_await page_.Load(event->modeUIType, event->eventId, std::string(kAssetPath));
    GuiData_.emplace(page_.Instantiate(GetNode()));
    EventSelect& gui = GuiData_->eventSelect;
    // The five buttons share one handler, which tells them apart by address.
    for (const Ref<CguiButtonCtrl>& button :
         {gui.Btn_Extra, gui.Btn_Hard, gui.Btn_Main, gui.Btn_Gacha, gui.Btn_Mission}) {
      button->AddOnClickListener({this, &SelEventTowerCtrl::OnClickButtonQuestEvent},
                                 CguiButtonCtrl::SoundType::DEFAULT);
    }
    locks_.Setup(event, {gui.Btn_Hard, gui.Btn_HardMarkLockCtrl}, {gui.Btn_Extra, gui.Btn_ExtraMarkLockCtrl},
                 initParam.getTimeStampInSceneCB, EventScenarioRules::kTowerAfter);
    EventPanelParts::ShowBanner(*gui.Tex_Event_Banner, *event);
    // GuiData_ is set by now, so ViewRoot already gives the new root, still hidden by the GUI
    // constructor.
    if (initParam.selectObjsCB) initParam.selectObjsCB();
    EventPanelParts::OpenHelpOnFirstVisit(event, Kind::kTower);
  }
  // Reached also when the page was already built or there is no event, so the hub's sequence goes
  // on in those cases too.
  if (initParam.reqNextSequenceCB) initParam.reqNextSequenceCB();
  createGui = {};
}

void SelEventTowerCtrl::UpdateDecoration() {
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpByTower(true);
  if (!GuiData_) return;
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(page_.EventId);
  if (!event) return;
  EventSelect& gui = GuiData_->eventSelect;
  gui.Btn_Main->SetActEnable(EventModePage::IsNormalModePlayable(*event), false, false);
  locks_.Refresh();
  EventModePage::ShowTerm(*gui.Num_Txt_Day, *event, EventScenarioRules::kTowerTermDash);
  EventModePage::ShowMissionBadge(*gui.Txt_Mission_Num, *event);
  QuestUtil::ShowEventCoins(gui.eventInfo, *event);
  EventModePage::ShowGuideChara(gui.renderTextureChara, *gui.baseObj, *event);
  gui.Tex_Photo->SetBanner(event->StoryFilename());
  CanvasManager::SetScenarioBgInQuestBgTexture(event->bgFilename);
}

void SelEventTowerCtrl::OnClickButtonQuestEvent(CguiButtonCtrl& button) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(page_.EventId);
  if (!event || !GuiData_) return;
  const EventSelect& gui = GuiData_->eventSelect;
  // The test is on the optional and not on the number, so a mode of index 0 counts as picked; an
  // empty result leaves the button to the branches below.
  if (const std::optional<int> mode = locks_.Pick(button, *gui.Btn_Main)) {
    PickMode(*mode);
  } else if (&button == gui.Btn_Gacha.Get()) {
    EventModePage::OpenGacha(*event, gui.baseObj);
  } else if (&button == gui.Btn_Mission.Get()) {
    EventModePage::OpenMissions(*event, gui.baseObj);
  }
}

void SelEventTowerCtrl::PickMode(int index) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(page_.EventId);
  // Set before the callback, so that MapId() already gives the picked mode's map when the chapter
  // select is requested; without an event it is 0.
  MapId_ = event ? EventModePage::ModeMapId(*event, index) : 0;
  if (initParam.reqChapterSelectCB) initParam.reqChapterSelectCB();
}

void SelEventTowerCtrl::Dest() {
  if (!GuiData_) return;
  // The page itself stays built and can be shown again without a load; the guide character is
  // destroyed, and the next UpdateDecoration asks for it again.
  GuiData_->eventSelect.baseObj->SetActive(false);
  EventModePage::DestroyGuideChara(GuiData_->eventSelect.renderTextureChara);
}

void SelEventTowerCtrl::Destroy() {
  if (!page_.prefabObj) return;
  // Dest works through GuiData_, so it has to run before the reset.
  Dest();
  GuiData_.reset();
  page_.Release();
}

void SelEventTowerCtrl::PlayBGM() { SoundManager::PlayBGM(std::string(kBgm)); }

void SelEventTowerCtrl::OpenHelpWindow() { EventPanelParts::OpenHelpPages(Kind::kTower); }
