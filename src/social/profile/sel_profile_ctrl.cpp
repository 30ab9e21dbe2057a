/*
 * Runs the profile card as a small state machine over the card, the favourite list, the loan
 * editing and two text windows. Clicks and routines only write requestMode_; Update notices that
 * it differs from currentMode_, switches the panels and then records the new mode. Longer work,
 * such as closing animations and server requests, runs as routines held in currentEnumerator_, and
 * most clicks are ignored while one is in progress. Init builds the nodes once, and Setup prepares
 * them anew for each entry. RequestUpdateAvater ends a visit by sending the avatar and giving up
 * the 3D view.
 */
#include "social/profile/sel_profile_ctrl.h"

#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/upcall.h"
#include "data/chara/data_manager_chara.h"
#include "data/chara/detail_param_setting.h"
#include "data/data_manager.h"
#include "data/user/data_manager_user_info.h"
#include "engine/base/diagnostics.h"
#include "engine/base/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/service.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/flow/ask.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"
#include "ui/text/amount_text.h"

namespace {

using Window = CguiOpenWindowCtrl;
using Mode = SelProfileCtrl::Mode;

constexpr std::string_view kWindowsTemplate = "SceneMenu/GUI/Prefab/GUI_Menu_ProfileWindow";
// The button index that means consent, both in the answer of Ask and in OnClickOwButton; any other
// index counts as a refusal.
constexpr int kDecide = 1;
// The places of ProfileTextWindowView.
constexpr std::size_t kNameWindow = 0;
constexpr std::size_t kCommentWindow = 1;
constexpr int kHelperSlots = 7;
constexpr float kFavoriteFieldOfView = 20;

DataManagerUserInfo& User() { return DataManager::DmUserInfo(); }

// The window of that place of the view (the name's or the comment's), taken out of the template's copy.
SelProfileCtrl::TextWindow MakeTextWindow(Node& holder, std::size_t place) {
  // Each call makes its own copy of the template, which holds both windows, and keeps one of them.
  const Ref<Node> windows = AssetManager::InstantiateAssetData(std::string(kWindowsTemplate), holder);
  Node& window = ProfileTextWindowView::PlaceIn(*windows, place);
  // The window is moved out before the copy is destroyed, or it would go down with it.
  window.SetParent(holder);
  windows->Destroy();
  SelProfileCtrl::TextWindow made{ProfileTextWindowView(window)};
  made.view.Txt_ErrorMassage->GetNode().SetActive(false);
  return made;
}

// An empty slot of the helper row names the attribute that it takes, with its icon; the slot of every attribute has
// the icon of the general items.
void ShowSlotAttribute(const ProfileHelperSlotView& view, CharaDef::AttributeType attribute, bool empty) {
  constexpr std::string_view kEveryAttributeIcon = "icon_atr_parameter";
  view.emptyAttribute->GetNode().SetActive(empty);
  view.emptyAttributeName->GetNode().SetActive(empty);
  view.emptyNone->SetActive(empty);
  // A filled slot keeps whatever image and name it last had, since both are hidden.
  if (!empty) return;
  const std::string icon = IconCharaCtrl::Attribute2IconName(attribute);
  view.emptyAttribute->SetImageByName(icon.empty() ? kEveryAttributeIcon : icon);
  view.emptyAttributeName->SetText(CharaDef::GetAttributeName(attribute));
}

}  // namespace

SelProfileCtrl::~SelProfileCtrl() {
  // They live on the system canvas, not under this node.
  for (const std::optional<TextWindow>* window : {&windowNameChange_, &windowCommentChange_}) {
    // The optional is still empty if Init never ran, so it is tested before the window inside it.
    if (*window && (*window)->view.owCtrl) (*window)->view.owCtrl->GetNode().Destroy();
  }
}

