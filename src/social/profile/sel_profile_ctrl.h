// SelProfileCtrl: the profile screen. It shows the player's card and runs the edits that start from it: the name and
// the comment, each judged by the server, the avatar, sent when the screen is left, and the login bonus character.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/scene/scene_name.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/routine_host.h"
#include "engine/scene/node.h"
#include "social/profile/favorite_list.h"
#include "social/profile/profile_view.h"
#include "ui/shell/loan_editor.h"

class SelProfileCtrl : public Component {
 public:
  MEMBER_ENUM(Mode, INVALID, TOP, FAVORITE_CHANGE, NAME_CHANGE, COMMENT_CHANGE, HELPER_CHANGE);
  using HelperMode = LoanEditor::HelperMode;

  // An edit window: the modal window, its input and its error line.
  struct TextWindow {
    ProfileTextWindowView view;
  };

  ~SelProfileCtrl() override;

  void Init();
  // On every visit.
  void Setup(bool helperStart, bool selectPhoto, bool selectAccessory);
  void Update() override;
  void RefreshProfile();

  bool IsProcessing() const { return bool(currentEnumerator_); }
  bool GetStart() const { return getStart_; }
  Mode currentMode() const { return currentMode_; }
  Mode preMode() const { return preMode_; }

  // True when the back press was taken here; false leads back to the other menu.
  bool OnClickReturnButton();
  bool OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& args);
  // On leaving: the avatar is sent only when it was changed.
  void RequestUpdateAvater() const;

  // The avatar shown, 0 or 1: the stored type less one.
  int avaterType() const { return avaterType_; }

  // For the loan editing: back to the card, or to the party editor that opened it.
  Routine LeaveLoanEditing();
  void ForgetMoveSequence() { onClickMoveSequence_.reset(); }
  bool IsSendingLoans() const { return loan_ && loan_->IsSending(); }

 private:
  void SetCurrentMode(Mode mode) {
    preMode_ = currentMode_;
    currentMode_ = mode;
  }
  void OnClickButton(CguiButtonCtrl& button);
  bool OnClickOwButton(int index);
  void OpenTextWindow(Mode mode);
  void DispLoginBonus() const;
  Routine OpenLoanEditing();
  // The card gives way to a panel of the screen, or comes back from it.
  Routine SwitchPanel(Ref<ExAnimator> from, Ref<ExAnimator> to, Mode next);
  void OnChooseFavorite(const Shared<CharaPackData>& chara);
  Routine RequestUpdateFavoriteChara(int charaId);
  // Poses the favourite once the 3D view has loaded it.
  Routine CharaMotionChange();
  RenderTextureChara* FavoriteView() const;

  Routine RequestUpdateName(std::string name);
  Routine RequestUpdateComment(std::string comment);
  using Verdict = DataManagerUserInfo::UpdateStringResult;
  // Closes the window on acceptance; a refusal shows its text, or the window's own without one.
  Routine AwaitVerdict(Mode mode, Shared<Verdict> (DataManagerUserInfo::*verdict)() const,
                       std::optional<std::string> refusal);
  Routine ChangeLoginBonus();
  Routine CopyFriendId();

  std::optional<ProfileView> guiData_;
  std::optional<TextWindow> windowNameChange_;
  std::optional<TextWindow> windowCommentChange_;

  Mode requestMode_ = Mode::INVALID;
  Mode currentMode_ = Mode::INVALID;
  Mode preMode_ = Mode::INVALID;
  std::unique_ptr<LoanEditor::Part> loan_;
  std::unique_ptr<FavoriteList> favorite_;
  // The character the 3D view was set up for, and the one the list marks.
  int currentFavoriteCharaId_ = 0;
  int requestFavoriteCharaId_ = 0;
  bool isSetup_ = false;
  RoutineHandle motion_;
  // A menu shortcut held back until the loan list is settled.
  std::optional<SceneRequest> onClickMoveSequence_;
  bool getStart_ = false;
  bool isHelperSettingStartFromCharaEdit_ = false;
  int avaterType_ = 0;
  RoutineHandle currentEnumerator_;
};
