/*
 * Turns taps on the title into routines, one handle for each kind, and calls back to SceneTitle
 * when the game may be entered or must start again. A tap enters at once if the account is bound
 * and nothing runs; otherwise it opens the login ways. The settings menu loops over RunSetting and
 * shares ChooseLoginWay with the tap. A login that has just bound the account leaves a flag for
 * Update, because EnterGameCheck refuses while the login's own routine still runs. Init must come
 * before Setup, which fills the views that Init makes.
 */
#include "account/title/sel_title_ctrl.h"

#include "account/login_way/login_way_flags.h"
#include "account/login_way/title_login.h"
#include "account/title/server_env.h"
#include "account/web/web_view_window_ctrl.h"
#include "assets/ab/manager.h"
#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "data/mst/mst_manager.h"
#include "engine/base/waits.h"
#include "engine/render/texture.h"
#include "net/login/login_manager.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/loading/load_and_tips_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/advertise_banner_ctrl.h"

namespace {

using ORVFW::Login::LoginManager;

constexpr int kFilesRemovedPerFrame = 100;
// Used when the opening animation carries no START_SUB mark.
constexpr float kDefaultOpeningSeconds = 1;

// Spread over frames, so that the busy mark keeps turning.
Routine DeleteDownloadedData() {
  using ORVFW::Ab::Manager;
  // Stays off when this routine ends; SceneTitle::GotoNextScene sets it again.
  AssetManager::Instance()->abChkTyp = AssetManager::abCheckType::OFF;
  CanvasManager::HdlLoadAndTipsCtrl().SetDispLoading(true);
  SoundManager::StopBGM();
  co_await NextFrame();
  // Sounds and bundles are unloaded before their files are removed, so nothing loaded still rests
  // on a file that is about to go.
  SoundManager::UnloadCueSheetAll();
  co_await NextFrame();
  Manager::UnloadAll();
  co_await NextFrame();
  // Taken before the first removal and held by value, so the indices below stay valid while files
  // disappear.
  const ORVFW::Ab::DataList entries = Manager::DataList();
  for (int first = 0; first < Count(entries); first += kFilesRemovedPerFrame) {
    // With 250 entries the batches are 0 to 99, 100 to 199 and 200 to 249, each in a frame of its
    // own; the minimum keeps the last one inside the list.
    const int last = std::min(first + kFilesRemovedPerFrame, Count(entries));
    Manager::RemoveCacheFile(ORVFW::Ab::DataList(entries.begin() + first, entries.begin() + last));
    co_await NextFrame();
  }
  Manager::RemoveCaches();
  co_await NextFrame();
  ORVFW::Mst::MstManager::RemoveMstDataCaches();
  co_await NextFrame();
  CanvasManager::HdlLoadAndTipsCtrl().SetDispLoading(false);
}

}  // namespace

void SelTitleCtrl::Init() {
  Node& artwork = *AssetManager::InstantiateAssetData("SceneTitle/GUI/Prefab/GUI_Title", GetNode());
  // Puts the artwork beneath the AppEnd probe, which SceneTitle has already placed on this panel
  // and which must be hit before it.
  artwork.SetAsFirstSibling();
  const GUI& gui = guiData_.emplace(artwork);
  gui.Btn_Termsofuse->AddOnClickListener({this, &SelTitleCtrl::OnClickTerms});
  gui.Btn_Dataid->AddOnClickListener({this, &SelTitleCtrl::OnClickSettings});
  PrjUtil::AddTouchEventTrigger(*gui.Base_Img, {this, [this](Node&) { OnTouchTitle(); }});

  // Login's Init has to run first, since the next line reaches the transfer button through
  // TitleInfo.
  Login->Init(GetNode());
  Login->TitleInfo->Migration->AddOnClickListener({this, &SelTitleCtrl::OnClickMigration});
  // Last, since the transfer window lies over the login window.
  winData_.emplace(*AssetManager::InstantiateAssetData("SceneTitle/GUI/Prefab/GUI_Title_Window", GetNode()));
}

