/*
 * Leads a new player through an introduction, a name sheet, a choice of look, a confirmation and a
 * letter. Flow() awaits these in order, while the listeners set flags or change currentMode and
 * the routines wait for that. selectPhoto carries the look: 0 is no choice, a positive value a
 * chosen look, a negative one the signal to close the choice. StartLoading() comes first, then
 * Init() until it returns true, then StartFlow(); Term() takes down what was built.
 */
#include "account/tutorial/sel_tutorial_first_ctrl.h"

#include "account/tutorial/tutorial_name_check.h"
#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "ui/ae/cgui_ae_ctrl.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

using enum CguiAECtrl::AmimeType;
using Owner = AssetManager::OWNER;
using Sound = CguiButtonCtrl::SoundType;

constexpr const char* kHint = "請輸入10個字元內的全形文字";
constexpr const char* kEmptyName = "請輸入名字";
constexpr const char* kRefusedName = "這個名字無法使用";
// Shares selectPhoto with the negated looks, so it must differ from both -photo1 and -photo2.
constexpr int kGoingBack = -3;
// The confirmation sheet's picture of each look.
constexpr int kSpriteOfPhoto1 = 2;
constexpr int kSpriteOfPhoto2 = 1;
// The clips of a look's picture.
constexpr const char* kClipIn = "IN";
constexpr const char* kClipLoop = "LOOP";
// Plays once when a look is chosen; SEL_LOOP then carries on for as long as it stays chosen.
constexpr const char* kClipSel = "SEL";
constexpr const char* kClipSelLoop = "SEL_LOOP";
// Plays only for the look that the player confirms.
constexpr const char* kClipSelEnd = "SEL_END";

// From its start, once or over and over.
void PlayClip(Node& picture, const std::string& clip, bool loop) {
  picture.Require<CguiReplaceAECtrl>().Replace(clip);
  CguiAECtrl& animation = picture.Require<CguiAECtrl>();
  animation.PlayAnimation(CguiAECtrl::AmimeType::MAX);
  animation.GetImage().playLoop = loop;
}

}  // namespace

// Loads the introduction alone, so that it can be shown without waiting for the other parts, which
// LoadParts() fetches later.
void SelTutorialFirstCtrl::StartLoading() { AssetManager::LoadAssetData(introAsset, Owner::NameEntry); }

bool SelTutorialFirstCtrl::Init() {
  // Meant to be called until it returns true; once the introduction exists, further calls change
  // nothing.
  if (intro_) return true;
  if (!AssetManager::IsLoadFinishAssetData(introAsset)) return false;
  intro_ = AssetManager::InstantiateAssetData(introAsset, GetNode());
  introView_.emplace(*intro_);
  intro_->Add<CguiTouchTrigger>().AddListener({this, [this] {
                                                 if (currentMode == Mode::INTRO && introView_->Txt_Touch->IsActive())
                                                   touch = true;
                                               }});
  introView_->Txt_Touch->SetActive(false);
  // Created here and not with the later parts, because it is what hides the wait for them.
  fade_ = Resources::Instantiate(fadeResource, GetNode()).Require<CguiAECtrl>();
  fade_->PauseAnimation(START);
  AssetManager::UnloadAssetData(introAsset, Owner::NameEntry);
  selectPhoto = 0;
  touch = check = false;
  return true;
}

void SelTutorialFirstCtrl::StartFlow() {
  // A second call while the flow is running changes nothing.
  if (!flow_) flow_ = StartRoutine(Flow());
}

void SelTutorialFirstCtrl::Term() {
  // Parts that were not created yet are skipped. Clearing intro_ matters for the next showing, as
  // Init() takes a set intro_ to mean that the screen is built.
  for (Ref<Node>* part : {&intro_, &name_, &selChara_, &conclu_}) {
    if (*part) (*part)->Destroy();
    *part = nullptr;
  }
  // The views hold refs to nodes destroyed above, so they are dropped too.
  introView_.reset();
  sheets_.reset();
  looks_.reset();
  letter_.reset();
  if (fade_) fade_->GetNode().Destroy();
  fade_ = nullptr;
}

