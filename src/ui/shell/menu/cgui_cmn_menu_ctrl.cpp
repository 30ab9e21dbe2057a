/*
 * Runs the common bar and the menu that unfolds from it. Buttons that lead elsewhere only leave a
 * request; the next UpdateMenu carries it out if the bar is enabled, and clears it either way.
 * Setup hands the bar to a screen and resets what the last one left, and the screen's callbacks
 * can then take over the way back or keep a move from happening. The helpers in Parts draw the
 * status, campaigns, missions and mode locks on one shared MenuGui.
 */
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/home/data_manager_home.h"
#include "data/scene_args/scene_story_view_args.h"
#include "engine/ui/button.h"
#include "ui/item_windows/cmn_feed_page_window_ctrl.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/menu/menu_campaigns.h"
#include "ui/shell/menu/menu_gui.h"
#include "ui/shell/menu/menu_missions.h"
#include "ui/shell/menu/menu_mode_lock.h"
#include "ui/shell/menu/menu_status.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/widgets/meters.h"

namespace {

// The help and the pages of a screen's pictures hold no screen: they leave the bar's back and home buttons free. Back
// closes them first, as the back key does, and waits for one that is still opening; a way elsewhere (`leaving`) takes
// them away with the screen.
bool CloseWindowsBelowTheBar(bool leaving) {
  bool closed = false;
  if (const Ref<HelpWindowCtrl> help = CanvasManager::Windows().Find<HelpWindowCtrl>(WindowId::Help);
      help && help->IsWindowOpen()) {
    help->Close();
    closed = true;
  }
  if (const Ref<CmnFeedPageWindowCtrl> pages = CanvasManager::Windows().Find<CmnFeedPageWindowCtrl>(WindowId::FeedPage);
      pages && !pages->FinishedClose()) {
    // At rest, as its close mark would, so that whoever opened it hears that it closed.
    CguiOpenWindowCtrl& window = pages->Window();
    const Ref<Node>& mark = window.m_BtnCloseObj;
    if (const Ref<ui::Button> button = mark ? mark->Get<ui::Button>() : nullptr; button && window.FinishedOpen()) {
      button->onClick();
    } else if (leaving) {
      window.ForceClose();
    }
    // Also true when the window was left alone because it is still opening or closing: the back
    // press is then used up and does not leave the screen.
    closed = true;
  }
  return closed;
}

using enum SceneName;
using BannerAction = HomeBannerData::ActionType;

Shared<HomeBannerData> FirstBanner(BannerAction action) {
  return FirstWhere(DataManager::DmHome().GetHomeBannerList(),
                    [&](const auto& banner) { return banner->actionType == action; });
}

void ShowMovieButton(const MenuGui& gui) {
  const Shared<HomeBannerData> banner = FirstBanner(BannerAction::MOVE_MOVIE);
  // Setup has hidden the button beforehand, so without a banner it stays hidden.
  if (!banner) return;
  gui.Btn_Movie->SetActive(true);
  ShowIcon(*gui.Movie_Face, "Texture2D/Razivozezo_Icon/", banner->bannerImagePath, "icon_razivozezo");
}

Shared<SceneArgs> MovieListArgs() {
  const auto args = MakeShared<SceneStoryViewArgs>();
  args->viewType = SceneStoryViewArgs::VIEWTYPE::MOVIE;
  args->resultNextSceneName = SceneHome;
  return args;
}

void OpenNews() {
  if (const auto banner = FirstBanner(BannerAction::NOTICE)) Upcall<NoticeWindow>::Get().Open(banner->actionParamURL);
}

}  // namespace

struct CguiCmnMenuCtrl::Parts {
  explicit Parts(Node& root) : gui(root), status(*gui.GroupObjInfoAll) {}