void SelTitleCtrl::Setup(Callback<void(bool)> gotoNextScene) {
  const std::string& assetUrl = LoginManager::AssetBundleURL();
  const auto friendCode = LoginManager::FriendCode();
  guiData_->Num_Txt_Id->SetText(std::to_string(friendCode));
  // A device that has made no account yet has no id to tell: the foot shows none rather than "ID 0".
  guiData_->Txt_Id->SetActive(friendCode != 0);
  guiData_->Num_Txt_Id->GetNode().SetActive(friendCode != 0);
  // Shows the last part of the asset address: "bundles/1024" gives "1024". Without a slash, rfind
  // gives npos, adding 1 wraps to 0, and the whole text is shown.
  guiData_->Num_Txt_Ver->SetText(
      fmt::format("ver{}_{}", DataInitializeResolver::ServerEnv().ver, assetUrl.substr(assetUrl.rfind('/') + 1)));
  gotoNextScene_ = std::move(gotoNextScene);
  // Recovery hides the artwork and the logo, so a visit after it has to show them again.
  guiData_->AEImage_Title->GetNode().SetActive(true);
  guiData_->logo->GetNode().SetActive(true);
  guiData_->logo->SetTexture(AssetManager::GetAssetData<gfx::Texture>(DataInitializeResolver::titleLogo()));
  ShowCast();
  SetBeforeUpdate(openingEnumerator_, Opening());
}

// The figures in the artwork come from the server, which need not have them; each node is named after its picture.
void SelTitleCtrl::ShowCast() const {
  for (const auto& figure : guiData_->AEImage_Title->GetNode().GetAllInChildren<CguiRawImageCtrl>()) {
    const std::string path = "Texture2D/Title_Chara/" + figure->GetNode().Name();
    // A figure without a matching asset keeps the picture it already has.
    if (AssetManager::IsExsistAssetData(path)) figure->SetRawImage(path);
  }
}

void SelTitleCtrl::Update() {
  // The flag is cleared before the check, so a binding gets one automatic try; if the check
  // refuses, the player has to tap.
  if (std::exchange(hasJustBound_, false)) EnterGameCheck();
}

bool SelTitleCtrl::IsBusy() const {
  // The opening is not counted, so the settings and terms buttons answer while it plays;
  // EnterGameCheck tests it separately.
  return settingEnumerator_ || loginEnumerator_ || graphicEnumerator_ || migrationEnumerator_ ||
         !CanvasManager::HdlWebViewWindowCtrl().FinishedClose();
}

bool SelTitleCtrl::EnterGameCheck() {
  if (!LoginWayFlags::IsAnyBound() || openingEnumerator_ || IsBusy()) return false;
  gotoNextScene_(false);
  return true;
}

void SelTitleCtrl::SetEnableTransferButton(bool e) {
  // Before Init there is no window to change, and the call does nothing.
  if (winData_) winData_->ShowMigrationButton(e);
}

// Having its own handle makes IsBusy hold back taps meanwhile and lets CheckGraphic report the
// end.
void SelTitleCtrl::SetupGraphic() { SetBeforeUpdate(graphicEnumerator_, winData_->Graphic()); }

void SelTitleCtrl::OnTouchTitle() {
  if (EnterGameCheck() || IsBusy()) return;
  SetBeforeUpdate(loginEnumerator_, LoginFromTitle());
  CanvasManager::HdlAdevertiseBannerCtrl().ClaerProgress();
}

void SelTitleCtrl::OnClickSettings() {
  if (IsBusy()) return;
  SetBeforeUpdate(settingEnumerator_, SettingsMenu());
  CanvasManager::HdlAdevertiseBannerCtrl().ClaerProgress();
}

void SelTitleCtrl::OnClickTerms() {
  if (IsBusy()) return;
  CanvasManager::HdlWebViewWindowCtrl().Open(DataInitializeResolver::TermsPageUrl());
  CanvasManager::HdlAdevertiseBannerCtrl().ClaerProgress();
}

