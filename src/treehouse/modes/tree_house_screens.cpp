/*
 * Turns clicks, the back key and the menu bar's return into actions and carries them out. Each
 * source passes its own gate, is looked up in the button or return table with the current mode,
 * and ends in Act, which plays a transition, changes a view, leaves for another scene or calls the
 * answer that a part registered with SetAction. The modes live in the shared state, so a
 * transition is seen by whatever else reads it. OnEnableScene sets modes, panels and windows back
 * for each stay, and OnStartControl then lets the paused first animation run.
 */
#include "treehouse/modes/tree_house_screens.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/animation/ex_animator.h"
#include "core/scene/scene_manager.h"
#include "data/scene_args/scene_gacha_args.h"
#include "data/scene_args/scene_shop_args.h"
#include "engine/base/diagnostics.h"
#include "engine/platform/input.h"
#include "treehouse/modes/tree_house_views.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/shell/scene_panel.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace treehouse {

namespace {

using CanvasType = SceneManager::CanvasType;

// The shop and the gacha that the room's buttons open.
constexpr int kShopId = 90;
constexpr int kGachaId = 50012;

// The classes that will answer what the room cannot do yet.
std::string_view BuilderOf(ButtonAction action) {
  using enum ButtonAction;
  // Asked by Act only for an action that has no registered answer.
  switch (action) {
    case kOpenSocial:
      return "WIN_SOCIAL";
    case kCharaOk:
      return "CharaCtrl";
    case kSortWindow:
      return "WIN_SORT";
    case kFurnitureInfo:
      return "WIN_FURNITURE";
    case kNextDisplay:
    case kEdit2Furniture:
    case kFurniture2Edit:
      return "TreeHouseFurnitureList";
    case kEndVisit:
    case kNextVisit:
    case kFollowOther:
      return "TreeHouseVisit";
    default:
      return "FurnitureCtrl";
  }
}

}  // namespace

// Members are built in the order of their declaration, and the later ones read the panels above
// them, so the three ScenePanels must stay first.
struct TreeHouseScreens::Panels {
  ScenePanel main{CanvasType::FRONT, "SceneTreeHouse/GUI/Prefab/GUI_TreeHouse"};
  ScenePanel visit{CanvasType::FRONT, "SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_OtherUser"};
  ScenePanel windows{CanvasType::SYSTEM, "SceneTreeHouse/GUI/Prefab/GUI_TreeHouse_Window"};
  Ref<ExAnimator> mainAnime = main->Require<ExAnimator>();
  Ref<ExAnimator> visitAnime = visit->Require<ExAnimator>();
  TreeHouseMainView mainView{*main};
  TreeHouseWindowsView windowsView{*windows};
  ScreenButtonsView<Screen::kMain> mainButtons{*main};
  ScreenButtonsView<Screen::kVisit> visitButtons{*visit};
  Ref<Node> hide = Node::Create("hide", &*main);
};

// One listener serves all the bound buttons; OnClickButton tells them apart by address.
TreeHouseScreens::TreeHouseScreens(TreeHouseState& state) : state_(state), panels_(std::make_unique<Panels>()) {
  panels_->hide->SetActive(false);
  for (const auto* buttons : {&panels_->mainButtons.buttons, &panels_->visitButtons.buttons})
    for (const BoundButton& bound : *buttons)
      bound.button->AddOnClickListener({this, &TreeHouseScreens::OnClickButton});
}

// btnReturn steps to the next camera, which takes a second one: with 1 piece only btnCamera is
// enabled, with 2 both are.
void TreeHouseScreens::EnableCameraButtons() {
  shownCameras_ = Count(state_.gyroLst);
  for (const Screen screen : {Screen::kMain, Screen::kVisit}) {
    Button(screen, ButtonField::btnCamera).SetActEnable(shownCameras_ >= 1);
    Button(screen, ButtonField::btnReturn).SetActEnable(shownCameras_ >= 2);
  }
}

bool TreeHouseScreens::FollowCameraPieces() {
  // The buttons depend on the count alone, so a piece swapped for another needs no update.
  if (Count(state_.gyroLst) != shownCameras_) EnableCameraButtons();
  return true;
}

// Defined here, where Panels is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
TreeHouseScreens::~TreeHouseScreens() = default;

