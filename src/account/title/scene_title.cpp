/*
 * Builds the title once, resets it on each visit, and leads from a tap to the first scene.
 * SelTitleCtrl decides when to leave and calls GotoNextScene, which either reboots or starts one
 * routine: terms, picture quality for a new player, tips cover, the routine handed to the
 * constructor, then the restart check. The back key starts the quit question instead. Each of the
 * two routine handles is tested before the other routine starts, so quitting and entering do not
 * overlap.
 */
#include "account/title/scene_title.h"

#include "account/login_way/title_login.h"
#include "account/title/restart_resolver.h"
#include "account/title/sel_title_ctrl.h"
#include "account/title/server_env.h"
#include "account/web/web_view_window_ctrl.h"
#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/data_manager.h"
#include "data/mst/mst_general.h"
#include "data/mst/mst_manager.h"
#include "data/user/data_manager_user_info.h"
#include "data/user/tutorial_util.h"
#include "engine/base/waits.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/hit_test.h"
#include "net/login/login_manager.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/asset_download_resolver.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_graphics.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/windows/advertise_banner_ctrl.h"

namespace {

using ORVFW::Login::LoginManager;
using ORVFW::Mst::MstManager;

// Indices that the terms window hands to its handler: 1 agrees, 2 and above open the terms page,
// and anything lower counts as a refusal.
constexpr int kAgreeButton = 1;
constexpr int kTermsLink = 2;

Routine ConfirmAppEnd() {
  CanvasManager::HdlAdevertiseBannerCtrl().ClaerProgress();
  if (co_await Ask("結束確認", "確定要結束遊戲嗎？") == kYes) World::Current().RequestQuit();
}

// A platform whose edition has begun to close takes no more accounts.
bool AcceptsTransfers() {
  for (const auto& row : MstManager::Instance()->GetMst<MstPlatformStatusData>()) {
    if (row->platform != LoginManager::Platform()) continue;
    // The first row for this platform decides. The starting moment itself still accepts: with a
    // start of 12:00:00, a visit at 12:00:00 passes and one at 12:00:01 does not.
    return TimeManager::Now() <= PrjUtil::ConvertTimeToDateTime(row->phase1StartDatetime);
  }
  // A platform without a row is not closing.
  return true;
}

Task<bool> AskTerms() {
  const Pending<> agreed;
  const Ref<CguiOpenWindowCtrl> window = CanvasManager::HdlOpenWindowBasic();
  // The handler returns true for an answer and false for a press that leaves the question open. It
  // holds its own copy of the pending result, which shares its state with the one awaited below.
  window->SetupTerms(Unowned([agreed](int index) {
    WebViewWindowCtrl& webView = CanvasManager::HdlWebViewWindowCtrl();
    // Presses are ignored until the terms page has closed fully, so a tap meant for the page
    // cannot answer the question.
    if (!webView.FinishedClose()) return false;
    if (index >= kTermsLink) {
      webView.Open(DataInitializeResolver::TermsPageUrl());
      return false;
    }
    agreed.Set(index == kAgreeButton);
    return true;
  }));
  window->Open();
  co_await Until([&] { return window->IsIdle(); });
  window->CloseTerms();
  // IsSet comes first: if the window went idle without an answer, that counts as a refusal, and
  // the routine does not wait for a result that nobody will set.
  co_return agreed.IsSet() && co_await agreed.Get();
}

Routine CoverWithTips() {
  CanvasManager::RequestFade(FadeType::TIPS);
  // The layer is switched after the fade has ended, so the change happens behind the cover.
  co_await Until(&CanvasManager::IsFinishFadeAction);

  const Pending<> dispTips;
  // A first download size of 0 hides the progress display, and the callback then reports a
  // constant 1.0, that is, complete.
  const bool isFirstDl = MstManager::Instance()->asset_size_first_dl > 0;
  CanvasManager::SwitchLayerHdlLoadAndTipsCtrl(SceneManager::CanvasType::OVERLAY);
  CanvasManager::HdlLoadAndTipsCtrl().Setup({
      .isDispProgress = isFirstDl,
      .isDispTips = true,
      .cbGetProgress = Unowned([isFirstDl] { return isFirstDl ? AssetDownloadResolver::progress_first_dl() : 1.0F; }),
      .isSecondStep = isFirstDl,
      .cbTipsDispFinish = dispTips.SetterOf(true),
  });
  // Holds the caller until the tips have reported that they are displayed, so the work that
  // follows starts under a finished cover.
  co_await dispTips.Get();
}

}  // namespace