void SelProfileCtrl::Init() {
  // This comes first: the buttons, the favourite list and the loan editor below all take their
  // nodes from guiData_.
  guiData_.emplace(*AssetManager::InstantiateAssetData(std::string(ProfileView::kPlaces[0].templatePath), GetNode()));
  windowCommentChange_ = MakeTextWindow(GetNode(), kCommentWindow);
  windowNameChange_ = MakeTextWindow(GetNode(), kNameWindow);

  const ProfileView& gui = *guiData_;
  for (const Ref<CguiButtonCtrl>& button : {gui.Btn_Favorite, gui.Btn_LoginBonus, gui.Btn_Name, gui.Btn_Comment,
                                            gui.Btn_Id, gui.Btn_Gender, gui.Btn_Helper}) {
    // One handler serves all the buttons and tells them apart by address.
    button->AddOnClickListener(CguiButtonCtrl::OnClick{this, &SelProfileCtrl::OnClickButton});
  }
  // Both pictures start hidden; DispLoginBonus shows one of the two when Setup opens the card.
  gui.favorite->SetActive(false);
  gui.random->SetActive(false);
  favorite_ = std::make_unique<FavoriteList>(
      gui.favoriteList, Callback<void(const Shared<CharaPackData>&)>{this, &SelProfileCtrl::OnChooseFavorite});
  favorite_->Init();
  // The editor works inside this card's node but calls back here to leave, so that the animations
  // and the mode stay in this class's hands.
  loan_ = Upcall<LoanEditor>::Get().Make({.owner = this,
                                          .leave = {this, &SelProfileCtrl::LeaveLoanEditing},
                                          .forgetMoveSequence = {this, &SelProfileCtrl::ForgetMoveSequence}},
                                         *gui.helperChange);

  // What the player typed is cleaned as the edit ends; the server judges the rest.
  ui::InputField& name = *windowNameChange_->view.InputField;
  // Ending an edit also hides the error line, because the message belonged to the text as it was
  // before.
  name.onEndEdit.Add(this, [this, &name](const std::string& text) {
    name.SetText(PrjUtil::ModifiedName(text));
    windowNameChange_->view.Txt_ErrorMassage->GetNode().SetActive(false);
  });
  ui::InputField& comment = *windowCommentChange_->view.InputField;
  comment.onEndEdit.Add(this, [this, &comment](const std::string& text) {
    comment.SetText(PrjUtil::ModifiedComment(text));
    windowCommentChange_->view.Txt_ErrorMassage->GetNode().SetActive(false);
  });

  for (const std::optional<TextWindow>* window : {&windowCommentChange_, &windowNameChange_}) {
    // From here on the windows no longer hang under this node, which is why the destructor has to
    // destroy them itself.
    SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::SYSTEM, (*window)->view.owCtrl->GetNode());
  }
  // Starting from INVALID makes the mode asked for by the first Setup count as a change, so the
  // next Update carries it out.
  SetCurrentMode(Mode::INVALID);
}

void SelProfileCtrl::Setup(bool helperStart, bool selectPhoto, bool selectAccessory) {
  // An entry starts afresh: a text window that a refused change left open (the screen entered anew under it) would
  // answer a mode that no longer holds, closing as if accepted without sending.
  for (const std::optional<TextWindow>* window : {&windowNameChange_, &windowCommentChange_}) {
    (*window)->view.owCtrl->ForceClose();
  }
  isHelperSettingStartFromCharaEdit_ = helperStart;
  // Zero differs from a real favourite's id, so the next RefreshProfile sets the character up
  // again in the view that Create makes below.
  currentFavoriteCharaId_ = 0;
  requestFavoriteCharaId_ = User().favoriteCharaId;
  guiData_->renderTextureChara->Create();
  favorite_->Rebuild();
  // The stored type counts from 1 and the picture index from 0: type 2 becomes index 1.
  // RequestUpdateAvater adds the 1 back.
  avaterType_ = ToInt(User().avatarType) - 1;
  getStart_ = true;
  const ProfileView& gui = *guiData_;
  onClickMoveSequence_.reset();
  favorite_->SetShown(false);
  // Coming from the party editor, the card's parts are hidden and the loan panel shown at once.
  // The early return skips RefreshProfile, so neither the card's texts nor the favourite are
  // loaded on this path.
  if (helperStart) {
    gui.helperAnimation->ExPlayAnimation(ExCguiStatus::START);
    requestMode_ = Mode::HELPER_CHANGE;
    gui.profileAnimation->ExPauseAnimation(ExCguiStatus::START);
    gui.guiProfile->SetActive(false);
    gui.guiHelper->SetActive(false);
    gui.Btn_LoginBonus->GetNode().SetActive(false);
    gui.Btn_Favorite->GetNode().SetActive(false);
    loan_->SetShown(true);
    loan_->SetupDeckTop(selectPhoto, selectAccessory);
    return;
  }
  requestMode_ = Mode::TOP;
  loan_->SetShown(false);
  gui.guiProfile->SetActive(true);
  gui.Btn_LoginBonus->GetNode().SetActive(true);
  gui.Btn_Favorite->GetNode().SetActive(true);
  gui.guiHelper->SetActive(true);
  // The card is filled before its opening animation starts, so that it does not open on old
  // contents.
  DispLoginBonus();
  RefreshProfile();
  gui.profileAnimation->ExPlayAnimation(ExCguiStatus::START);
}