void SelTitleCtrl::OnClickMigration() {
  // IsBusy would not do here: the button lies in the login window, whose own routine is running
  // whenever it can be pressed. The handle alone keeps a second press from starting a second
  // transfer.
  if (!migrationEnumerator_) SetBeforeUpdate(migrationEnumerator_, Migration());
}

Routine SelTitleCtrl::Opening() {
  using enum CguiAECtrl::AmimeType;
  const Ref<CguiAECtrl> animation = guiData_->AEImage_Title;
  // Holds the first pose for one frame before the animation plays.
  animation->PauseAnimation(START);
  co_await NextFrame();
  animation->PlayStartThenLoop();
  // START_SUB marks the moment from which a tap enters the game.
  const auto mark = std::ranges::find(animation->m_AnimeParam, START_SUB, &CguiAECtrl::AnimeParam::type);
  // A mark at 2.5 keeps the opening running until the play time reaches 2.5 seconds.
  const float ready = mark == animation->m_AnimeParam.end() ? kDefaultOpeningSeconds : mark->start;
  co_await Until([&] { return animation->GetImage().playTime() >= ready; });
}

Routine SelTitleCtrl::SettingsMenu() {
  // Each pass opens the menu, awaits a choice and carries it out; the loop ends at the first
  // false.
  while (co_await RunSetting(co_await winData_->Setting())) {
  }
}

Task<bool> SelTitleCtrl::RunSetting(TitleWindows::Choice choice) {
  using enum TitleWindows::Choice;
  switch (choice) {
    case kNone:
      co_return false;
    case kGraphic:
      co_await winData_->Graphic();
      co_return true;
    case kMigration:
      co_return co_await ChooseLoginWay();
    case kDeleteAccount:
      co_await Login->ShowDeleteAccountMessage();
      co_return true;
    case kRecovery:
      // Recovery gives true when the player declined, while Logout gives true when the account is
      // gone, so the two tests are opposite.
      if (co_await Recovery()) co_return true;
      break;
    case kLogout:
      if (!co_await Login->Logout()) co_return true;
      break;
  }
  // Reached through the breaks, after data has been deleted or the account forgotten, when the
  // running game no longer matches what is stored.
  gotoNextScene_(true);
  co_return false;
}

Task<bool> SelTitleCtrl::Recovery() {
  const std::string title = "資料復原";
  if (co_await Ask(title,
                   "追加資料有缺損時，\n可嘗試先刪除資料以改善問題。\n※遊玩資訊並不會被刪除\n\n確定刪除追加資料嗎？") !=
      kYes) {
    co_return true;
  }
  // Hidden first, because the deletion unloads the assets that they draw from.
  guiData_->AEImage_Title->GetNode().SetActive(false);
  guiData_->logo->GetNode().SetActive(false);
  co_await DeleteDownloadedData();
  co_await Tell(title, "已刪除追加資料\n※遊玩資訊並不會被刪除\n\n重新啟動遊戲");
  co_return false;
}

Task<bool> SelTitleCtrl::ChooseLoginWay() {
  const TitleLogin::Outcome outcome = co_await Login->Run();
  // Enters directly, without EnterGameCheck, which would refuse an account with no bound way. A
  // bound account waits for Update instead; a failure leaves the player on the plain title, and a
  // closed window brings the settings menu back.
  if (outcome == TitleLogin::Outcome::kImmediately) gotoNextScene_(false);
  hasJustBound_ = outcome == TitleLogin::Outcome::kBound;
  co_return outcome == TitleLogin::Outcome::kClosed;
}

// No menu lies behind a tap on the title, so the result is dropped.
Routine SelTitleCtrl::LoginFromTitle() { co_await ChooseLoginWay(); }

Routine SelTitleCtrl::Migration() {
  const bool hasMoved = co_await winData_->Migration();
  // settingEnumerator_ still runs if the login window was opened from the settings menu, which is
  // how the two ways in are told apart.
  if (!hasMoved && settingEnumerator_) {
    // Which leads back to the settings menu.
    Login->TitleInfo->LoginWindow->ForceClose();
  } else {
    gotoNextScene_(true);
  }
}
