#include "account/title/title_windows.h"

#include "core/scene/scene_manager.h"
#include "data/user/user_option_data.h"
#include "engine/base/collections.h"
#include "engine/ui/input_field.h"
#include "net/login/answer.h"
#include "net/login/login_manager.h"
#include "ui/flow/ask.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_tab_ctrl.h"

namespace {

using ORVFW::Login::LoginManager;
using enum TitleWindows::Choice;

constexpr int kQualityOption = ToInt(UserOptionData::ServerDataIndex::QUALITY);
constexpr std::array kToggleNames = {"Btn_Light", "Btn_Normal", "Btn_High"};
constexpr std::pair<const char*, TitleWindows::Choice> kSettingButtons[] = {
    {"Btn_Graphic", kGraphic}, {"Btn_Recovery", kRecovery},           {"Btn_DataMigration", kMigration},
    {"Btn_Logout", kLogout},   {"Btn_DeleteAccount", kDeleteAccount},
};

Node& ContentOf(const CguiOpenWindowCtrl& window) { return window.GetNode().At("Base/Window"); }

}  // namespace

TitleWindows::TitleWindows(Node& root)
    : setting_(root.At<CguiOpenWindowCtrl>("Window_SettingMenu")),
      graphic_(root.At<CguiOpenWindowCtrl>("Window_GraphicSetting")),
      migration_(root.At<CguiOpenWindowCtrl>("Window_DataMigration/NameWindow")),
      Btn_Migration_(ContentOf(*setting_).At("Btn_DataMigration")) {
  for (const auto& [name, choice] : kSettingButtons) {
    ContentOf(*setting_).At<CguiButtonCtrl>(name).AddOnClickListener(Callback<>(this, [this, choice] {
      if (choice_ == kNone) choice_ = choice;
    }));
  }
  for (int quality = 0; quality < Count(toggles_); ++quality) {
    toggles_.at(quality) = ContentOf(*graphic_).At<CguiToggleButtonCtrl>(kToggleNames.at(quality));
    toggles_.at(quality)->AddOnClickListener(
        {this, [this, quality](CguiToggleButtonCtrl&, int) { return OnClickToggle(quality); }});
  }
}

Task<TitleWindows::Choice> TitleWindows::Setting() {
  choice_ = kNone;
  setting_->Setup(std::nullopt, std::nullopt, std::nullopt, true);
  setting_->Open();
  co_await Until([this] {
    if (choice_ != kNone && setting_->FinishedOpen()) setting_->ForceClose();
    return setting_->IsIdle();
  });
  co_return choice_;
}

Routine TitleWindows::Graphic() {
  ShowQuality(SceneManager::GetOption()[kQualityOption]);
  graphic_->SetupTitleGraphic();
  co_await OpenAndWait(graphic_);
}

void TitleWindows::ShowQuality(int quality) const {
  for (int index = 0; index < Count(toggles_); ++index) toggles_.at(index)->SetToggleIndex(index == quality ? 1 : 0);
}

bool TitleWindows::OnClickToggle(int quality) const {
  SceneManager::Option option = SceneManager::GetOption();
  if (std::exchange(option[kQualityOption], quality) != quality) {
    SceneManager::SetOption(option);
    UserOptionData::SetDisplayQuality(quality, SceneManager::screenSize());
  }
  ShowQuality(quality);
  return false;
}

Task<bool> TitleWindows::Migration() const {
  const Ref<ui::InputField> transferId = ContentOf(*migration_).At<ui::InputField>("Input_01/InputField");
  const Ref<ui::InputField> password = ContentOf(*migration_).At<ui::InputField>("Input_02/InputField");
  transferId->SetText("");
  password->SetText("");
  migration_->Setup(std::nullopt, std::nullopt, PresetType::CANCEL_OK, true);
  if (co_await OpenAndWait(migration_) != kYes) co_return false;

  const Answer<AccountTransferCmd> answer;
  LoginManager::AccountTransfer(answer.Listener(), transferId->Text(), password->Text());
  const bool hasMoved = (co_await answer.Get())->result == ToInt(LoginManager::TRANSFER_RESULT::SUCCESS);
  co_await Tell("確認", hasMoved ? "帳號綁定、引繼成功。\n將重新啟動遊戲" : "帳號綁定、引繼失敗");
  co_return hasMoved;
}
