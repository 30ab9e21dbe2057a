/*
 * Brings the client from whatever state it was in to the point where the title can be shown.
 * InitializeActionBeforeTitle resets the client, checks the storage, fetches the server's URLs,
 * starts the asset layer and calls LoginStatusCheck. That check either shows a notice, after which
 * start-up begins again, or lets the routine go on to the default login, the master data and the
 * title logo. The scene that waits for the routine moves to the SceneRequest it returns. Managers
 * carry state from step to step, so the calls must keep their order.
 */
#include "account/login_way/login_way_flags.h"
#include "account/web/web_view_window_ctrl.h"
#include "app/start_up/data_initialize_resolver.h"
#include "app/start_up/storage_check.h"
#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/analytics/attribution.h"
#include "core/prj_util.h"
#include "core/time/time_manager.h"
#include "core/touch/touch_manager.h"
#include "data/data_manager.h"
#include "data/mst/game_appearance_utill.h"
#include "data/mst/mst_manager.h"
#include "data/server_mst/data_manager_server_mst.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "net/login/answer.h"
#include "net/login/login_manager.h"
#include "net/manager.h"
#include "net/net_settings.h"
#include "net/verbose.h"
#include "render/effects/effect_manager.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"

namespace DataInitializeResolver {
namespace {

using ORVFW::Http::NetSettings;
using ORVFW::Login::LoginManager;
using ORVFW::Mst::MstManager;
using PrjUtil::MakeMessage;

constexpr int kLanguageCode = 0;
constexpr int kPlatformCode = 2;
// Position of the second button in ShowMaintenance's list; the restart button before it has index
// 0.
constexpr int kNoticeButton = 1;
// Values of the notice's link_type. OpenMaintenanceLink opens nothing for a value outside these
// three.
enum MaintenanceLink { kWebView = 2, kBrowser = 3, kWebViewOfGame = 4 };

// Whatever ran before, one step in each frame, since what is destroyed goes at the frame's end.
Routine ResetClient() {
  using enum SceneManager::CanvasType;
  // Stays off until InitializeActionBeforeTitle turns it on again, after the status check and the
  // default login.
  TimeManager::SetEnableTimeCmd(false);
  TimeManager::SetTimeScale(1);
  platform::Screen::Current().neverSleep = false;
  ORVFW::Touch::Manager::UnRegisterAll();
  // The scene goes first, then the effects, and last the assets that both may draw on.
  SceneManager::Instance()->DestroyAliveScene();
  EffectManager::DestroyEffectAll();
  AssetManager::Instance()->Destroy();
  for (const auto layer : {FRONT, BACK, SYSTEM}) SceneManager::CanvasSetActive(layer, false);
  co_await NextFrame();
  // A frame has passed since the scene and the effects were destroyed, so they are gone and what
  // they held can be released.
  PrjUtil::ReleaseMemory(PrjUtil::Garbagecollection);
  co_await NextFrame();
  CanvasManager::CanvasDestroy();
  CanvasManager::Initialize();
  co_await NextFrame();
  SceneManager::Crean3DField();
  // The old field's nodes go at the end of this frame; built any earlier, the new field would
  // stand among them.
  co_await NextFrame();
  SceneManager::Initialize3DField();
  co_await NextFrame();
  PrjUtil::ReleaseMemory(PrjUtil::Garbagecollection);
  co_await NextFrame();
  DataManager::Instance()->Initialize();
  co_await NextFrame();
}

void ConfigureServerClient() {
  using ORVFW::Http::Manager;
  ORVFW::Http::ApplyBuildSettings();
  Manager::SetServerRoot(ORVFW::Http::kRootServer, ServerEnv().url);
  ORVFW::Http::Verbose::Enabled = true;
}

Routine StartAssetLayer() {
  // The address and version come from LoginManager, so the caller awaits GetUrl before it starts
  // this routine.
  ORVFW::Ab::Manager::Initialize(LoginManager::AssetBundleURL(), LoginManager::AssetBundleVersion(),
                                 ORVFW::Ab::Define::Language::ja);
  AssetManager::Instance()->Initialize();
  co_await Until(&AssetManager::IsFinishInitialize);
}

// The bind centre moves an account with this password, so it must be there before the player chooses a login way.
Routine LogInWithDefaultPassword() {
  const Answer<LoginCmd> login;
  LoginManager::Login(login.Listener(), NetSettings::Get().login_salt);
  // Must be answered before the registration, because a first login makes the account that
  // Account() passes on.
  co_await login.Get();
  const Answer<AccountTransferPasswordRegistCmd> registration;
  LoginManager::AccountTransferPasswordDefault(registration.Listener(), LoginManager::Account());
  co_await registration.Get();
}

Routine LoadTitleLogo() {
  // The appearance is chosen by the current time from the master data, so both the clock and the
  // data must be there first.
  const std::string name = GameAppearanceUtill::GetMstGameAppearanceData(TimeManager::Now())->titleTexturePath;
  // An empty path gives "Texture2D/Title_Logo/title_logo_001". The result is stored through
  // titleLogo(), so the path loaded here is also the one kept for later readers.
  titleLogo() = "Texture2D/Title_Logo/" + (name.empty() ? "title_logo_001" : name);
  co_await AssetManager::Load(titleLogo(), AssetManager::OWNER::DataInitialize);
}

void OpenMaintenanceLink(const Protocol::Maintenance& notice) {
  if (notice.link_type == kWebView || notice.link_type == kWebViewOfGame) {
    CanvasManager::HdlWebViewWindowCtrl().Open(notice.link_adress);
  } else if (notice.link_type == kBrowser) {
    platform::OpenUrl(notice.link_adress);
  }
}

// The notice is taken by value, so it stays in the coroutine's frame while the window is open; the
// button callback holds a copy of its own.
Routine ShowMaintenance(Protocol::Maintenance notice) {
  constexpr auto kPositive = CguiOpenWindowCtrl::BTN_TYPE::POSITIVE;
  const Pending<> closed;
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup(notice.title, notice.text, CguiOpenWindowCtrl::ButtonList{{kPositive, "重新啟動"}, {kPositive, "公告"}},
               false, Unowned([notice](int index) {
                 if (index == kNoticeButton) OpenMaintenanceLink(notice);
                 // Restart, index 0, returns true and lets the window close, which ends the wait
                 // below. The notice button returns false, so the window stays up after the link
                 // has opened.
                 return index != kNoticeButton;
               }),
               closed.SetterOf(true));
  window.Open();
  co_await closed.Get();
}

Routine ShowVersionUp() {
  CguiOpenWindowCtrl& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup(MakeMessage("更新"), MakeMessage("您的遊戲並非最新版本。\n請至商店進行遊戲更新"), PresetType::STORE,
               false, [](int) {
                 platform::OpenUrl(StorePageUrl());
                 // Keeps the window open, so the player can go to the store again after coming
                 // back.
                 return false;
               });
  window.Open();
  co_await Until([] { return false; });
}

Routine ForgetMovedAccount() {
  LoginWayFlags::Clear();
  co_await Tell(MakeMessage("初始化遊戲資料"),
                MakeMessage("本裝置中的遊戲資料\n已繼承至其他的裝置上\n\n遊戲將重新啟動\n並開始全新的遊戲資料"),
                PresetType::OK, false);
  // Deleted only after the player has answered: if the client is closed while the message is up,
  // the account data are still there.
  LoginManager::DeleteAccountData();
}

}  // namespace

Task<bool> LoginStatusCheck() {
  const Answer<StatusCheckCmd> answer;
  LoginManager::StatusCheck(answer.Listener());
  const auto status = co_await answer.Get();
  // Without a status there is no notice to show, and start-up goes on.
  if (!status) co_return false;

  // The order sets the priority: maintenance hides an outdated version, which hides a moved
  // account. With maintenance information present but maintenance_login at 1, the maintenance
  // notice is skipped and the version is tested next.
  if (LoginManager::MaintenanceInfo() && status->maintenance_login == 0) {
    co_await ShowMaintenance(*LoginManager::MaintenanceInfo());
  } else if (status->dif_version == 1 || LoginManager::IsNeedVersionUp()) {
    co_await ShowVersionUp();
  } else if (status->result == ToInt(LoginManager::STATIS_RESULT::UUID_FAILURE)) {
    co_await ForgetMovedAccount();
  } else {
    co_return false;
  }
  co_return true;
}

Task<SceneRequest> InitializeActionBeforeTitle() {
  co_await ResetClient();
  // The first login makes an account that only the data folder remembers.
  co_await WaitUntilDataCanBeStored();
  ConfigureServerClient();
  const Answer<GetUrlCmd> urls;
  LoginManager::GetUrl(urls.Listener(), ServerEnv().ver, kLanguageCode, kPlatformCode);
  co_await urls.Get();
  // Comes before the status check, which may end in deleting this account data.
  LoginManager::LoadAccountData();
  co_await StartAssetLayer();

  if (co_await LoginStatusCheck()) {
    // Start-up begins anew a frame later.
    co_await NextFrame();
    co_return SceneRequest{SceneName::SceneDataInitialize};
  }
  // Left out for a player with a bound login way or the immediate-play flag; UpdateUserData logs
  // in after the title in either case.
  if (!LoginWayFlags::IsAnyBound() && !LoginWayFlags::IsImmediatelyPlay()) co_await LogInWithDefaultPassword();

  PrjUtil::AppsFlyerActivate(LoginManager::FriendCode());
  TimeManager::SetEnableTimeCmd(true);
  // Commands are answered in their order, so the clock is set before the master data are there.
  DataManager::DmServerMst().RequestDownloadServerTime();
  MstManager::Instance()->Refresh();
  // While this waits, SceneDataInitialize::Update reads the same manager to draw the gauge.
  co_await Until([] { return MstManager::Instance()->IsLoadFinish(); });
  co_await LoadTitleLogo();

  // A desktop has no advertising identifier.
  LoginManager::SetIsATTNotDetermined(false);
  LoginManager::SetDeviceId("");
  DataManager::DmServerMst().InitializeAdvertiseBannerData();
  co_return SceneRequest{SceneName::SceneTitle};
}

}  // namespace DataInitializeResolver
