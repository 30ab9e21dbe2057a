/*
 * Loads the page asset of a story event, fills it and routes its buttons to a mode, the shop or
 * the missions. Init and Setup start a routine that builds the page, unless it already stands for
 * that event, and then tells the hub to go on. UpdateDecoration shows and refreshes the built
 * page, Dest hides it, and Destroy also releases the asset. After the build, the event is looked
 * up by the id stored in the page, not taken from the setup.
 */
#include "quest/panels/sel_event_scenario_ctrl.h"

#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "data/item/data_manager_item.h"
#include "data/mission/data_manager_mission.h"
#include "data/quest/data_manager_quest.h"
#include "data/quest/quest_util.h"
#include "data/scene_args/scene_quest_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "ui/quest/quest_util_widgets.h"
#include "ui/shell/canvas_manager.h"

REGISTER_COMPONENT(SelEventScenarioCtrl);

SelEventScenarioCtrl::GUI::GUI(Node& root) : eventSelect(root) { eventSelect.baseObj->SetActive(false); }

void SelEventScenarioCtrl::Init(InitParam init, SetupParam setup) {
  page_.Reset();
  // Clearing the handle lets the Setup below start a new build; a handle that is still set would
  // prevent it.
  createGui = {};
  initParam = std::move(init);
  Setup(std::move(setup));
}

void SelEventScenarioCtrl::Setup(SetupParam setup) {
  setupParam = std::move(setup);
  if (!createGui) createGui = runner_.Start(CreateGui());
}

Routine SelEventScenarioCtrl::CreateGui() {
  // Held in a local, so the whole build uses one event even if Setup replaces setupParam during
  // the load.
  const Shared<EventData> event = setupParam.eventData;
  if (event && !page_.IsBuiltFor(*event)) {
    // The old page must go before the load, and GuiData_ stays empty while waiting, so
    // UpdateDecoration and Dest return at once in that time.
    Destroy();
    co_await page_.Load(event->modeUIType, event->eventId,
                        std::string(EventScenarioRules::AssetPathOf(event->modeUIType)));
    GuiData_.emplace(page_.Instantiate(GetNode()));
    EventSelect& gui = GuiData_->eventSelect;
    for (const Ref<CguiButtonCtrl>& button :
         {gui.Btn_Extra, gui.Btn_Hard, gui.Btn_Main, gui.Btn_Shop, gui.Btn_Mission}) {
      button->AddOnClickListener({this, &SelEventScenarioCtrl::OnClickButtonQuestEvent});
    }
    locks_.Setup(event, {gui.Btn_Hard, gui.Btn_HardMarkLockCtrl}, {gui.Btn_Extra, gui.Btn_ExtraMarkLockCtrl},
                 initParam.getTimeStampInSceneCB, EventScenarioRules::kStoryAfter);
    QuestUtil::ShowBanner(*gui.Tex_Event_Banner, *event);
    if (initParam.selectObjsCB) initParam.selectObjsCB();
  }
  // Runs even when the page was already built or there is no event, so the hub is not left
  // waiting. It is read after the load and therefore belongs to the latest Setup.
  if (setupParam.reqNextSequenceCB) setupParam.reqNextSequenceCB();
}

void SelEventScenarioCtrl::UpdateDecoration() {
  if (!GuiData_) return;
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(page_.EventId);
  if (!event) return;
  EventSelect& gui = GuiData_->eventSelect;
  gui.baseObj->SetActive(true);
  gui.Btn_Main->SetActEnable(EventModePage::IsNormalModePlayable(*event), false, false);
  locks_.Refresh();
  EventModePage::ShowTerm(*gui.Num_Txt_Day, *event, EventScenarioRules::kStoryTermDash);
  EventModePage::ShowMissionBadge(*gui.Txt_Mission_Num, *event);
  QuestUtil::ShowEventCoins(gui.eventInfo, *event);
  // On the page, so that she goes with it when the hub shows its chapter select.
  EventModePage::ShowGuideChara(gui.renderTextureChara, *gui.baseObj, *event);
  gui.Tex_Photo->SetBanner(event->StoryFilename());
  CanvasManager::SetScenarioBgInQuestBgTexture(event->bgFilename);
}

void SelEventScenarioCtrl::OnClickButtonQuestEvent(CguiButtonCtrl& button) {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(page_.EventId);
  if (!event || !GuiData_) return;
  const EventSelect& gui = GuiData_->eventSelect;
  // Pick answers with a mode only for a mode button it accepts; any other tap falls through to the
  // shop and mission checks. MapId_ is set before the callback so that the hub can read it there.
  if (const std::optional<int> mode = locks_.Pick(button, *gui.Btn_Main)) {
    MapId_ = ModeMapId(*mode);
    if (initParam.reqNextSequenceCB) initParam.reqNextSequenceCB();
  } else if (&button == gui.Btn_Shop.Get()) {
    // The way back shows the page itself: the hub knows its views by their roots, and the panel's own object is
    // none of them, so a way back to it would come back to an empty hub.
    auto shop = MakeShared<SceneShopArgs>();
    shop->shopId = 0;
    shop->resultNextSceneName = SceneName::SceneQuest;
    shop->resultNextSceneArgs = EventModePage::BackToPage(*event, gui.baseObj);
    SceneManager::Instance()->SetNextScene(SceneName::SceneShop, shop);
  } else if (&button == gui.Btn_Mission.Get()) {
    EventModePage::OpenMissions(*event, gui.baseObj);
  }
}

int SelEventScenarioCtrl::ModeMapId(int index) const {
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(page_.EventId);
  // 0 stands for no map when the event can no longer be found.
  return event ? EventModePage::ModeMapId(*event, index) : 0;
}

// The page stays loaded, so UpdateDecoration can show it again, but the character is destroyed and
// has to be set up anew.
void SelEventScenarioCtrl::Dest() {
  if (!GuiData_) return;
  GuiData_->eventSelect.baseObj->SetActive(false);
  EventModePage::DestroyGuideChara(GuiData_->eventSelect.renderTextureChara);
}

// Does nothing without a loaded page. Dest comes first because it needs the view, and the view is
// dropped before the asset whose nodes it refers to.
void SelEventScenarioCtrl::Destroy() {
  if (!page_.prefabObj) return;
  Dest();
  GuiData_.reset();
  page_.Release();
}