void TreeHouseScreens::OnEnableScene() {
  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  menu.SetActiveMenu(true);
  menu.SetupMenu(true, "喧鬧樹屋", {this, &TreeHouseScreens::OnClickButtonMenuRetrun}, "",
                 [](SceneName, const Shared<SceneArgs>&) { return false; });
  CanvasManager::SetBgTexture(std::nullopt);
  state_.modes.Reset();
  state_.isMove = EditMove::kNone;
  panels_->main->SetActive(true);
  panels_->mainAnime->ExInit();
  // START reads as Top on the main screen, the mode that Reset has just set. It stays paused until
  // OnStartControl.
  panels_->mainAnime->ExPauseAnimation("START");
  panels_->visit->SetActive(false);
  panels_->windows->SetActive(false);
  for (const Ref<CguiOpenWindowCtrl>& window : panels_->windowsView.All()) window->ForceClose();
  // The camera points inside furniture come with the pieces; the last stay's went with its leave.
  if (shownCameras_ > 0) EnableCameraButtons();
  // shownCameras_ is not changed here, so the button comes back once FollowCameraPieces sees
  // another count, as when 0 becomes 1.
  for (const Screen screen : {Screen::kMain, Screen::kVisit})
    Button(screen, ButtonField::btnCamera).SetActEnable(false, false, false);
}

void TreeHouseScreens::OnStartControl() { panels_->mainAnime->ExResumeAnimation(); }

void TreeHouseScreens::OnDisableScene() {
  CguiCmnMenuCtrl& menu = CanvasManager::HdlCmnMenu();
  // A hidden mode may have put the bar away, so it is shown again before its setup is dropped.
  menu.SetActiveMenu(true);
  menu.SetupMenu(false);
  panels_->windows->SetActive(false);
  panels_->visit->SetActive(false);
  panels_->main->SetActive(false);
}

// The backdrop stands for an open window: clicks and both ways back are held off while it is
// active, so a window opened without it would not block them.
bool TreeHouseScreens::WindowsShown() const { return panels_->windows->IsActive(); }
Node& TreeHouseScreens::WindowPanel() const { return *panels_->windows; }
void TreeHouseScreens::ShowWindowPanel() const { panels_->windows->SetActive(true); }
Node& TreeHouseScreens::HidePanel() const { return *panels_->hide; }

// The first answer registered for an action wins, and one for an action that Act handles itself is
// not called.
void TreeHouseScreens::SetAction(ButtonAction action, Callback<> answer) {
  answers_.emplace_back(action, std::move(answer));
}
Node& TreeHouseScreens::MainRoot() const { return *panels_->main; }
Node& TreeHouseScreens::VisitRoot() const { return *panels_->visit; }
const TreeHouseMainView& TreeHouseScreens::MainView() const { return panels_->mainView; }
const TreeHouseWindowsView& TreeHouseScreens::Windows() const { return panels_->windowsView; }
ExAnimator& TreeHouseScreens::VisitAnimator() const { return *panels_->visitAnime; }

bool TreeHouseScreens::Update() {
  // Cleared in every frame, so that a press holds the menu bar off for that frame only.
  tookBackKey_ = false;
  // The key is read before the backdrop can be hidden below, so a press in the frame in which the
  // last window closes does not also step back a mode.
  if (state_.IsIdle() && !WindowsShown() && platform::Input::Current().WasPressed(platform::Key::Back)) {
    ButtonAction action{};
    tookBackKey_ = ReturnActionOf(ReturnKey::kBackKey, state_.modes, state_.chgChr > 0, state_.eyes.Stereo(), action);
    if (tookBackKey_) Act(action);
  }
  // A window that was just asked to open still reads as closed until its own next step.
  if (WindowsShown() && std::ranges::all_of(panels_->windowsView.All(),
                                            [](const Ref<CguiOpenWindowCtrl>& window) { return window->IsIdle(); }))
    panels_->windows->SetActive(false);
  return true;
}

// In the player's own room this does not wait for an idle state, unlike a click on the screens'
// own buttons.
void TreeHouseScreens::OnClickButtonMenuRetrun() {
  // The bar shows over a visit too, where its return stands for the visit screen's own buttons, which wait for the
  // flow under way: a visit's end begun while the room still fades in would fight that fade for good.
  if (WindowsShown() || (state_.modes.VisitShown() && !state_.IsIdle())) return;
  ButtonAction action{};
  if (ReturnActionOf(ReturnKey::kMenuReturn, state_.modes, state_.chgChr > 0, state_.eyes.Stereo(), action))
    Act(action);
}

bool TreeHouseScreens::LeavesBackKeyToMenu() const {
  ButtonAction action{};
  // The table alone is not enough: a press in Hide plays Hide2Top, and the mode is already Top
  // when this is asked. Top has no row for the back key, so without tookBackKey_ the same press
  // would go on to the menu bar, whose return can leave for the home.
  return !tookBackKey_ &&
         !ReturnActionOf(ReturnKey::kBackKey, state_.modes, state_.chgChr > 0, state_.eyes.Stereo(), action);
}

