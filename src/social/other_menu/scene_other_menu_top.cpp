/*
 * Runs the other menu: a panel of buttons that lead to further scenes, run a dialog or download,
 * or open a page or window. OnCreatePanel binds the buttons and builds the terms window; the view
 * objects are temporary, and only the nodes needed later are kept in members. Each main button
 * goes through AddEntry, which ignores presses while the menu is disabled. Scene entries disable
 * the menu, play the closing animation in Leave and then request the scene. On entry the opening
 * animation is held until OnStartControl plays it.
 */
#include "social/other_menu/scene_other_menu_top.h"

#include "core/animation/ex_animator.h"
#include "core/upcall.h"
#include "data/scene_args/scene_ranking_args.h"
#include "engine/platform/settings.h"
#include "engine/templates/resources.h"
#include "engine/ui/view.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/loading/asset_download_resolver.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/windows/cgui_open_window_ctrl.h"

namespace {

struct Pages {
  static constexpr std::string_view kSection = "other_menu";
  std::string contact;
  std::string credits;
  std::string terms;
  std::string contract;
  std::string privacy;
  std::string fan_page;
  std::string site;
  RECORD(contact, credits, terms, contract, privacy, fan_page, site);
};

// Takes a member pointer, not a text, so the setting is looked up when the button is pressed.
Callback<> OpenPage(std::string Pages::* page) {
  return Unowned([page] { Upcall<NoticeWindow>::Get().Open(platform::SettingsOf<Pages>().*page); });
}

Routine BackToTitle() {
  // Any answer but yes leaves the menu as it was.
  if (co_await Ask("回到標題", "是否回到標題？") == kYes) SceneManager::Instance()->SetSceneReboot();
}

// Button names are node names and can differ from the action: Birthday_Btn asks about returning to
// the title, and Mail_Btn opens the contact page.
struct OtherMenuView : View<OtherMenuView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_Menu", ""}};
  using View::View;

  Ref<ExAnimator> animation = Bind<ExAnimator>("");
  Ref<CguiButtonCtrl> Profile_Btn = Bind<CguiButtonCtrl>("All/Profile_Btn");
  Ref<CguiButtonCtrl> Item_Btn = Bind<CguiButtonCtrl>("All/Item_Btn");
  Ref<CguiButtonCtrl> Story_Btn = Bind<CguiButtonCtrl>("All/Story_Btn");
  Ref<CguiButtonCtrl> Option_Btn = Bind<CguiButtonCtrl>("All/Option_Btn");
  Ref<CguiButtonCtrl> Dataid_Btn = Bind<CguiButtonCtrl>("All/Dataid_Btn");
  Ref<CguiButtonCtrl> Ranking_Btn = Bind<CguiButtonCtrl>("All/Ranking_Btn");
  Ref<CguiButtonCtrl> Help_Btn = Bind<CguiButtonCtrl>("All/Help_Btn");
  Ref<CguiButtonCtrl> Download_Btn = Bind<CguiButtonCtrl>("All/Download_Btn");
  Ref<CguiButtonCtrl> Birthday_Btn = Bind<CguiButtonCtrl>("All/Birthday_Btn");
  Ref<CguiButtonCtrl> Mail_Btn = Bind<CguiButtonCtrl>("All/Mail_Btn");
  Ref<CguiButtonCtrl> Termsofuse_Btn = Bind<CguiButtonCtrl>("All/Termsofuse_Btn");
};

// The names do not tell the page: CreateTermsWindow has Btn_Law02 open privacy, Btn_Privacy open
// site and Btn_CopyLight open fan_page.
struct TermsWindowView : View<TermsWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"SceneMenu/GUI/Prefab/GUI_Menu_Terms_Window", ""}};
  using View::View;

  Ref<CguiOpenWindowCtrl> Window = Bind<CguiOpenWindowCtrl>("Window");
  Ref<CguiButtonCtrl> Btn_Credit = Bind<CguiButtonCtrl>("Window/Base/Window/Btn_Credit");
  Ref<CguiButtonCtrl> Btn_Terms = Bind<CguiButtonCtrl>("Window/Base/Window/Btn_Terms");
  Ref<CguiButtonCtrl> Btn_Law01 = Bind<CguiButtonCtrl>("Window/Base/Window/Btn_Law01");
  Ref<CguiButtonCtrl> Btn_Law02 = Bind<CguiButtonCtrl>("Window/Base/Window/Btn_Law02");
  Ref<CguiButtonCtrl> Btn_CopyLight = Bind<CguiButtonCtrl>("Window/Base/Window/Btn_CopyLight");
  Ref<CguiButtonCtrl> Btn_Privacy = Bind<CguiButtonCtrl>("Window/Base/Window/Btn_Privacy");
};

}  // namespace