void SelProfileCtrl::Update() {
  // This runs on every update, also when no mode change is waiting.
  loan_->UpdatePhotoRemovePanel();
  if (requestMode_ == currentMode_) return;
  // The text windows open over the card, so the panels are left as they are and only the mode
  // changes.
  if (requestMode_ == Mode::NAME_CHANGE || requestMode_ == Mode::COMMENT_CHANGE) {
    OpenTextWindow(requestMode_);
    SetCurrentMode(requestMode_);
    return;
  }
  // Each block runs when its mode is either entered or left. Going from TOP to FAVORITE_CHANGE,
  // this one hides the card's parts and the next one shows the list.
  if (requestMode_ == Mode::TOP || currentMode_ == Mode::TOP) {
    const bool top = requestMode_ == Mode::TOP;
    const ProfileView& gui = *guiData_;
    gui.Btn_Favorite->GetNode().SetActive(top);
    gui.Btn_LoginBonus->GetNode().SetActive(top);
    gui.guiHelper->SetActive(top);
    gui.guiProfile->SetActive(top);
    gui.favoriteBase->SetActive(top);
    StartRoutine(motion_, CharaMotionChange());
  }
  if (requestMode_ == Mode::FAVORITE_CHANGE || currentMode_ == Mode::FAVORITE_CHANGE) {
    // The mark goes back to the favourite in force, which drops a choice whose request failed.
    requestFavoriteCharaId_ = currentFavoriteCharaId_;
    favorite_->SetShown(requestMode_ == Mode::FAVORITE_CHANGE);
    favorite_->Redraw(requestFavoriteCharaId_);
  }
  if (requestMode_ == Mode::HELPER_CHANGE || currentMode_ == Mode::HELPER_CHANGE) {
    const bool helper = requestMode_ == Mode::HELPER_CHANGE;
    loan_->SetShown(helper);
    // The editor is set up only on entering; on leaving it is just hidden.
    if (helper) loan_->SetupDeckTop(false, false);
  }
  // The mode is recorded last because the blocks above still need currentMode_ to know what is
  // being left.
  SetCurrentMode(requestMode_);
}

void SelProfileCtrl::RefreshProfile() {
  const ProfileView& gui = *guiData_;
  const DataManagerUserInfo& user = User();
  gui.Txt_UserName->SetText(user.userName);
  // The input field is refilled along with the card, so text from a cancelled edit is gone when
  // the window next opens. The comment's field below works the same way.
  windowNameChange_->view.InputField->SetTextSilently(user.userName);
  gui.Txt_Comment->SetText(user.userComment);
  windowCommentChange_->view.InputField->SetTextSilently(user.userComment);
  // This shows the local choice and not the stored one, as a switched picture is not sent until
  // the player leaves.
  gui.Relpace_Photo->Replace(avaterType_);
  gui.Txt_Id->SetText(std::to_string(user.friendId));
  gui.TotalPelkaStatusText->SetText(AmountText(DataManager::DmChara().UserAllCharaPelkaStatus()));

  const Shared<CharaPackData> favorite = DataManager::DmChara().GetUserCharaData(user.favoriteCharaId);
  RenderTextureChara* view = FavoriteView();
  // The model is set up only when the favourite's id has changed, so a new name or loan list does
  // not reload it. Without a view the id is not noted either, and a later refresh tries again.
  if (view && user.favoriteCharaId != currentFavoriteCharaId_) {
    if (favorite) view->Setup(*favorite, 0, RenderTextureChara::ActKey::GACHA_LP, true);
    currentFavoriteCharaId_ = user.favoriteCharaId;
  }
  StartRoutine(motion_, CharaMotionChange());

  const auto detail = MakeShared<DetailParamSetting>(DetailParamSetting::Preset::MINE_EASY);
  // The slot number doubles as the attribute's value in the cast below, so the order of the views
  // has to follow that enum.
  for (int slot = 0; slot < kHelperSlots && slot < Count(gui.iconChara); ++slot) {
    // A stored list shorter than the row reads as empty slots.
    const int charaId = HasIndex(user.loanPackList, slot) ? user.loanPackList.at(slot).charaId : 0;
    const Shared<CharaPackData> chara = charaId > 0 ? DataManager::DmChara().GetUserCharaData(charaId) : nullptr;
    const ProfileHelperSlotView& view = gui.iconChara.at(slot);
    view.icon->Setup(chara, SortFilterDefine::SortType::LEVEL, false, detail);
    ShowSlotAttribute(view, static_cast<CharaDef::AttributeType>(slot), !chara);
  }
}

