/*
 * Runs the window's whole showing in one routine, Show, with m_Sequence_ as the link to its
 * callers. Open accepts an address only in INACTIVE and starts the routine; Close merely changes
 * ACTIVE to CLOSE_START, which the waiting routine notices. Requests made during either animation
 * are therefore dropped, not queued.
 */
#include "account/web/web_view_window_ctrl.h"

#include "account/web/web_view_component.h"
#include "core/animation/ex_animator.h"
#include "core/sound/sound_manager.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/platform/url.h"
#include "engine/ui/view.h"
#include "net/login/login_manager.h"
#include "ui/shell/canvas_manager.h"
#include "ui/widgets/cgui_button_ctrl.h"

WebViewWindowCtrl& CanvasManager::HdlWebViewWindowCtrl() {
  return Windows().Get(WindowId::WebView, &WebViewWindowCtrl::Init);
}

namespace {

struct WebWindowView : View<WebWindowView> {
  static constexpr ViewPlace kPlaces[] = {{"Cmn/GUI/Prefab/CmnWebWindow", ""}};
  using View::View;

  Ref<Node> Base = Bind("Base");
  Ref<ExAnimator> BaseAnim = Bind<ExAnimator>("Base");
  Ref<WebViewComponent> WebTarget = Bind<WebViewComponent>("Base/Window/WebTarget");
  Ref<CguiButtonCtrl> BtnClose = Bind<CguiButtonCtrl>("Base/Window/BtnClose");
};

}  // namespace

void WebViewWindowCtrl::Init() {
  const WebWindowView view(GetNode());
  InBase_ = view.Base;
  BaseAnim_ = view.BaseAnim;
  WebTarget_ = view.WebTarget;
  view.BtnClose->androidBackKeyTarget = true;
  view.BtnClose->AddOnClickListener({this, &WebViewWindowCtrl::Close});

  BaseAnim_->ExPauseAnimation(ExCguiStatus::START);
  InBase_->SetActive(false);
  // Kept inactive until Show has an address for it, since enabling the component creates the
  // native view.
  WebTarget_->SetActive(false);
  WebTarget_->SetReferenceResolution(SceneManager::screenSize());
}

// With a base of "ORIGIN/web", "news" gives "ORIGIN/web/news" and "/news" gives "ORIGIN/news". An
// empty address gives the base itself, ending in "/".
std::string WebViewWindowCtrl::Resolve(const std::string& base, const std::string& url) {
  if (url.starts_with("http")) return url;
  if (url.starts_with('/')) return platform::OriginOfUrl(base) + url;
  return base + (base.ends_with('/') ? "" : "/") + url;
}

void WebViewWindowCtrl::Open(const std::string& url) {
  std::string whole = Resolve(ORVFW::Login::LoginManager::WebViewBaseURL(), url);
  if (!FinishedClose() || !platform::IsWebUrl(whole)) return;
  // Leaves INACTIVE before the routine starts, so that a second Open is refused from here on.
  m_Sequence_ = Sequence::OPEN_START;
  StartRoutine(showing_, Show(std::move(whole)));
}

void WebViewWindowCtrl::Close() {
  if (m_Sequence_ == Sequence::ACTIVE) m_Sequence_ = Sequence::CLOSE_START;
}

Routine WebViewWindowCtrl::Show(std::string currentURL) {
  // Hidden with its canvas, the window is closed, so that it opens again.
  const ScopeGuard closed([this] {
    // This also runs when the routine is ended early, when the nodes may be gone already, so each
    // reference is tested first.
    if (WebTarget_) WebTarget_->SetActive(false);
    if (InBase_) InBase_->SetActive(false);
    m_Sequence_ = Sequence::INACTIVE;
  });
  InBase_->SetActive(true);
  SoundManager::Play("prd_se_dialog_disp");
  m_Sequence_ = Sequence::OPEN_WAIT;
  co_await BaseAnim_->PlayToEnd(ExCguiStatus::START);

  // A native view cannot move with the window, so it shows only while that rests.
  WebTarget_->SetURL(std::move(currentURL));
  // Activated after SetURL: without a view the address is only kept, and OnEnable then loads it
  // once. In the other order, a second showing would first load the previous page.
  WebTarget_->SetActive(true);
  m_Sequence_ = Sequence::ACTIVE;
  co_await Until([this] { return m_Sequence_ == Sequence::CLOSE_START; });

  SoundManager::Play("prd_se_dialog_close");
  WebTarget_->SetActive(false);
  m_Sequence_ = Sequence::CLOSE_WAIT;
  // When this ends, the guard at the top hides the base and sets INACTIVE, which lets Open work
  // again.
  co_await BaseAnim_->PlayToEnd(ExCguiStatus::END);
}