  // Must stay first: members are built in the order of their declaration, and all those below take
  // nodes from it.
  MenuGui gui;
  MenuStatus status;
  MenuCampaigns campaigns{gui};
  MenuMissions missions{gui};
  MenuModeLock pvp{*gui.Btn_Pvp, *gui.Pvp_Lock, MenuModeLock::Mode::PvpMode, &UserFlagData::ReleaseMode::PvpMode};
  MenuModeLock picnic{*gui.Btn_Picnic, *gui.Picnic_Lock, MenuModeLock::Mode::Picnic,
                      &UserFlagData::ReleaseMode::Picnic};
};

CguiCmnMenuCtrl& CanvasManager::HdlCmnMenu() { return Windows().Get<CguiCmnMenuCtrl>(WindowId::CmnMenu); }

// Defaulted here, where Parts is complete, because a unique_ptr needs the whole type to destroy
// it.
CguiCmnMenuCtrl::CguiCmnMenuCtrl() = default;
CguiCmnMenuCtrl::~CguiCmnMenuCtrl() = default;

void CguiCmnMenuCtrl::OnCreate() {
  parts_ = std::make_unique<Parts>(GetNode());
  BindButtons();
  // A touch beside the open menu closes it. The mask is on only while the menu is open away from
  // the home, see PlayMenu.
  parts_->gui.TouchMask->Add<CguiTouchTrigger>().AddListener({this, [this] { isRequestSwitch_ |= IsActiveMenu(); }});
  GetNode().SetActive(false);
}

void CguiCmnMenuCtrl::OnDisable() {
  if (parts_) parts_->status.HideOffers();
}

void CguiCmnMenuCtrl::BindButtons() {
  const MenuGui& gui = parts_->gui;
  // The gate for the bar's buttons: a press does nothing while SetActiveMenu has hidden the bar or
  // a change of scene is under way. `action` is copied into the listener, which outlives this
  // call.
  const auto on = [this](const Ref<Node>& button, auto action) {
    button->Require<CguiButtonCtrl>().AddOnClickListener({this, [this, action] {
                                                            if (IsActiveMenu() && !IsSceneManagerMoving) action();
                                                          }});
  };
  for (const auto& [button, scene] : {std::pair{gui.Btn_Home, SceneHome},
                                      {gui.Btn_Quest, SceneQuest},
                                      {gui.Btn_Gacha, SceneGacha},
                                      {gui.Btn_CharaEdit, SceneCharaEdit},
                                      {gui.Btn_Shop, SceneShop},
                                      {gui.Btn_Present, ScenePresent},
                                      {gui.Btn_Config, SceneOtherMenuTop},
                                      {gui.Btn_Follow, SceneFriend},
                                      {gui.Btn_Mission, SceneMission},
                                      {gui.Btn_TreeHouse, SceneTreeHouse},
                                      {gui.Btn_Profile, SceneProfile}}) {
    on(button, [this, scene] { Request(scene); });
  }
  // The arguments are asked for at the press, not when the button is bound, so they fit the
  // shortcut shown at that moment.
  on(gui.Btn_MissionEvent1, [this] { Request(SceneMission, parts_->missions.ArgsOfShortcut(0)); });
  on(gui.Btn_MissionEvent2, [this] { Request(SceneMission, parts_->missions.ArgsOfShortcut(1)); });
  on(gui.Btn_Movie, [this] { Request(SceneStoryView, MovieListArgs()); });
  // A locked mode says why it is locked, and leaves no request.
  on(gui.Btn_Pvp, [this] { parts_->pvp.IsReleased() ? Request(ScenePvp) : parts_->pvp.Explain(); });
  on(gui.Btn_Picnic, [this] { parts_->picnic.IsReleased() ? Request(ScenePicnic) : parts_->picnic.Explain(); });
  on(gui.Btn_News, OpenNews);
  on(gui.Btn_Question, [] { CanvasManager::HdlHelpWindowCtrl().Open(); });
  // A press that closes a window goes no further; only the next one leaves the screen.
  on(gui.Btn_Back, [this] {
    if (!CloseWindowsBelowTheBar(false)) isRequestRetrun_ = true;
  });
  on(gui.Btn_Menu, [this] { isRequestSwitch_ = true; });
  gui.Btn_Menu->Require<CguiButtonCtrl>().SetSoundType(CguiButtonCtrl::SoundType::MENU_SLIDE);
  on(gui.BuyStone, [] { Upcall<StonePurchaseWindow>::Get().Open(); });
}

