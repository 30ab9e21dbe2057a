/*
 * Runs the title's windows as coroutines: the settings menu returns which button was pressed, the
 * quality window applies a choice as soon as it is tapped, and the transfer window sends an id and
 * password and reports whether that succeeded. The listeners are bound once in the constructor, so
 * the routines only reset, open and wait. Setting() and the menu's listeners share choice_, which
 * is cleared at the start of a run and filled by the first press.
 */
#include "account/title/title_windows.h"

#include "core/scene/scene_manager.h"
#include "data/user/user_option_data.h"
#include "engine/base/collections.h"
#include "net/login/answer.h"
#include "net/login/login_manager.h"
#include "ui/flow/ask.h"

namespace {

using ORVFW::Login::LoginManager;
using enum TitleWindows::Choice;

constexpr int kQualityOption = ToInt(UserOptionData::ServerDataIndex::QUALITY);

}  // namespace

TitleWindows::TitleWindows(const TitleWindowsView& view)
    : setting_(view.Window_SettingMenu),
      graphic_(view.Window_GraphicSetting),
      migration_(view.NameWindow),
      transferId_(view.TransferId),
      password_(view.Password),
      Btn_Migration_(view.Btn_DataMigration->GetNode()),
      toggles_(view.qualities) {
  const std::pair<Ref<CguiButtonCtrl>, Choice> settingButtons[] = {
      {view.Btn_Graphic, kGraphic}, {view.Btn_Recovery, kRecovery},           {view.Btn_DataMigration, kMigration},
      {view.Btn_Logout, kLogout},   {view.Btn_DeleteAccount, kDeleteAccount},
  };
  for (const auto& [button, choice] : settingButtons) {
    // Only the first press counts: another button tapped while the window is still closing leaves
    // choice_ as it is.
    button->AddOnClickListener(Callback<>(this, [this, choice] {
      if (choice_ == kNone) choice_ = choice;
    }));
  }
  for (int quality = 0; quality < Count(toggles_); ++quality) {
    toggles_.at(quality)->AddOnClickListener(
        {this, [this, quality](CguiToggleButtonCtrl&, int) { return OnClickToggle(quality); }});
  }
}

Task<TitleWindows::Choice> TitleWindows::Setting() {
  choice_ = kNone;
  setting_->Setup(std::nullopt, std::nullopt, std::nullopt, true);
  setting_->Open();
  co_await Until([this] {
    // A press can come while the window is still opening, so the close is held back until
    // FinishedOpen(). If the window closes without one of these buttons, choice_ is still kNone.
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
  // std::exchange stores the new quality and hands back the old one, so going from 0 to 2 saves
  // both options, while tapping 2 again saves nothing.
  if (std::exchange(option[kQualityOption], quality) != quality) {
    SceneManager::SetOption(option);
    UserOptionData::SetDisplayQuality(quality, SceneManager::screenSize());
  }
  ShowQuality(quality);
  return false;
}

Task<bool> TitleWindows::Migration() const {
  // These copies live in the coroutine's frame, so nothing after the first wait reads a member.
  const Ref<ui::InputField> transferId = transferId_;
  const Ref<ui::InputField> password = password_;
  transferId->SetText("");
  password->SetText("");
  migration_->Setup(std::nullopt, std::nullopt, PresetType::CANCEL_OK, true);
  if (co_await OpenAndWait(migration_) != kYes) co_return false;

  const Answer<AccountTransferCmd> answer;
  LoginManager::AccountTransfer(answer.Listener(), transferId->Text(), password->Text());
  // Any result other than SUCCESS counts as a failure, and the player is told of either outcome
  // before the caller gets it.
  const bool hasMoved = (co_await answer.Get())->result == ToInt(LoginManager::TRANSFER_RESULT::SUCCESS);
  co_await Tell("確認", hasMoved ? "帳號綁定、引繼成功。\n將重新啟動遊戲" : "帳號綁定、引繼失敗");
  co_return hasMoved;
}