void TreeHouseScreens::Play(Transition transition) {
  const TransitionRow& row = state_.modes.Apply(transition);
  // The row's screen picks the animator, whichever screen shows.
  ExAnimator& anime = row.screen == Screen::kMain ? *panels_->mainAnime : *panels_->visitAnime;
  anime.ExPlayAnimation(std::string(row.state));
}

void TreeHouseScreens::OnClickButton(CguiButtonCtrl& button) {
  // A click made during a flow, or while a window is open or still closing, is dropped and not
  // kept for later.
  if (WindowsShown() || !state_.IsIdle() || !CanvasManager::HdlOpenWindowBasic().FinishedClose()) return;
  for (const auto* buttons : {&panels_->mainButtons.buttons, &panels_->visitButtons.buttons}) {
    const auto bound =
        std::ranges::find_if(*buttons, [&](const BoundButton& entry) { return entry.button == &button; });
    if (bound == buttons->end()) continue;
    ButtonAction action{};
    // A button without a row for the current mode does nothing, though it was found.
    if (ActionOf(bound->screen, bound->field, state_.modes, action)) Act(action);
    return;
  }
}

CguiButtonCtrl& TreeHouseScreens::Button(Screen screen, ButtonField field) const {
  const std::vector<BoundButton>& buttons =
      screen == Screen::kMain ? panels_->mainButtons.buttons : panels_->visitButtons.buttons;
  // Both screens have fields such as btnHide and btnCamera, so the search stays within one
  // screen's list.
  const auto bound = std::ranges::find_if(buttons, [&](const BoundButton& entry) { return entry.field == field; });
  if (bound == buttons.end())
    throw Error(fmt::format("the tree house's {} screen has no button {}", EnumName(screen), EnumName(field)));
  return *bound->button;
}

void TreeHouseScreens::SetMenuShown(bool shown) const { CanvasManager::HdlCmnMenu().SetActiveMenu(shown); }

void TreeHouseScreens::LeaveForShop(bool shop) {
  if (shop) {
    auto args = MakeShared<SceneShopArgs>();
    args->resultNextSceneName = SceneName::SceneTreeHouse;
    args->shopId = kShopId;
    SceneManager::Instance()->SetNextScene(SceneName::SceneShop, std::move(args));
  } else {
    auto args = MakeShared<GachaOpenParam>();
    args->resultNextSceneName = SceneName::SceneTreeHouse;
    args->gachaId = kGachaId;
    SceneManager::Instance()->SetNextScene(SceneName::SceneGacha, std::move(args));
  }
}

void TreeHouseScreens::Act(ButtonAction action) {
  using enum ButtonAction;
  switch (action) {
    case kEdit2Top:
      Play(Transition::Edit2Top);
      SetMenuShown(true);
      // Moving ends with the edit, so that it does not carry over into the next one.
      state_.isMove = EditMove::kNone;
      return;
    case kTop2Hide:
      Play(Transition::Top2Hide);
      SetMenuShown(false);
      return;
    case kHide2Top:
      Play(Transition::Hide2Top);
      SetMenuShown(true);
      return;
    case kNextView:
      state_.camViewNo = NextView(state_.camViewNo, static_cast<int>(state_.camView.size()));
      return;
    case kNextEditView:
      state_.camEditNo = NextEditView(state_.camEditNo);
      return;
    case kNextOtherView:
      state_.camOtherNo = NextView(state_.camOtherNo, static_cast<int>(state_.camOther.size()));
      return;
    case kShop:
    case kGacha:
      // Refused only while furniture is being moved in the edit: kMove in Edit stays in the room,
      // while kNone in Edit, or either value in Top, leaves.
      if (state_.isMove != EditMove::kMove || !state_.modes.IsEdit()) LeaveForShop(action == kShop);
      return;
    case kLeaveHome:
      SceneManager::Instance()->SetNextScene(SceneName::SceneHome);
      return;
    case kNothing:
      return;
    default: {
      // Actions without a case above belong to other parts. If none has registered an answer, the
      // action is reported under the name from BuilderOf.
      const auto answer = std::ranges::find(answers_, action, &decltype(answers_)::value_type::first);
      if (answer != answers_.end()) {
        answer->second();
      } else {
        Unbuilt(BuilderOf(action));
      }
      return;
    }
  }
}

}  // namespace treehouse