// Keeps one request, so a later press replaces an earlier one. The windows go at once, even if the
// screen's callback then refuses the move.
void CguiCmnMenuCtrl::Request(SceneName scene, Shared<SceneArgs> args) {
  request_ = {scene, std::move(args)};
  CloseWindowsBelowTheBar(true);
  for (const WindowId window : {WindowId::Photo, WindowId::Accessory})
    CanvasManager::Windows().Tell(window, &SharedWindow::ResetWindow);
}

void CguiCmnMenuCtrl::SetupMenu(bool isDisp, const std::string& title, OnClickReturnButton cb,
                                const std::string& subInfo, OnClickMoveSequenceButton cbMs,
                                std::vector<OnPlayAnimation> cbAnim) {
  Setup(isDisp, false, title, subInfo);
  SetCallbacks(std::move(cb), std::move(cbMs), std::move(cbAnim));
}

void CguiCmnMenuCtrl::SetupMenuByHome(OnClickReturnButton cb, OnClickMoveSequenceButton cbMs,
                                      std::vector<OnPlayAnimation> cbAnim) {
  Setup(true, true, "", "");
  SetCallbacks(std::move(cb), std::move(cbMs), std::move(cbAnim));
}

// All three are replaced together, so that no callback of an earlier screen stays behind.
void CguiCmnMenuCtrl::SetCallbacks(OnClickReturnButton cb, OnClickMoveSequenceButton cbMs,
                                   std::vector<OnPlayAnimation> cbAnim) {
  returnCallback_ = std::move(cb);
  moveSequenceCallback = std::move(cbMs);
  playAnimation = std::move(cbAnim);
}

void CguiCmnMenuCtrl::Setup(bool isDisp, bool isHome, const std::string& title, const std::string& subInfo) {
  const MenuGui& gui = parts_->gui;
  // Before the next line, which on the home asks for a switch: the menu starts closed there, and
  // an enabled UpdateMenu then unfolds it through Toggle.
  ClearRequests();
  isHome_ = isRequestSwitch_ = isHome;
  isOpen_ = false;
  GetNode().SetActive(isDisp);
  gui.Txt_Title->SetText(title);
  UpdateSubInfo(subInfo);
  // Reads isHome_, so it has to come after that is set above.
  ShowTitleGroup(true);
  // Whatever the screen before left behind.
  gui.TouchMask->SetActive(false);
  gui.Btn_Menu->SetActive(true);
  gui.GroupObjInfoAll->SetActive(true);
  for (const Ref<Node>& node : {gui.Btn_Home, gui.Btn_TreeHouse}) node->SetActive(!isHome);
  for (const Ref<Node>& node : {gui.Btn_News, Ref(gui.ImgViewMode->GetNode())}) node->SetActive(isHome);
  gui.Btn_Movie->SetActive(false);
  gui.Present_Badge.root->SetActive(false);
  parts_->status.Reset();
  parts_->campaigns.Reset();
  parts_->missions.Reset();
  for (MenuModeLock* lock : {&parts_->pvp, &parts_->picnic}) lock->Reset(isDisp);
  // A hidden bar is reset all the same, but starts no animation and reads no data.
  if (!isDisp) return;

  gui.GUI_CmnMenu->ExPauseAnimation(ExCguiStatus::START);
  if (isHome) {
    // Held at its start here, since Toggle plays it when the home's menu unfolds.
    gui.TitleBase->ExPauseAnimation(ExCguiStatus::START);
    gui.ImgViewMode->ExPlayAnimation(ExCguiStatus::START);
    ShowMovieButton(gui);
  } else {
    gui.TitleBase->ExPlayAnimation(ExCguiStatus::START);
  }
  Refresh();
}