// The parts after the introduction come while it is read.
Routine SelTutorialFirstCtrl::LoadParts() {
  // All three assets are awaited before the first part is built.
  for (const std::string& asset : {nameAsset, selchrAsset, concluAsset})
    co_await AssetManager::Load(asset, Owner::NameEntry);

  name_ = AssetManager::InstantiateAssetData(nameAsset, GetNode());
  const name_entry::SheetsView& sheets = sheets_.emplace(*name_);
  input_ = sheets.InputField;
  caution_ = sheets.Txt_Caution;
  btnOk_ = sheets.Btn_OK;
  btnYes_ = sheets.Btn_Yes;
  btnNo_ = sheets.Btn_No;
  btnOk_->AddOnClickListener(Callback<>{this, &SelTutorialFirstCtrl::OnClickNameSelectButton}, Sound::DISIDE);
  btnYes_->AddOnClickListener(Callback<>{this, &SelTutorialFirstCtrl::OnClickDecideSelectButton}, Sound::DISIDE);
  btnNo_->AddOnClickListener(Callback<>{this, &SelTutorialFirstCtrl::OnClickDecideCancelButton}, Sound::CANCEL);
  btnNo_->androidBackKeyTarget = true;
  // When an edit ends, the text is replaced by what ModifiedName() makes of it, and the usual hint
  // takes the place of an earlier error.
  input_->onEndEdit.Add(this, [this](const std::string& text) {
    input_->SetTextSilently(PrjUtil::ModifiedName(text));
    ShowHint(kHint);
  });
  // All three buttons exist from here on, so they stay off until their mode turns them on.
  for (CguiButtonCtrl* button : {btnOk_.Get(), btnYes_.Get(), btnNo_.Get()}) button->SetActEnable(false);
  name_->SetActive(false);
  // A part added later would lie over the fade, which may already be covering the screen, so this
  // follows each of the three parts.
  KeepFadeOnTop();

  selChara_ = AssetManager::InstantiateAssetData(selchrAsset, GetNode());
  const name_entry::LooksView& looks = looks_.emplace(*selChara_);
  btnBack_ = looks.Btn_Back;
  btnLookOk_ = looks.Btn_Ok;
  btnBack_->androidBackKeyTarget = true;
  // A negative selectPhoto is a decision already made, so back, OK and the pictures are ignored
  // until ChooseLook() has dealt with it.
  btnBack_->AddOnClickListener(Callback<>{this,
                                          [this] {
                                            if (selectPhoto >= 0) selectPhoto = kGoingBack;
                                          }},
                               Sound::CANCEL);
  // OK needs a chosen look: a selectPhoto of 2 becomes -2, which ends the loop in ChooseLook(),
  // while 0 stays 0.
  btnLookOk_->AddOnClickListener(Callback<>{this,
                                            [this] {
                                              if (selectPhoto > 0) selectPhoto = -selectPhoto;
                                            }},
                                 Sound::DISIDE);
  const auto choose = [this](int photo) {
    return Callback<>{this, [this, photo] {
                        if (selectPhoto >= 0) selectPhoto = photo;
                      }};
  };
  // The arrows do not step from one picture to the next: left means photo2 and right means photo1,
  // however often they are pressed.
  looks.Btn_Left->AddOnClickListener(choose(photo2));
  looks.Btn_Right->AddOnClickListener(choose(photo1));
  for (const auto& [touchArea, photo] : {std::pair(looks.Touch1, photo1), std::pair(looks.Touch2, photo2)}) {
    touchArea->Add<CguiTouchTrigger>().AddListener({this, [this, photo] {
                                                      if (selectPhoto < 0 || selectPhoto == photo) return;
                                                      selectPhoto = photo;
                                                      SoundManager::Play("prd_se_click");
                                                    }});
  }
  selChara_->SetActive(false);
  KeepFadeOnTop();

  conclu_ = AssetManager::InstantiateAssetData(concluAsset, GetNode());
  letter_.emplace(*conclu_);
  conclu_->Add<CguiTouchTrigger>().AddListener({this, [this] {
                                                  if (currentMode == Mode::LETTER && letter_->Txt_Touch->IsActive())
                                                    touch = true;
                                                }});
  conclu_->SetActive(false);
  KeepFadeOnTop();

  const std::string& held = DataManager::DmUserInfo().userName;
  // A name that the player already has is offered before the default one.
  input_->SetTextSilently(held.empty() ? defName : held);
  ShowHint(kHint);
  for (const std::string& asset : {nameAsset, selchrAsset, concluAsset})
    AssetManager::UnloadAssetData(asset, Owner::NameEntry);
}