void SelProfileCtrl::DispLoginBonus() const {
  // Missing option data reads as the favourite, not as random.
  const bool random = User().optionData && User().optionData->LoginBonusFriends;
  guiData_->favorite->SetActive(!random);
  guiData_->random->SetActive(random);
}

void SelProfileCtrl::OnClickButton(CguiButtonCtrl& button) {
  const ProfileView& gui = *guiData_;
  const bool top = currentMode_ == Mode::TOP;
  if (&button == gui.Btn_Favorite.Get()) {
    if (top && !IsProcessing()) {
      StartRoutine(currentEnumerator_,
                   SwitchPanel(gui.profileAnimation, favorite_->favoriteAnimation, Mode::FAVORITE_CHANGE));
    }
  } else if (&button == gui.Btn_LoginBonus.Get()) {
    if (top && !IsProcessing()) StartRoutine(currentEnumerator_, ChangeLoginBonus());
  } else if (&button == gui.Btn_Name.Get()) {
    // Only the request is written here; the next Update opens the window.
    if (top) requestMode_ = Mode::NAME_CHANGE;
  } else if (&button == gui.Btn_Comment.Get()) {
    if (top) requestMode_ = Mode::COMMENT_CHANGE;
  } else if (&button == gui.Btn_Id.Get()) {
    // This routine is not kept in currentEnumerator_, and it starts whatever the mode or the work
    // in progress.
    StartRoutine(CopyFriendId());
  } else if (&button == gui.Btn_Gender.Get()) {
    // The picture flips between 0 and 1 locally, without a request; however often it is touched,
    // only the last choice is sent on leaving.
    avaterType_ = avaterType_ == 0 ? 1 : 0;
    gui.Relpace_Photo->Replace(avaterType_);
  } else if (&button == gui.Btn_Helper.Get()) {
    if (!IsProcessing()) StartRoutine(currentEnumerator_, OpenLoanEditing());
  }
}

// False tells the scene that nothing here needs closing, and it goes back to the menu. True means
// that the touch was used up, which includes touches ignored during work or under a text window.
bool SelProfileCtrl::OnClickReturnButton() {
  switch (currentMode_) {
    case Mode::TOP:
      return false;
    case Mode::HELPER_CHANGE:
      // No destination is passed, since the player is going back and not following a shortcut.
      if (!IsProcessing()) StartRoutine(currentEnumerator_, loan_->RequestUpdateLoanPack(std::nullopt));
      return true;
    case Mode::FAVORITE_CHANGE:
      if (!IsProcessing()) {
        StartRoutine(currentEnumerator_,
                     SwitchPanel(favorite_->favoriteAnimation, guiData_->profileAnimation, Mode::TOP));
      }
      return true;
    default:
      return true;
  }
}

bool SelProfileCtrl::OnClickMoveSequenceButton(SceneName sceneName, const Shared<SceneArgs>& args) {
  // Only the loan editing holds a shortcut back, until its list is settled.
  if (currentMode_ != Mode::HELPER_CHANGE || IsProcessing()) return false;
  // The destination is kept while the loan list is being settled; the editor can have it dropped
  // through the forgetMoveSequence callback from Init.
  onClickMoveSequence_ = SceneRequest{sceneName, args};
  StartRoutine(currentEnumerator_, loan_->RequestUpdateLoanPack(onClickMoveSequence_));
  return true;
}

Routine SelProfileCtrl::OpenLoanEditing() {
  const ProfileView& gui = *guiData_;
  co_await gui.profileAnimation->PlayToEnd(ExCguiStatus::END);
  gui.helperAnimation->ExPlayAnimation(ExCguiStatus::START);
  // The mode is requested only after the card's closing animation, because Update hides the card's
  // parts as soon as it sees the change.
  requestMode_ = Mode::HELPER_CHANGE;
}