void SceneTitle::OnCreateScene() {
  basePanel_ = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::FRONT, "SceneTitle");
  appEndObj_ = Node::CreatePanel("AppEnd", basePanel_);
  appEndObj_->Add<CguiCollider>();
  selTitleCtrl_ = basePanel_->Add<SelTitleCtrl>();
  selTitleCtrl_->Login = basePanel_->Add<TitleLogin>();
  selTitleCtrl_->Init();
}

void SceneTitle::OnEnableScene(const Shared<SceneArgs>& /*args*/) {
  AssetManager::Instance()->abChkTyp = AssetManager::abCheckType::LOW;
  DataManager::Instance()->DisableServerRequestByDebug = false;
  basePanel_->SetActive(true);
  CanvasManager::HdlCmnMenu().SetupMenu(false, "タイトル");
  SoundManager::PlayBGM(bgm);
  CanvasManager::SetBgTexture(std::nullopt);
  selTitleCtrl_->Setup({this, &SceneTitle::GotoNextScene});
  // Asked on each visit, so the button follows the clock even if the game has stayed open past the
  // platform's date.
  selTitleCtrl_->SetEnableTransferButton(AcceptsTransfers());
  appEndObj_->SetActive(false);
  // A handle left running from an earlier visit would make Update and GotoNextScene refuse their
  // work.
  appEnd_.Stop();
  gotoNextSceneInternal_.Stop();

  CguiRawImageCtrl::ClearBanner();
  CanvasManager::HdlAdevertiseBannerCtrl().Init();
  CanvasManager::HdlAdevertiseBannerCtrl().StartProgress();
}

void SceneTitle::Update() {
  if (gotoNextSceneInternal_ || appEnd_) return;
  // IsUncovered stands last because it switches the probe on and off; it is needed just for a back
  // press with the basic window idle.
  if (platform::Input::Current().WasPressed(platform::Key::Back) && CanvasManager::HdlOpenWindowBasic().IsIdle() &&
      IsUncovered()) {
    appEnd_ = StartRoutine(ConfirmAppEnd());
  }
}

// The probe lies just above the artwork, so any window is hit before it.
bool SceneTitle::IsUncovered() const {
  // The probe is active during the hit test alone. Left on, it would take the taps meant for the
  // artwork beneath it.
  appEndObj_->SetActive(true);
  const bool isOnTop = ui::TopHitAt(ui::ScreenRect(*appEndObj_).Center()) == appEndObj_;
  appEndObj_->SetActive(false);
  return isOnTop;
}

void SceneTitle::GotoNextScene(bool isReboot) {
  // While the quit question is open, both entering and rebooting are ignored.
  if (appEnd_) return;
  // Recovery in SelTitleCtrl turns this check off before it deletes the data and then comes
  // through here, so the check is back before the game goes on.
  AssetManager::Instance()->abChkTyp = AssetManager::abCheckType::LOW;
  if (isReboot) {
    SceneManager::Instance()->SetSceneReboot();
  } else if (!gotoNextSceneInternal_) {
    gotoNextSceneInternal_ = StartRoutine(GotoNextSceneInternal());
  }
}

Routine SceneTitle::GotoNextSceneInternal() {
  SoundManager::Play("prd_se_title_tap");
  CanvasManager::HdlAdevertiseBannerCtrl().ClaerProgress();
  // Decided at the tap: an account with a friend code whose terms the server holds accepted goes on at once; the
  // others are asked, and an account still without a friend code, a new player's, chooses the picture's quality.
  if (LoginManager::FriendCode() == 0 || !LoginManager::IsCheckedTerms()) {
    // A refusal ends the routine and leaves the title as it was; the next tap asks again.
    if (!co_await AskTerms()) co_return;
    if (LoginManager::FriendCode() == 0) {
      selTitleCtrl_->SetupGraphic();
      // The quality window runs in a handle of SelTitleCtrl, so its end is polled here, not
      // awaited directly.
      co_await Until([this] { return selTitleCtrl_->CheckGraphic(); });
    }
  }

  co_await CoverWithTips();
  // Must finish before the restart check, which may take the cover away to show its windows.
  co_await afterTitle_();
  RestartResolver restart;
  // None stands for no battle, a battle given up and an unanswered check alike.
  if (const SceneName resumed = co_await restart.ResolveAction(); resumed != SceneName::None) {
    SceneManager::Instance()->SetNextScene(resumed);
  } else {
    TutorialUtil::ResumeStoredSequence();
  }
}

void SceneTitle::OnDisableScene() {
  basePanel_->SetActive(false);
  // The logo is released when the title is left, while the panel is merely hidden and lives on
  // until OnDestroyScene.
  AssetManager::UnloadAssetData(DataInitializeResolver::titleLogo(), AssetManager::OWNER::DataInitialize);
}

void SceneTitle::OnDestroyScene() {
  if (basePanel_) basePanel_->Destroy();
}