Routine SelTutorialFirstCtrl::Flow() {
  // Not awaited here, so that it runs alongside the introduction; OpenNameSheet() waits for it to
  // end.
  RoutineHandle loading = StartRoutine(LoadParts());
  co_await PlayIntro();
  co_await OpenNameSheet(loading);
  co_await FillInSheet();
  co_await ReadLetter();
}

Routine SelTutorialFirstCtrl::PlayIntro() {
  currentMode = Mode::INTRO;
  intro_->SetActive(true);
  Node& touchLabel = *introView_->Txt_Touch;
  CguiAECtrl& introAe = *introView_->AEImage;
  // Each step of the introduction waits for a touch, which counts only while the label asks for it; the last touch
  // ends the animation.
  const int steps = Count(introAe.m_AnimeParam);
  for (anmIdx = 0; anmIdx < steps; ++anmIdx) {
    co_await introAe.Play(introAe.m_AnimeParam[anmIdx].type);
    touchLabel.SetActive(true);
    // A touch left over from before would end the wait below at once.
    touch = false;
    co_await Until([this] { return touch; });
    touch = false;
    SoundManager::Play("prd_se_click");
    touchLabel.SetActive(false);
  }
  introAe.ForceEnd();
}

// The paper covers the screen while the name sheet is laid out beneath it.
Routine SelTutorialFirstCtrl::OpenNameSheet(RoutineHandle loading) {
  currentMode = Mode::INTRO_FADE;
  SoundManager::Play("prd_se_scenario_scene_change");
  co_await fade_->Play(START);
  fade_->PlayAnimation(LOOP);
  // LOOP keeps the screen covered for as long as the loading takes. name_ and sheets_ are set by
  // LoadParts(), so they can't be used before this wait is over.
  co_await Until([loading] { return !loading; });
  intro_->SetActive(false);
  name_->SetActive(true);
  sheets_->Txt_Touch->SetActive(false);
  CguiAECtrl& nameAe = *sheets_->AEImage;
  // The page is held at its first frame until the fade has opened, so that the player sees it
  // slide in.
  nameAe.PauseAnimation(START);
  HoldSheets();
  co_await fade_->Play(END);
  SoundManager::Play("prd_se_tutorial_document_slide_a");
  nameAe.ResumeAnimation();
}

// The name, the look and their confirmation, until the player agrees.
Routine SelTutorialFirstCtrl::FillInSheet() {
  currentMode = Mode::NAME;
  // Each pass sets up one mode and then waits for a listener to change it. The straight path is
  // NAME, PHOTO, CHECK, CONCLU; going back leads from PHOTO to NAME, and refusing the confirmation
  // leads from CHECK to PHOTO.
  while (currentMode != Mode::CONCLU) {
    const Mode mode = currentMode;
    check = false;
    if (mode == Mode::NAME) {
      HoldSheets();
      SetNameEditable(true);
    } else if (mode == Mode::PHOTO) {
      btnOk_->SetActEnable(false);
      // Sets the next mode itself before it returns, so the wait at the end of the loop is passed
      // over.
      co_await ChooseLook();
      continue;
    } else if (mode == Mode::CHECK) {
      // The name sheet steps aside for the confirmation, which brings the chosen look's photograph.
      for (const Ref<CguiAECtrl>& sheet : {sheets_->Paper01, sheets_->Paper02}) sheet->PlayAnimation(START);
      // ChooseLook() has made selectPhoto positive again by now, so it can be compared with photo1
      // directly.
      sheets_->Chara_Photo->Replace(selectPhoto == photo1 ? kSpriteOfPhoto1 : kSpriteOfPhoto2);
      btnYes_->SetActEnable(true);
      btnNo_->SetActEnable(true);
      SoundManager::Play("prd_se_tutorial_document_slide_b");
    }
    co_await Until([this, mode] { return currentMode != mode; });
  }
}

Routine SelTutorialFirstCtrl::ReadLetter() {
  btnYes_->SetActEnable(false);
  btnNo_->SetActEnable(false);
  name_->SetActive(false);
  conclu_->SetActive(true);
  Node& letterTouch = *letter_->Txt_Touch;
  letterTouch.SetActive(false);
  co_await letter_->opening->Play(START);

  // Set after the opening has played, since touches on the letter count only in this mode.
  currentMode = Mode::LETTER;
  CguiAECtrl& letter = *letter_->letter;
  SoundManager::Play("prd_se_tutorial_letter_receive");
  co_await letter.Play(START);
  co_await UntilLetterTouched();
  SoundManager::Play("prd_se_tutorial_photo_slide");
  co_await letter.Play(END);
  // Refused, the gate has told the player, and the game starts again.
  if (!co_await RequestsAnswered()) co_return;
  // END is set only after RequestsAnswered() has returned true and the player has touched the
  // letter a second time.
  co_await UntilLetterTouched();
  currentMode = Mode::END;
}