void CguiCmnMenuCtrl::ShowTitleGroup(bool shown) const {
  const MenuGui& gui = parts_->gui;
  Node& group = gui.TitleBase->GetNode();
  group.SetActive(shown);
  for (const Ref<Node>& child : group.Children()) {
    // On the home the group stays on while its children go. The question button and the holder of
    // the sub-info keep their own state; UpdateSubInfo sets the holder's.
    if (child != gui.Btn_Question && child != gui.Txt_SubInfo->GetNode().Parent()) child->SetActive(shown && !isHome_);
  }
}

void CguiCmnMenuCtrl::UpdateSubInfo(const std::string& subInfo) const {
  CguiTextCtrl& label = *parts_->gui.Txt_SubInfo;
  label.SetText(subInfo);
  label.GetNode().Parent()->SetActive(!subInfo.empty());
}

void CguiCmnMenuCtrl::UpdateMenu(bool isEnable, bool backKey) {
  const MenuGui& gui = parts_->gui;
  // The colliders are touched only when the state changes, not in every call.
  if (std::exchange(isEnableEvent_, isEnable) != isEnable) {
    for (const Ref<CguiCollider>& collider : gui.colliList) collider->raycast = isEnable;
  }
  if (isEnable) TakeRequests();
  // Also when the bar is disabled, so that a press from that time is not carried out later.
  ClearRequests();

  // Has to follow TakeRequests: as the home opens, isOpen_ turns true only there, and an earlier
  // test would hide the hint before it was seen.
  if (Node& hint = gui.ImgViewMode->GetNode(); hint.IsActive() && (!isOpen_ || !gui.ImgViewMode->ExIsPlaying()))
    hint.SetActive(false);
  const bool onTitle = gui.TitleBase->GetNode().IsActive() && gui.Btn_Back->IsActive();
  gui.Btn_Back->Require<CguiButtonCtrl>().androidBackKeyTarget = backKey && onTitle;
  // On the home the back key unfolds a closed menu. With the menu open this button lets go of the
  // key.
  gui.Btn_Menu->Require<CguiButtonCtrl>().androidBackKeyTarget = backKey && isHome_ && !isOpen_;
  for (MenuModeLock* lock : {&parts_->pvp, &parts_->picnic}) lock->Update(isOpen_);
  // The locks above are updated even for a hidden bar; the badge and the data below are not.
  if (!GetNode().IsActive()) return;

  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  SetBadgeCount(gui.Present_Badge, check ? check->presentBoxNum : 0);
  Refresh();
  parts_->status.UpdateOffers();
}

void CguiCmnMenuCtrl::TakeRequests() {
  // A switch goes before a back press, which is then dropped; a scene asked for in the same frame
  // still goes ahead below.
  if (isRequestSwitch_) {
    Toggle();
  } else if (isRequestRetrun_ && !returnCallback_) {
    // Without a callback, back means home, and passes through the screen's filter like any other
    // move.
    request_ = {SceneHome};
  } else if (isRequestRetrun_) {
    returnCallback_();
    // The callback has dealt with the press, so a scene asked for in the same frame must not
    // follow it. The menu then folds without a word to the screen's animation handlers.
    request_ = {};
    if (isOpen_) PlayMenu(false, false);
  }
  // A copy, since the scene's filter may set the bar up anew.
  const SceneRequest request = request_;
  // A filter that returns true keeps the move for itself, and nothing moves here.
  if (request.name != None && !moveSequenceCallback(request.name, request.args))
    MoveSceneByMenu(request.name, request.args);
}

void CguiCmnMenuCtrl::ClearRequests() {
  request_ = {};
  isRequestSwitch_ = isRequestRetrun_ = false;
}