SceneOtherMenuTop::SceneOtherMenuTop()
    : PanelScene({.scene = SceneName::SceneOtherMenuTop,
                  .panel = "SceneMenu/GUI/Prefab/GUI_Menu",
                  .title = "其他",
                  .back = PanelBack::kHome}) {}

void SceneOtherMenuTop::OnCreatePanel(Node& panel) {
  const OtherMenuView view(panel);
  baseAnim_ = view.animation;
  downloadButton_ = view.Download_Btn;

  // The ranking is the one scene entry with arguments: they name this menu as the scene that
  // follows its results.
  const auto backHere = MakeShared<RankingOpenParam>();
  backHere->resultNextSceneName = SceneName::SceneOtherMenuTop;
  AddEntry(view.Profile_Btn, {SceneName::SceneProfile});
  AddEntry(view.Item_Btn, {SceneName::SceneItemView});
  AddEntry(view.Story_Btn, {SceneName::SceneStoryView});
  AddEntry(view.Option_Btn, {SceneName::SceneOption});
  AddEntry(view.Dataid_Btn, {SceneName::SceneBind});
  AddEntry(view.Ranking_Btn, SceneRequest{SceneName::SceneRanking, backHere});
  AddEntry(view.Help_Btn, Unowned([] { CanvasManager::HdlHelpWindowCtrl().Open(); }));
  AddEntry(view.Download_Btn, Callback<>(this, [this] { Run(AssetDownloadResolver::ResolveActionFull(true)); }));
  AddEntry(view.Birthday_Btn, Callback<>(this, [this] { Run(BackToTitle()); }));
  AddEntry(view.Mail_Btn, OpenPage(&Pages::contact));
  AddEntry(view.Termsofuse_Btn, Callback<>(this, &SceneOtherMenuTop::OpenTermsWindow));
  CreateTermsWindow();
}

// The check runs at each press, not when the button is bound, so it follows the menu's present
// state.
void SceneOtherMenuTop::AddEntry(const Ref<CguiButtonCtrl>& button, Callback<> action) {
  button->AddOnClickListener({this, [this, action] {
                                if (IsMenuEnabled()) action();
                              }});
}

void SceneOtherMenuTop::AddEntry(const Ref<CguiButtonCtrl>& button, SceneRequest destination) {
  AddEntry(button, Callback<>(this, [this, destination] {
             // Disabling comes first: Leave waits for an animation, and a second press during it
             // would otherwise start another move.
             DisableMenu();
             Run(Leave(destination));
           }));
}

void SceneOtherMenuTop::CreateTermsWindow() {
  // The window is placed in the system's middle area, outside this panel, and passed to Own
  // separately. Created here with the panel, it is ready before OpenTermsWindow uses it.
  termsPanel_ = Resources::Instantiate("SceneMenu/GUI/Prefab/GUI_Menu_Terms_Window", CanvasManager::SystemMiddleArea());
  Own(*termsPanel_);
  const TermsWindowView view(*termsPanel_);
  termsWindow_ = view.Window;
  for (const auto& [button, page] : {std::pair{view.Btn_Credit, &Pages::credits},
                                     {view.Btn_Terms, &Pages::terms},
                                     {view.Btn_Law01, &Pages::contract},
                                     {view.Btn_Law02, &Pages::privacy},
                                     {view.Btn_CopyLight, &Pages::fan_page},
                                     {view.Btn_Privacy, &Pages::site}}) {
    // OpenPage copies the member pointer into its callback, so nothing refers back to this loop's
    // temporary list.
    button->AddOnClickListener(OpenPage(page));
  }
}

void SceneOtherMenuTop::OpenTermsWindow() const {
  termsWindow_->Setup(std::nullopt, std::nullopt, std::nullopt, true);
  termsWindow_->Open();
}

void SceneOtherMenuTop::OnEnter(const Shared<SceneArgs>& /*args*/) {
  downloadButton_->SetActEnable(true, false, false);
  baseAnim_->ExPauseAnimation(ExCguiStatus::START);
}

void SceneOtherMenuTop::OnStartControl() { baseAnim_->ExPlayAnimation(ExCguiStatus::START); }

// The destination is taken by value because it has to outlast the caller while the coroutine
// waits. The scene is requested only after the animation, so the panel is not cut off halfway.
Routine SceneOtherMenuTop::Leave(SceneRequest destination) {
  co_await baseAnim_->PlayToEnd(ExCguiStatus::END);
  RequestScene(std::move(destination));
}