Routine SelTutorialFirstCtrl::UntilLetterTouched() {
  Node& letterTouch = *letter_->Txt_Touch;
  letterTouch.SetActive(true);
  // Cleared on each call, so that the two waits in ReadLetter() each need a touch of their own.
  touch = false;
  co_await Until([this] { return touch; });
  SoundManager::Play("prd_se_click");
  letterTouch.SetActive(false);
}

Routine SelTutorialFirstCtrl::ChooseLook() {
  selChara_->SetActive(true);
  looks_->AEImage->PlayStartThenLoop();
  // After a refused confirmation selectPhoto still holds the earlier look; 0 makes the player
  // choose afresh.
  selectPhoto = 0;
  SoundManager::Play("prd_se_tutorial_appearance_select");
  Node& light = *looks_->AEImage_Light;
  struct Picture {
    Node& node;
    int photo;
    // The clip started last, remembered so that the loop below starts a clip only when it changes.
    std::string clip;
  };
  Picture pictures[] = {{*looks_->AEImage_Human01, photo1, {}}, {*looks_->AEImage_Human02, photo2, {}}};
  for (Picture& picture : pictures) PlayClip(picture.node, picture.clip = kClipIn, false);
  // Runs once a frame until back or OK makes selectPhoto negative.
  while (selectPhoto >= 0) {
    btnLookOk_->SetActEnable(selectPhoto > 0);
    btnBack_->SetActEnable(true);
    // The chosen picture steps forward and sways; the other waits once it has come in.
    for (Picture& picture : pictures) {
      const bool ended = !picture.node.Require<CguiAECtrl>().IsPlaying();
      const char* next = nullptr;
      if (picture.photo == selectPhoto) {
        // Choosing a picture cuts into whatever it is playing, even IN; SEL_LOOP waits until SEL
        // has ended.
        if (picture.clip != kClipSel && picture.clip != kClipSelLoop) next = kClipSel;
        if (picture.clip == kClipSel && ended) next = kClipSelLoop;
      } else if (picture.clip != kClipLoop && (picture.clip != kClipIn || ended)) {
        // A picture still coming in finishes IN first, while one that is no longer chosen leaves
        // SEL or SEL_LOOP at once.
        next = kClipLoop;
      }
      // SEL must not loop, because its end is what leads on to SEL_LOOP. The last argument
      // compares pointers, which works because next is taken from the same constants.
      if (next) PlayClip(picture.node, picture.clip = next, next != kClipSel);
    }
    light.SetActive(selectPhoto > 0);
    if (selectPhoto > 0) {
      const Vec3 chosen = (selectPhoto == photo1 ? pictures[0] : pictures[1]).node.LocalPosition();
      // Only x follows the chosen picture; the light keeps its own height and depth.
      light.SetLocalPosition({chosen.x, light.LocalPosition().y, light.LocalPosition().z});
    }
    co_await NextFrame();
  }
  btnLookOk_->SetActEnable(false);
  btnBack_->SetActEnable(false);
  for (Picture& picture : pictures) {
    // With a selectPhoto of -2 the picture whose photo is 2 plays its closing clip. kGoingBack
    // matches neither picture, so going back skips straight to the sheets.
    if (picture.photo != -selectPhoto) continue;
    PlayClip(picture.node, picture.clip = kClipSelEnd, false);
    co_await picture.node.Require<CguiAECtrl>().GetImage().Finished();
  }
  // The sheets are put back while the choice of looks is still up, before its closing animation
  // plays.
  HoldSheets();
  co_await looks_->AEImage->Play(END);
  selChara_->SetActive(false);
  if (selectPhoto == kGoingBack) {
    selectPhoto = 0;
    currentMode = Mode::NAME;
  } else {
    // Turns -2 back into 2, the value that the confirmation and the avatar request read.
    selectPhoto = -selectPhoto;
    currentMode = Mode::CHECK;
  }
}

