/*
 * Turns button taps, touches in the room and the back key into one open mode at a time. Request
 * notes the mode in the shared state, which makes the home busy, and HandOver sends the menu bar
 * away, waits for it and opens the panel. Update runs each frame, works out whether a panel is
 * shown, and brings the bar back once none is left. CanLeave and CheckButton decide at each input
 * whether the home is idle enough to react.
 */
#include "home/menus/home_menus.h"

#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/chara/data_manager_chara.h"
#include "data/data_manager.h"
#include "data/game_status/data_manager_game_status.h"
#include "engine/base/diagnostics.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "home/menus/follow_menu.h"
#include "home/room/home_room.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/shell/shared_windows.h"
#include "ui/widgets/cgui_button_ctrl.h"

namespace {

// How long a mode waits for a bar that never reports that it has closed.
constexpr int kLongestHandOverFrames = 90;

// The badge stays on until the tree house's tutorial flag is set; after that it depends on the
// home's check, and without a result it is off.
bool IsTreeHouseBadge() {
  const Shared<HomeCheckResult> check = DataManager::DmHome().GetHomeCheckResult();
  return !DataManager::DmGameStatus().MakeUserFlagData().TutorialFinishFlag.TreeHouseFirst ||
         (check && (check->treeHouseBadgeFlag || check->IsTreeHouseCharge()));
}

}  // namespace

// The panels are built from view_, so view_ has to stay declared before them in the class: members
// are initialized in the order of declaration.
HomeMenus::HomeMenus(HomeState& state, HomeRoom& room, Node& basePanel)
    : state_(state),
      room_(room),
      view_(basePanel),
      banner_(view_.homeBanner->Add<HomeBannerCtrl>()),
      bigBanner_(view_.bigBanner->Add<HomeBigBannerCtrl>()),
      monthly_(view_.passport),
      closet_(state, view_.closetPanel),
      music_(view_.musicPanel),
      friends_(view_.friendsMenu) {
  banner_->Init(view_.homeCarousel);
  bigBanner_->Init(view_.bigCarousel);
  BindButtons();
  state.onTouchFriends = {this, &HomeMenus::OnTouchFriends};
  state.onTouchBoomBox = {this, [this] {
                            SoundManager::Play(UiCue::kClick);
                            Request(HomeMode::kMusic);
                          }};
}

void HomeMenus::BindButtons() {
  const auto on = [this](CguiButtonCtrl& button, auto action) {
    button.AddOnClickListener({this, [this, action] {
                                 if (CheckButton()) action();
                               }});
  };
  on(*view_.furniture, [this] { Request(HomeMode::kFurniture); });
  on(*view_.closet, [this] { Request(HomeMode::kCloset); });
  on(*view_.charaCome, [this] { Request(HomeMode::kCharaCome); });
  on(*view_.treeHouse, [] { SceneManager::Instance()->SetNextScene(SceneName::SceneTreeHouse); });
  on(*view_.passport.button, [] { Upcall<MonthlyPackWindows>::Get().OpenStatus(); });
  // The camera skips CheckButton, so it also answers while the other buttons are refused, as in
  // the view mode.
  view_.camera->AddOnClickListener({this, [this] { state_.onClickCamera(); }});
}

void HomeMenus::OnEnableScene() {
  CanvasManager::HdlCmnMenu().SetupMenu(false);
  // The groups start hidden and appear when the bar reports START to the callbacks given in
  // SetupMenu.
  for (Node* group : {&view_.leftButtons->GetNode(), view_.homeBanner.Get(), view_.bigBanner.Get()})
    group->SetActive(false);
  isMenuOpen_ = isBarAway_ = false;
  music_.PlayHomeBgm();
  closet_.Setup();
  monthly_.Reset();
  monthly_.ChkMonthly();
  if (state_.isQuestGuide) SetupMenu();
}

void HomeMenus::OnStartSceneFade() {
  view_.treeHouseBadge->SetActive(IsTreeHouseBadge());
  // The pass's waiting rewards were counted before the home's check was answered; the next frame counts them again.
  monthly_.Reset();
}

void HomeMenus::SetupMenu() {
  banner_->BannerRefresh();
  bigBanner_->BannerRefresh();
  CanvasManager::HdlCmnMenu().SetupMenuByHome(
      [] {}, {this, [this](SceneName, const Shared<SceneArgs>&) { return !CheckButton(); }},
      {{banner_.Get(), &BannerCarousel::OnPlayAnimation},
       {bigBanner_.Get(), &BannerCarousel::OnPlayAnimation},
       {this, &HomeMenus::OnPlayAnimationLB}});
  room_.BringForward();
  CanvasManager::SetBgEnable(false);
}

void HomeMenus::OnPlayAnimationLB(ExCguiStatus uiType) {
  // Turns false as soon as the bar reports any status but START, when the buttons' closing
  // animation has only begun; HandOver waits for that animation separately.
  isMenuOpen_ = uiType == ExCguiStatus::START;
  FollowMenu(*view_.leftButtons, uiType);
  SoundManager::Play("prd_se_menu_slide");
}

bool HomeMenus::IsEditingFurniture() const { return room_.IsFurnitureActive(); }

// Leaves the friends menu out on purpose of the test, so that another character can be touched and
// the back key used while it is open. CheckButton adds that condition for the buttons.
bool HomeMenus::CanLeave() const {
  return !state_.IsBusy() && !state_.viewChara && !state_.isQuestGuide && !room_.IsFurnitureActive();
}