Routine SelProfileCtrl::LeaveLoanEditing() {
  // A visit that began in the party editor returns there, so the card is neither shown nor
  // refreshed.
  if (isHelperSettingStartFromCharaEdit_) {
    CanvasManager::HdlCmnMenu().MoveSceneByMenu(SceneName::SceneCharaEdit);
    co_return;
  }
  const ProfileView& gui = *guiData_;
  co_await gui.helperAnimation->PlayToEnd(ExCguiStatus::END);
  requestMode_ = Mode::TOP;
  gui.profileAnimation->ExPlayAnimation(ExCguiStatus::START);
  // The helper row is read again here, as the loans may have changed in the editor.
  RefreshProfile();
}

void SelProfileCtrl::RequestUpdateAvater() const {
  User().RequestActionUpdateUserAvatar(static_cast<DataManagerUserInfo::AvatarType>(avaterType_ + 1));
  // The 3D view is given up here and made again by the next Setup, so this call belongs at the end
  // of a visit.
  guiData_->renderTextureChara->Destroy();
}

// The result can be null, and a pointer taken before a wait may be out of date after it, so
// callers check it and fetch it again.
RenderTextureChara* SelProfileCtrl::FavoriteView() const {
  return guiData_->renderTextureChara->renderTextureChara.Get();
}

// The animators are taken by value because the routine runs on after the caller's arguments are
// gone. The next mode is requested once the old panel has closed.
Routine SelProfileCtrl::SwitchPanel(Ref<ExAnimator> from, Ref<ExAnimator> to, Mode next) {
  co_await from->PlayToEnd(ExCguiStatus::END);
  to->ExPlayAnimation(ExCguiStatus::START);
  requestMode_ = next;
}

Routine SelProfileCtrl::CharaMotionChange() {
  RenderTextureChara* view = FavoriteView();
  if (!view) co_return;
  co_await view->SetupFinished();
  // The view may have been destroyed or replaced during the wait, so it is fetched and checked
  // again before use.
  view = FavoriteView();
  if (!view || !view->FinishedSetup) co_return;
  view->SetAnimation(RenderTextureChara::ActKey::GACHA_LP, true);
  view->fieldOfView = kFavoriteFieldOfView;
  view->OnValidate();
  getStart_ = true;
}

void SelProfileCtrl::OnChooseFavorite(const Shared<CharaPackData>& chara) {
  if (currentMode_ != Mode::FAVORITE_CHANGE || IsProcessing() || !chara || chara->IsInvalid()) return;
  // Touching the current favourite does nothing, not even ask.
  if (chara->id == currentFavoriteCharaId_) return;
  StartRoutine(currentEnumerator_, RequestUpdateFavoriteChara(chara->id));
}

Routine SelProfileCtrl::RequestUpdateFavoriteChara(int charaId) {
  const Shared<CharaPackData> chara = DataManager::DmChara().GetUserCharaData(charaId);
  if (!chara || !chara->staticData) co_return;
  const std::string message =
      FavoriteRules::ConfirmMessage(chara->staticData->baseData.NickName, chara->staticData->GetName());
  if (co_await Ask("確認", message, Window::PresetType::NO_YES) != kDecide) co_return;
  User().RequestActionUpdateFavoriteChara(charaId);
  requestFavoriteCharaId_ = charaId;
  // The gate has told why; the list stays as it was.
  if (!co_await RequestsAnswered()) co_return;
  isSetup_ = false;
  // With the answer in, the refresh loads the new character and updates currentFavoriteCharaId_
  // while the list is still closing, so the card opens on the new favourite.
  RefreshProfile();
  co_await favorite_->favoriteAnimation->PlayToEnd(ExCguiStatus::END);
  requestMode_ = Mode::TOP;
  guiData_->profileAnimation->ExPlayAnimation(ExCguiStatus::START);
  isSetup_ = true;
  RenderTextureChara* view = FavoriteView();
  if (!view) co_return;
  co_await view->SetupFinished();
  // The stored favourite after the answer greets as the assistant.
  const Shared<CharaPackData> shown = DataManager::DmChara().GetUserCharaData(currentFavoriteCharaId_);
  if (shown && shown->staticData) SoundManager::PlayVoice(shown->staticData->cueSheetName(), VOICE_TYPE::AST01);
}

void SelProfileCtrl::OpenTextWindow(Mode mode) {
  const bool name = mode == Mode::NAME_CHANGE;
  const TextWindow& window = name ? *windowNameChange_ : *windowCommentChange_;
  window.view.Txt_ErrorMassage->GetNode().SetActive(false);
  window.view.owCtrl->Setup(name ? "變更名稱" : "變更留言", name ? "請輸入名稱" : "請輸入留言",
                            Window::PresetType::CANCEL_OK, true, {this, &SelProfileCtrl::OnClickOwButton});
  window.view.owCtrl->Open();
}