void SelTutorialFirstCtrl::OnClickNameSelectButton() {
  // check is set while a name is being checked, so a second press sends nothing.
  if (currentMode != Mode::NAME || check) return;
  if (input_->Text().empty()) {
    input_->SetTextSilently("");
    ShowHint(kEmptyName);
    return;
  }
  DataManager& root = *DataManager::Instance();
  // The flag is lowered for this one send and then put back to the value it had, whichever that
  // was.
  const bool blocked = std::exchange(root.DisableServerRequestByTutorial, false);
  // Has to be read before the request goes out, so that the result already there can be told from
  // the new one.
  const auto before = DataManager::DmUserInfo().GetUpdateNameResult();
  const std::string sent = DataManager::DmUserInfo().RequestActionUpdateUserName(input_->Text());
  // Shows the name as it was sent, which may differ from what was typed; CheckName() copies it
  // from here to the confirmation.
  input_->SetTextSilently(sent);
  SetNameEditable(false);
  root.DisableServerRequestByTutorial = blocked;
  // Set before the routine starts, since it is CheckName() that clears it.
  check = true;
  nameCheck_ = StartRoutine(CheckName(IsNameAccepted(before)));
}

// Only this send's answer counts: an earlier one, such as a step's save, must not let a refused name pass.
Routine SelTutorialFirstCtrl::CheckName(Task<bool> accepted) {
  const bool isAccepted = co_await std::move(accepted);
  check = false;
  if (isAccepted) {
    sheets_->Txt_UserName->SetText(input_->Text());
    ShowHint(kHint);
    // This change is what lets FillInSheet() go on. A refusal leaves the mode at NAME, so the same
    // sheet goes on waiting with its field open again.
    currentMode = Mode::PHOTO;
  } else {
    SetNameEditable(true);
    ShowHint(kRefusedName);
  }
}

void SelTutorialFirstCtrl::OnClickDecideSelectButton() {
  // The mode stays CHECK until the page's closing animation ends, so check and decided_ are what
  // stop a second send in the meantime.
  if (currentMode != Mode::CHECK || check || decided_) return;
  DataManager& root = *DataManager::Instance();
  const bool blocked = std::exchange(root.DisableServerRequestByTutorial, false);
  // The look's number is cast as it stands, so photo1 and photo2 have to equal the AvatarType
  // values they stand for.
  DataManager::DmUserInfo().RequestActionUpdateUserAvatar(static_cast<DataManagerUserInfo::AvatarType>(selectPhoto));
  root.DisableServerRequestByTutorial = blocked;
  check = decided_ = true;
  SoundManager::Play("prd_se_tutorial_document_submit");
  btnYes_->SetActEnable(false);
  btnNo_->SetActEnable(false);
  // The page is folded and sent; the letter comes back when it has gone.
  sheets_->AEImage->PlayAnimation(END, {this, &SelTutorialFirstCtrl::OnSendLetter});
  sheets_->Paper01->PlayAnimation(END);
}

void SelTutorialFirstCtrl::OnSendLetter() {
  SoundManager::Play("prd_se_tutorial_letter_send");
  SoundManager::Play("prd_se_tutorial_letter_return_and_open");
  // Set only when the closing animation has ended, so the page stays in view until then; it ends
  // the loop in FillInSheet().
  currentMode = Mode::CONCLU;
}

void SelTutorialFirstCtrl::OnClickDecideCancelButton() {
  if (currentMode != Mode::CHECK || check) return;
  btnYes_->SetActEnable(false);
  btnNo_->SetActEnable(false);
  // Goes back to the look and not to the name, which has already been accepted.
  currentMode = Mode::PHOTO;
}

// Both sheets rest at the start of their first steps: the name sheet in place, the confirmation still away.
void SelTutorialFirstCtrl::HoldSheets() {
  for (const Ref<CguiAECtrl>& sheet : {sheets_->Paper01, sheets_->Paper02}) sheet->PauseAnimation(START);
}

void SelTutorialFirstCtrl::KeepFadeOnTop() { fade_->GetNode().SetAsLastSibling(); }

void SelTutorialFirstCtrl::ShowHint(const std::string& text) {
  // The label is unknown until LoadParts() has built the sheet.
  if (caution_) caution_->SetText(text);
}

void SelTutorialFirstCtrl::SetNameEditable(bool editable) {
  // The field stays visible when locked, and OK is switched along with it, so a name can't be sent
  // while it is being checked.
  input_->GetNode().SetActive(true);
  input_->SetEnabled(editable);
  btnOk_->SetActEnable(editable);
}