void CguiCmnMenuCtrl::Toggle() {
  PlayMenu(!isOpen_, true);
  // Only the home's title comes and goes with the menu; elsewhere it stays. The info group below
  // follows the same rule.
  if (isHome_) parts_->gui.TitleBase->ExPlayAnimation(isOpen_ ? ExCguiStatus::START : ExCguiStatus::END);
  parts_->gui.GroupObjInfoAll->SetActive(!isHome_ || isOpen_);
}

void CguiCmnMenuCtrl::PlayMenu(bool open, bool tellScene) {
  const ExCguiStatus status = open ? ExCguiStatus::START : ExCguiStatus::END;
  // Set before the handlers run, so that one that asks the bar sees the new state.
  isOpen_ = open;
  parts_->gui.TouchMask->SetActive(open && !isHome_);
  parts_->gui.GUI_CmnMenu->ExPlayAnimation(status);
  if (!tellScene) return;
  // Goes over a copy, since a handler may set the bar up anew and so replace the list.
  for (const OnPlayAnimation& handler : std::vector(playAnimation)) handler(status);
}

void CguiCmnMenuCtrl::MoveSceneByMenu(SceneName nextScene, Shared<SceneArgs> args) {
  if (isOpen_) PlayMenu(false, true);
  AnimEndTitleBase();
  // A request that the scene manager drops would never be cleared, and leave the bar dead.
  IsSceneManagerMoving |= !SceneManager::Instance()->IsSceneChange();
  SceneManager::Instance()->SetNextScene(nextScene, std::move(args));
}

void CguiCmnMenuCtrl::AnimEndTitleBase() const {
  if (!isHome_ || isOpen_) parts_->gui.TitleBase->ExPlayAnimation(ExCguiStatus::END);
}

// Returns true when the menu will fold or unfold for this, which happens in the next enabled
// UpdateMenu and not here. No change gives false.
bool CguiCmnMenuCtrl::SetActiveMenu(bool sw) {
  if (IsActiveMenu() == sw) return false;
  parts_->gui.Btn_Menu->SetActive(sw);
  // A menu that was closed when the bar was hidden counts as open meanwhile, and so comes back closed.
  isRequestSwitch_ = isOpen_ != sw;
  // An open menu is folded by a requested switch, and a second one unfolds it when the bar
  // returns. A closed one asks for none: isOpen_ turns true while hidden, equals `sw` on the
  // return, and turns false again.
  if (!isRequestSwitch_) isOpen_ = !isOpen_;
  parts_->gui.GroupObjInfoAll->SetActive(sw && !isHome_);
  // The way home stands beside the title, and goes with it.
  parts_->gui.Btn_Home->SetActive(sw && !isHome_);
  ShowTitleGroup(sw);
  return isRequestSwitch_;
}

// The menu button's own state serves as the record of whether the bar is shown, so nothing else
// may switch that button.
bool CguiCmnMenuCtrl::IsActiveMenu() const { return parts_->gui.Btn_Menu->IsActive(); }
Node& CguiCmnMenuCtrl::GetQuestBtn() const { return *parts_->gui.Btn_Quest; }
Node& CguiCmnMenuCtrl::GetConfigBtn() const { return *parts_->gui.Btn_Config; }

void CguiCmnMenuCtrl::Refresh() {
  UpdateUserInfo();
  UpdateCampaign();
  UpdateMission();
}

void CguiCmnMenuCtrl::UpdateUserInfo() const { parts_->status.Update(); }

void CguiCmnMenuCtrl::UpdateCampaign() {
  // Setup and UpdateMenu settle the locks before they refresh, so the states read here are
  // current.
  parts_->campaigns.Update({.isOpen = isOpen_,
                            .isPvpMarkShown = parts_->pvp.IsMarkShown(),
                            .isPicnicReleased = parts_->picnic.IsReleased()});
}

void CguiCmnMenuCtrl::UpdateMission() { parts_->missions.Update(isOpen_); }
