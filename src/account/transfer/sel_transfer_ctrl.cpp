/*
 * Shows the player's transfer id, its reading and whether a password is set, and runs two
 * sequences: registering a password and leaving for the menu. Init() comes before Setup(), since
 * it creates the screen and the password window that the other methods use. sequence_ holds
 * whichever sequence is running, and while it runs the password and return buttons do nothing. The
 * entries are checked in the window's own callback, so a request goes out only after
 * CheckPassword() has found nothing wrong.
 */
#include "account/transfer/sel_transfer_ctrl.h"

#include "core/animation/ex_animator.h"
#include "core/native/native_bridges.h"
#include "core/prj_util.h"
#include "engine/base/utf16.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/input_field.h"
#include "net/login/answer.h"
#include "net/login/login_manager.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"

namespace {

using ORVFW::Login::LoginManager;

// The message in CheckPassword() spells out both limits, so a change here needs one there too.
constexpr int kShortestPassword = 8;
constexpr int kLongestPassword = 15;

// The order must stay that of the alphabet, because a letter's distance from 'a' is its index
// here.
constexpr std::array<std::string_view, 26> passRuby = {
    "エイ",   "ビー",   "シー", "ディー", "イー",       "エフ",     "ジー", "エイチ", "アイ",
    "ジェイ", "ケイ",   "エル", "エム",   "エヌ",       "オー",     "ピー", "キュー", "アール",
    "エス",   "ティー", "ユー", "ブイ",   "ダブリュー", "エックス", "ワイ", "ゼット"};

}  // namespace

std::string SelTransferCtrl::MakeTransferIdRuby(std::string_view transferId) {
  std::vector<std::string> readings;
  // Lower case first, so that one table serves both cases: "Ab1c" gives エイ・ビー・シー, with no extra
  // separator for the digit.
  for (const char letter : ToLower(transferId)) {
    if (letter >= 'a' && letter <= 'z') readings.emplace_back(passRuby.at(letter - 'a'));
  }
  return Join(readings, "・");
}

std::string SelTransferCtrl::CheckPassword(const std::string& password, const std::string& confirmation) {
  // Only the first problem is reported: "abc" against "xyz" gets the message about length, not the
  // one about the mismatch.
  if (password.empty() || confirmation.empty()) return "仍有項目未輸入內容";
  // Both limits are allowed: lengths of 8 and 15 pass, 7 and 16 do not.
  const int length = Utf16Length(password);
  if (length < kShortestPassword || length > kLongestPassword) return "密碼須介於8～15字之間";
  return password == confirmation ? "" : "與確認密碼不一致";
}

void SelTransferCtrl::Init() {
  Node& screen = Resources::Instantiate("SceneMenu/GUI/Prefab/GUI_DataMigration", GetNode());
  guiData_.emplace(screen);
  guiData_->Btn_Copy->AddOnClickListener({this, &SelTransferCtrl::OnClickButton});
  guiData_->Btn_Pass->AddOnClickListener({this, &SelTransferCtrl::OnClickButton});

  // This window hangs on the system canvas and not under this component's node, which is why
  // OnDestroy() removes it separately.
  Node& window =
      Resources::Instantiate("SceneMenu/GUI/Prefab/GUI_DataMigration_Pass_Window", CanvasManager::SystemMiddleArea());
  guiPassWindow_.emplace(window);
}

void SelTransferCtrl::Setup(bool isAnime) {
  guiData_->Txt_UserName->SetText(LoginManager::TransferId());
  guiData_->Txt_UserNameRuby->SetText(MakeTransferIdRuby(LoginManager::TransferId()));
  ShowPasswordState();
  if (isAnime) guiData_->BaseAnime->ExPlayAnimation(ExCguiStatus::START);
  isDisableAction_ = false;
  // A refused request reloads the scene and never answers the sequence that waits for it.
  sequence_.Stop();
}

void SelTransferCtrl::OnDestroy() {
  if (guiPassWindow_ && guiPassWindow_->baseObj) guiPassWindow_->baseObj->Destroy();
}

void SelTransferCtrl::ShowPasswordState() const {
  guiData_->Txt_UserPass->SetText(LoginManager::IsSettingTransferPassword() ? "已設定" : "未設定");
}

void SelTransferCtrl::ShowError(const std::string& message) const {
  // Without the label the message is dropped, but the entry is refused all the same.
  if (guiPassWindow_->errorText) guiPassWindow_->errorText->SetText(PrjUtil::MakeMessage(message));
}

void SelTransferCtrl::OnClickButton(CguiButtonCtrl& button) {
  if (&button == guiData_->Btn_Copy.Get()) {
    ORVFW::Common::NativePlugin::Clipboard::SetTextToClipboard(LoginManager::TransferId());
    // The notice runs outside sequence_, so copying the id does not block the other buttons.
    StartRoutine(Tell("", PrjUtil::MakeMessage("已複製完成")));
  } else if (!sequence_) {
    sequence_ = StartRoutine(RegisterPassword());
  }
}

Routine SelTransferCtrl::RegisterPassword() {
  guiPassWindow_->InputFieldPass->SetText("");
  guiPassWindow_->InputFieldPass2->SetText("");
  ShowError("");
  const Pending<> isRequested;
  // Returning false leaves isRequested unset, so the routine keeps waiting while the player
  // corrects the entries. Cancelling skips the check and ends the routine without a request.
  const auto onChoice = [this, isRequested](int index) {
    if (index == kYes) {
      const std::string error =
          CheckPassword(guiPassWindow_->InputFieldPass->Text(), guiPassWindow_->InputFieldPass2->Text());
      // Set even when there is no error, which clears the message of an earlier try.
      ShowError(error);
      if (!error.empty()) return false;
    }
    isRequested.Set(index == kYes);
    return true;
  };
  guiPassWindow_->NameWindow->Setup(std::nullopt, std::nullopt, PresetType::CANCEL_SET, true, {this, onChoice});
  guiPassWindow_->NameWindow->Open();
  if (!co_await isRequested.Get()) co_return;

  const Answer<AccountTransferPasswordRegistCmd> registration;
  LoginManager::AccountTransferPassword(registration.Listener(), guiPassWindow_->InputFieldPass->Text());
  co_await registration.Get();
  // Comes after the answer, because the label is read from LoginManager's state.
  ShowPasswordState();
  co_await Tell("確認", "已設定密碼");
}

void SelTransferCtrl::OnClickReturnButton() {
  // isDisableAction_ outlasts the routine: it stays set until the next Setup(), so a press after
  // Leave() has ended does not start it again.
  if (isDisableAction_ || sequence_) return;
  isDisableAction_ = true;
  sequence_ = StartRoutine(Leave());
}

Routine SelTransferCtrl::Leave() {
  co_await NextFrame();
  co_await guiData_->BaseAnime->PlayToEnd(ExCguiStatus::END);
  CanvasManager::HdlCmnMenu().MoveSceneByMenu(SceneName::SceneOtherMenuTop);
}
