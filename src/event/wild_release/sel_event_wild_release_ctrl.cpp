/*
 * Puts the block of a wild-release event into the hub's chapter select and keeps it filled. Setup
 * stores the event and starts CreateGUI, which instantiates the block the first time and
 * afterwards just refills its friends before telling the hub to go on. UpdateDecoration adds what
 * depends on the event's current data, and Dest hides the block without destroying it.
 */
#include "event/wild_release/sel_event_wild_release_ctrl.h"

#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "data/event/data_manager_event.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "event/common/event_panel_parts.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"

REGISTER_COMPONENT(SelEventWildReleaseCtrl);

namespace {

// Taken from the view's own places, so the template and the bindings that rely on its layout are
// changed together.
constexpr std::string_view kBlockTemplate = SelEventWildReleaseCtrl::QuestSelect::kPlaces[0].templatePath;

}  // namespace

void SelEventWildReleaseCtrl::QuestSelect::Setup(const EventData& event) const {
  EventPanelParts::ShowEventFriends(Icon_Chara_List, event);
}

void SelEventWildReleaseCtrl::Init(InitParam init, SetupParam setup) {
  createGui = {};
  initParam = std::move(init);
  Setup(std::move(setup));
}

void SelEventWildReleaseCtrl::Setup(SetupParam setup) {
  setupParam = std::move(setup);
  // One build at a time: a Setup during the frame's wait in CreateGUI is served by the build
  // already running.
  if (!createGui) createGui = runner_.Start(CreateGUI());
  // Shows a block that Dest had hidden; before the first build there is no block and the call does
  // nothing.
  SetActiveQuestSelect(true);
}

void SelEventWildReleaseCtrl::SetActiveQuestSelect(bool shown) {
  if (GuiData_) GuiData_->questSelect.baseObj->SetActive(shown);
}

Routine SelEventWildReleaseCtrl::CreateGUI() {
  if (!GuiData_) {
    co_await NextFrame();
    Node& block = Resources::Instantiate(kBlockTemplate, initParam.chapterObject);
    GuiData_.emplace(block);
    // The callback is looked up in initParam at the tap, so the button, wired once, follows the
    // parameters of a later Init.
    GuiData_->questSelect.Btn_ShopEvent->AddOnClickListener({this,
                                                             [this](CguiButtonCtrl&) {
                                                               if (initParam.reqShopSequenceCB) {
                                                                 initParam.reqShopSequenceCB();
                                                               }
                                                             }},
                                                            CguiButtonCtrl::SoundType::DEFAULT);
    EventPanelParts::OpenHelpOnFirstVisit(setupParam.eventData, Kind::kWildRelease);
  }
  // Reads setupParam after the wait: if event A is set up and then event B before the next frame,
  // the block is filled for B.
  if (setupParam.eventData) GuiData_->questSelect.Setup(*setupParam.eventData);
  if (initParam.reqNextSequenceCB) initParam.reqNextSequenceCB();
  createGui = {};
}

void SelEventWildReleaseCtrl::UpdateDecoration() {
  CanvasManager::HdlHelpWindowCtrl().SetCurrentOpenHelpByWildRelease(true);
  if (!GuiData_ || !setupParam.eventData) return;
  // setupParam gives just the id here; the banner, coins and background come from the data
  // manager's entry, and without one the block stays as it was.
  const Shared<EventData> event = DataManager::DmEvent().GetEventData(setupParam.eventData->eventId);
  if (!event) return;
  const QuestSelect& gui = GuiData_->questSelect;
  EventPanelParts::ShowBanner(*gui.Banner, *event);
  QuestUtil::ShowEventCoins(gui.itemOwnBases, *event);
  CanvasManager::SetScenarioBgInQuestBgTexture(event->bgFilename);
}

void SelEventWildReleaseCtrl::PlayBGM() { SoundManager::PlayBGM(std::string(kBgm)); }

void SelEventWildReleaseCtrl::OpenHelpWindow() { EventPanelParts::OpenHelpPages(Kind::kWildRelease); }
