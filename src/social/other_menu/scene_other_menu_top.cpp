#include "social/other_menu/scene_other_menu_top.h"

#include "core/animation/ex_animator.h"
#include "core/upcall.h"
#include "data/scene_args/scene_ranking_args.h"
#include "engine/platform/settings.h"
#include "engine/templates/resources.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/help/help_window_ctrl.h"
#include "ui/shell/loading/asset_download_resolver.h"
#include "ui/widgets/cgui_button_ctrl.h"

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

Callback<> OpenPage(std::string Pages::* page) {
  return Unowned([page] { Upcall<NoticeWindow>::Get().Open(platform::SettingsOf<Pages>().*page); });
}

Routine BackToTitle() {
  if (co_await Ask("回到標題", "是否回到標題？") == kYes) SceneManager::Instance()->SetSceneReboot();
}

}  // namespace

SceneOtherMenuTop::SceneOtherMenuTop()
    : PanelScene({.scene = SceneName::SceneOtherMenuTop,
                  .panel = "SceneMenu/GUI/Prefab/GUI_Menu",
                  .title = "其他",
                  .back = PanelBack::kHome}) {}

void SceneOtherMenuTop::OnCreatePanel(Node& panel) {
  baseAnim_ = panel.Require<ExAnimator>();

  const auto backHere = MakeShared<RankingOpenParam>();
  backHere->resultNextSceneName = SceneName::SceneOtherMenuTop;
  AddEntry("Profile_Btn", {SceneName::SceneProfile});
  AddEntry("Item_Btn", {SceneName::SceneItemView});
  AddEntry("Story_Btn", {SceneName::SceneStoryView});
  AddEntry("Option_Btn", {SceneName::SceneOption});
  AddEntry("Dataid_Btn", {SceneName::SceneBind});
  AddEntry("Ranking_Btn", SceneRequest{SceneName::SceneRanking, backHere});
  AddEntry("Help_Btn", Unowned([] { CanvasManager::HdlHelpWindowCtrl().Open(); }));
  AddEntry("Download_Btn", Callback<>(this, [this] { Run(AssetDownloadResolver::ResolveActionFull(true)); }));
  AddEntry("Birthday_Btn", Callback<>(this, [this] { Run(BackToTitle()); }));
  AddEntry("Mail_Btn", OpenPage(&Pages::contact));
  AddEntry("Termsofuse_Btn", Callback<>(this, &SceneOtherMenuTop::OpenTermsWindow));
  CreateTermsWindow();
}

void SceneOtherMenuTop::AddEntry(std::string_view button, Callback<> action) {
  Panel().At("All").At<CguiButtonCtrl>(button).AddOnClickListener({this, [this, action] {
                                                                     if (IsMenuEnabled()) action();
                                                                   }});
}

void SceneOtherMenuTop::AddEntry(std::string_view button, SceneRequest destination) {
  AddEntry(button, Callback<>(this, [this, destination] {
             DisableMenu();
             Run(Leave(destination));
           }));
}

void SceneOtherMenuTop::CreateTermsWindow() {
  termsPanel_ = Resources::Instantiate("SceneMenu/GUI/Prefab/GUI_Menu_Terms_Window", CanvasManager::SystemMiddleArea());
  Own(*termsPanel_);
  for (const auto& [button, page] : {std::pair{"Btn_Credit", &Pages::credits},
                                     {"Btn_Terms", &Pages::terms},
                                     {"Btn_Law01", &Pages::contract},
                                     {"Btn_Law02", &Pages::privacy},
                                     {"Btn_CopyLight", &Pages::fan_page},
                                     {"Btn_Privacy", &Pages::site}}) {
    termsPanel_->At("Window/Base/Window").At<CguiButtonCtrl>(button).AddOnClickListener(OpenPage(page));
  }
}

void SceneOtherMenuTop::OpenTermsWindow() const {
  auto& window = termsPanel_->At<CguiOpenWindowCtrl>("Window");
  window.Setup(std::nullopt, std::nullopt, std::nullopt, true);
  window.Open();
}

void SceneOtherMenuTop::OnEnter(const Shared<SceneArgs>& /*args*/) {
  Panel().At("All").At<CguiButtonCtrl>("Download_Btn").SetActEnable(true, false, false);
  baseAnim_->ExPauseAnimation(ExCguiStatus::START);
}

void SceneOtherMenuTop::OnStartControl() { baseAnim_->ExPlayAnimation(ExCguiStatus::START); }

Routine SceneOtherMenuTop::Leave(SceneRequest destination) {
  co_await baseAnim_->PlayToEnd(ExCguiStatus::END);
  RequestScene(std::move(destination));
}