bool HomeMenus::Update() {
  const bool backKey = platform::Input::Current().WasPressed(platform::Key::Back);
  if (backKey && !isAnsweringBackKey_ && CanLeave() && CanvasManager::HdlOpenWindowBasic().IsIdle())
    StartRoutine(AnswerBackKey());
  // Has to come before the test for the bar below. After a hand-over onClick is already kNone, and
  // with last frame's value the bar would return over the panel that has just opened.
  state_.isPanelShown =
      closet_.IsShown() || music_.IsShown() || CanvasManager::Windows().IsOpen(WindowId::MonthlyPackAfter);
  UpdateFriends();
  // IsBusy does not count the friends menu, so it is asked separately. If its character was
  // dropped during the hand-over, Open shows nothing and the bar simply comes back here.
  if (isBarAway_ && !state_.IsBusy() && !friends_.IsShown()) {
    isBarAway_ = false;
    CanvasManager::HdlCmnMenu().SetActiveMenu(true);
  }
  view_.furnitureBadge->SetActive(room_.IsFurnitureBadge());
  monthly_.ChkMonthly();
  return true;
}

void HomeMenus::Request(HomeMode mode) {
  // One hand-over at a time: a character touched meanwhile is shown by the friends menu that it opens.
  if (state_.onClick != HomeMode::kNone) return;
  // Set before the routine starts, so that IsBusy holds at once and further taps are refused.
  state_.onClick = mode;
  StartRoutine(HandOver(mode));
}

Routine HomeMenus::HandOver(HomeMode mode) {
  if (CanvasManager::HdlCmnMenu().SetActiveMenu(false)) {
    for (int frame = 0; isMenuOpen_ && frame < kLongestHandOverFrames; ++frame) co_await NextFrame();
  }
  // FollowMenu deactivates the group when its animation ends, so an inactive group also ends the
  // wait.
  co_await While([this] { return view_.leftButtons->GetNode().IsActive() && view_.leftButtons->ExIsPlaying(); });
  if (mode == HomeMode::kFurniture) {
    room_.OnClickFunitureStart();
  } else if (mode == HomeMode::kMusic) {
    music_.Open();
  } else if (mode == HomeMode::kFriends) {
    friends_.Open();
  } else {
    closet_.Open(mode);
  }
  // The furniture's menu brings the bar back itself.
  isBarAway_ = mode != HomeMode::kFurniture;
  // Cleared last, with no wait since the panel was opened, so no frame lies between the two.
  state_.onClick = HomeMode::kNone;
}

void HomeMenus::OnTouchFriends(int charaId) {
  if (!CanLeave() || isAnsweringBackKey_ || charaId < 0) return;
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(charaId);
  const CharaStat stat = chara ? room_.GetCharaStat(charaId) : CharaStat::kUntouchable;
  // A touch that finds no usable character closes the menu; the cue sounds only if it was open, so
  // a tap on the empty room is silent.
  if (stat == CharaStat::kUntouchable) {
    if (friends_.IsOpen()) SoundManager::Play(UiCue::kCancel);
    return friends_.Deselect();
  }
  SoundManager::Play(UiCue::kClick);
  // Select comes first, because FriendsMenu::Open needs a selection. If the menu is already open,
  // it just changes to the new character.
  friends_.Select(chara, stat);
  if (!friends_.IsOpen()) Request(HomeMode::kFriends);
}

void HomeMenus::UpdateFriends() {
  friends_.Update();
  if (friends_.IsOpen() &&
      (state_.isPanelShown || room_.GetCharaStat(friends_.friendsId()) == CharaStat::kUntouchable)) {
    SoundManager::Play(UiCue::kCancel);
    friends_.Deselect();
  }
  // Asked each frame, so the contact ends however the selection was lost: by time, by a button or
  // by the back key.
  if (friends_.friendsId() == 0) room_.CancelContact();
}

Routine HomeMenus::AnswerBackKey() {
  // As the key finds it: the same key opens a menu that is closed.
  const bool wasMenuOpen = isMenuOpen_;
  isAnsweringBackKey_ = true;
  // Resets the flag on every way out, including the early co_return; otherwise the buttons and the
  // back key would stay refused.
  const ScopeGuard answered([this] { isAnsweringBackKey_ = false; });
  {
    // The key is the home's only when no window lies over this catcher.
    const Ref<Node> catcher = view_.appEnd;
    const ScopeGuard hide([&] {
      if (catcher) catcher->SetActive(false);
    });
    // The catcher is shown for one frame so that the hit test can find it. If something else is
    // hit at its center, the key is left alone. The block ends before the question is asked, which
    // hides the catcher again.
    catcher->SetActive(true);
    co_await NextFrame();
    if (ui::TopHitAt(ui::ScreenRect(*catcher).Center()) != catcher) co_return;
  }
  if (friends_.IsOpen()) {
    friends_.Deselect();
  } else if (wasMenuOpen && co_await Ask("結束遊戲確認", "確定要結束遊戲嗎？") == kYes) {
    World::Current().RequestQuit();
  }
}

void HomeMenus::OnDisableScene() {
  // A hand-over that did not reach its end would otherwise leave the home busy on the next visit.
  state_.onClick = HomeMode::kNone;
  closet_.TearDown();
  music_.Hide();
  friends_.Deselect();
  friends_.Hide();
  // The bar may still be away for an open panel, and Update will not bring it back after the
  // visit.
  CanvasManager::HdlCmnMenu().SetActiveMenu(true);
  CanvasManager::HdlCmnMenu().SetupMenu(false);
}
