/*
 * Picks the help that suits the current scene and runs the window that shows the chapters. Open
 * tries an event's pages first, then a scene's tutorial pictures, and last this window through
 * OpenOn, which stores the id and starts Show. Show lasts from the opening animation to the end of
 * the closing one. The SetCurrentOpenHelp functions only store what a later Open or Show reads,
 * and Init must come before Show, which needs the accordion.
 */
#include "ui/shell/help/help_window_ctrl.h"

#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/base/waits.h"
#include "engine/ui/scroll_view.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/scroll/scroll_param_define.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

using enum SceneName;

struct PictureSet {
  std::string_view stem;
  int count = 0;
};

constexpr PictureSet kSpecialPvpPictures = {"PvP_special/tutorial_pvp_special", 5};
const std::map<SceneName, PictureSet> kPictures = {{ScenePvp, {"PvP/tutorial_pvp", 7}},
                                                   {ScenePicnic, {"Picnic/tutorial_picnic", 4}},
                                                   {SceneTraining, {"Training/tutorial_training", 5}},
                                                   {ScenePelkaBoard, {"PelkaBoard/tutorial_pelkaboard", 1}},
                                                   {SceneTreeHouse, {"TreeHouse/tutorial_treehouse", 6}}};
// Ids for HelpAccordion::Reset. A scene in neither map gets kNoHelp, which shows the list with
// everything closed.
const std::map<SceneName, int> kChapters = {
    {SceneQuest, 100}, {SceneBattleSelector, 100}, {SceneCharaEdit, 200}, {SceneGacha, 300}, {SceneShop, 400}};

void ShowPictures(const PictureSet& set) {
  std::vector<std::string> paths;
  // Pages count from 1 with two digits: the stem Picnic/tutorial_picnic with 4 pages ends in _01
  // to _04.
  for (int page = 1; page <= set.count; ++page)
    paths.push_back(fmt::format("Texture2D/Tutorial_Window/{}_{:02}", set.stem, page));
  CanvasManager::HdlCmnFeedPageWindowCtrl().Open(CmnFeedPageWindowCtrl::Type::PAGE_FEED, "", std::move(paths));
}

}  // namespace

HelpWindowCtrl& CanvasManager::HdlHelpWindowCtrl() {
  return Windows().Get<HelpWindowCtrl>(WindowId::Help, [](HelpWindowCtrl& window) {
    window.Init(DataManager::Instance() ? DataManager::DmServerMst().mstHelpDataList : MstRows<MstHelpData>());
  });
}

void HelpWindowCtrl::Init(const MstRows<MstHelpData>& helpData) {
  const WindowView view(GetNode());
  BaseAnim_ = view.Base;
  // Built in place, since the listeners of its bars keep its address.
  accordion_.emplace(*view.Content, BuildHelpLabels(helpData));
  view.ScrollView->sensitivity = ScrollParamDefine::HelpWindow;
  CguiButtonCtrl& close = *view.BtnClose;
  close.androidBackKeyTarget = true;
  close.AddOnClickListener({this, &HelpWindowCtrl::Close}, CguiButtonCtrl::SoundType::CANCEL);
  BaseAnim_->GetNode().SetActive(false);
}

void HelpWindowCtrl::SetCurrentOpenHelpId(int helpId) {
  openCurrentHelplId_ = helpId;
  SetEvent(false, Panel::kNone, 0);
}

void HelpWindowCtrl::SetCurrentOpenHelpByEvent(const EventData& event) {
  static const std::map<EventCategory, Panel> kPanels = {{EventCategory::Growth, Panel::kCharaGrow},
                                                         {EventCategory::Large, Panel::kLargeScale},
                                                         {EventCategory::Tower, Panel::kTower},
                                                         {EventCategory::Coop, Panel::kCoop},
                                                         {EventCategory::WildRelease, Panel::kWildRelease}};
  const Panel panel = ValueOr(kPanels, event.eventCategory, Panel::kNone);
  SetEvent(panel != Panel::kNone, panel, event.eventId);
}

// The id is replaced even when the event is switched off; setters without an id of their own pass
// the present one back in.
void HelpWindowCtrl::SetEvent(bool enable, Panel panel, int eventId) {
  dmEventCategory_ = enable ? panel : Panel::kNone;
  dmEventEventId_ = eventId;
}

void HelpWindowCtrl::Open() {
  const SceneName scene = SceneManager::Instance()->CurrentSceneName();
  // Outside these two scenes a stored event is passed over, and OpenOn then forgets it.
  if (dmEventCategory_ != Panel::kNone && (scene == SceneQuest || scene == SceneBattleSelector)) {
    Upcall<EventHelpWindows>::Get().Open(dmEventCategory_, dmEventEventId_);
  } else if (kPictures.contains(scene)) {
    ShowPictures(scene == ScenePvp && isDispSpecialPvp_ ? kSpecialPvpPictures : kPictures.at(scene));
  } else {
    OpenOn(ValueOr(kChapters, scene, kNoHelp));
  }
}

void HelpWindowCtrl::OpenOn(int helpId) {
  SetCurrentOpenHelpId(helpId);
  // While a sequence runs no second one starts; the new id is stored, but the list on screen stays
  // as it is.
  if (!sequence_) sequence_ = StartRoutine(Show());
}

Routine HelpWindowCtrl::Show() {
  BaseAnim_->GetNode().SetActive(true);
  accordion_->Reset(openCurrentHelplId_);
  SoundManager::Play("prd_se_help_slide");
  co_await BaseAnim_->PlayToEnd(ExCguiStatus::START);
  // Cleared only after the opening animation, so a click on the close button during it has no
  // effect, nor has a request left from the last time.
  closeRequested_ = false;
  co_await accordion_->Effects({this, [this] { return closeRequested_; }});
  co_await BaseAnim_->PlayToEnd(ExCguiStatus::END);
  BaseAnim_->GetNode().SetActive(false);
}