// True lets the window close and false keeps it open. The copy notice shares this handler, and
// outside the two text modes the first test simply lets it close.
bool SelProfileCtrl::OnClickOwButton(int index) {
  if (currentMode_ != Mode::NAME_CHANGE && currentMode_ != Mode::COMMENT_CHANGE) return true;
  const bool name = currentMode_ == Mode::NAME_CHANGE;
  const TextWindow& window = name ? *windowNameChange_ : *windowCommentChange_;
  if (index != kDecide) {
    // Cancelling puts the stored text back into the input field and returns to the mode before the
    // window.
    RefreshProfile();
    requestMode_ = preMode_;
    return true;
  }
  // A second OK while the first is still being answered neither sends again nor closes the window.
  if (IsProcessing()) return false;
  const std::string typed = window.view.InputField->Text();
  // Only the name must not be empty; an empty comment is sent like any other.
  if (name && typed.empty()) {
    window.view.InputField->SetTextSilently("");
    window.view.Txt_ErrorMassage->SetText("請輸入名稱");
    window.view.Txt_ErrorMassage->GetNode().SetActive(true);
    return false;
  }
  StartRoutine(currentEnumerator_, name ? RequestUpdateName(typed) : RequestUpdateComment(typed));
  // The window stays open while the server decides; AwaitVerdict closes it on success.
  return false;
}

Routine SelProfileCtrl::RequestUpdateName(std::string name) {
  // This function is not a coroutine itself: the request goes out during the call, and the routine
  // it returns only waits for the verdict.
  User().RequestActionUpdateUserName(name);
  return AwaitVerdict(Mode::NAME_CHANGE, &DataManagerUserInfo::GetUpdateNameResult, "無法使用此名稱");
}

Routine SelProfileCtrl::RequestUpdateComment(std::string comment) {
  User().RequestActionUpdateUserComment(comment);
  // The comment window's own authored text.
  return AwaitVerdict(Mode::COMMENT_CHANGE, &DataManagerUserInfo::GetUpdateCommentResult, std::nullopt);
}

// Two failures are told apart. An unanswered request ends at the first check, while an answered
// one can still carry a refusal, which shows in the window's error line. In both cases the mode
// stays as it is, so OK and cancel keep working.
Routine SelProfileCtrl::AwaitVerdict(Mode mode, Shared<Verdict> (DataManagerUserInfo::*verdict)() const,
                                     std::optional<std::string> refusal) {
  // The gate has shown why; the window stays as it was for another try.
  if (!co_await RequestsAnswered()) co_return;
  const TextWindow& window = mode == Mode::NAME_CHANGE ? *windowNameChange_ : *windowCommentChange_;
  // The getter is passed in as a member pointer, so that the name and the comment share these
  // steps. It is read only after the answer, when the result belongs to this request.
  const Shared<Verdict> result = (User().*verdict)();
  if (result && result->isSuccess) {
    window.view.owCtrl->ForceClose();
    RefreshProfile();
    requestMode_ = preMode_;
    co_return;
  }
  // The name brings its own text because the empty-name message may have been written to the same
  // line earlier. Without a text the line keeps what it has.
  if (refusal) window.view.Txt_ErrorMassage->SetText(*refusal);
  window.view.Txt_ErrorMassage->GetNode().SetActive(true);
}

Routine SelProfileCtrl::ChangeLoginBonus() {
  // The change is made on a clone, so the stored options are not altered before the server has
  // answered.
  UserOptionData changed = User().optionData->Clone();
  changed.LoginBonusFriends = !changed.LoginBonusFriends;
  User().RequestActionUpdateUserOption(changed);
  co_await RequestsAnswered();
  // The picture is drawn from the stored options whether or not the request succeeded, so after a
  // failure it shows the setting still in force.
  DispLoginBonus();
}

Routine SelProfileCtrl::CopyFriendId() {
  platform::Service<platform::Desktop>().SetClipboard(std::to_string(User().friendId));
  Window& window = CanvasManager::HdlOpenWindowBasic();
  window.Setup("已複製完成", "請直接貼上使用", Window::PresetType::CLOSE, true,
               {this, &SelProfileCtrl::OnClickOwButton});
  window.Open();
  // Nothing is awaited here; the co_return is what makes this function a routine that StartRoutine
  // can take.
  co_return;
}
