#include "account/tutorial/sel_tutorial_first_ctrl.h"

#include "account/tutorial/tutorial_name_check.h"
#include "assets/asset_manager.h"
#include "core/prj_util.h"
#include "core/sound/sound_manager.h"
#include "data/data_manager.h"
#include "engine/base/waits.h"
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
constexpr int kGoingBack = -3;
// The confirmation sheet's picture of each look.
constexpr int kSpriteOfPhoto1 = 2;
constexpr int kSpriteOfPhoto2 = 1;

}  // namespace

void SelTutorialFirstCtrl::StartLoading() { AssetManager::LoadAssetData(introAsset, Owner::NameEntry); }

bool SelTutorialFirstCtrl::Init() {
  if (intro_) return true;
  if (!AssetManager::IsLoadFinishAssetData(introAsset)) return false;
  intro_ = AssetManager::InstantiateAssetData(introAsset, GetNode());
  intro_->Add<CguiTouchTrigger>().AddListener({this, [this] {
                                                 if (currentMode == Mode::INTRO && intro_->At("Txt_Touch").IsActive())
                                                   touch = true;
                                               }});
  intro_->At("Txt_Touch").SetActive(false);
  AssetManager::UnloadAssetData(introAsset, Owner::NameEntry);
  selectPhoto = 0;
  touch = check = false;
  return true;
}

void SelTutorialFirstCtrl::StartFlow() {
  if (!flow_) flow_ = StartRoutine(Flow());
}

void SelTutorialFirstCtrl::Term() {
  for (Ref<Node>* part : {&intro_, &name_, &selChara_, &conclu_}) {
    if (*part) (*part)->Destroy();
    *part = nullptr;
  }
}

// The parts after the introduction come while it is read.
Routine SelTutorialFirstCtrl::LoadParts() {
  for (const std::string& asset : {nameAsset, selchrAsset, concluAsset})
    co_await AssetManager::Load(asset, Owner::NameEntry);

  name_ = AssetManager::InstantiateAssetData(nameAsset, GetNode());
  const std::string sheet = "Page_All/Paper01/PaperAll/";
  input_ = name_->At<ui::InputField>(sheet + "InputField");
  caution_ = name_->At<ui::Label>(sheet + "Txt_Caution");
  btnOk_ = name_->At<CguiButtonCtrl>(sheet + "Btn_OK");
  btnYes_ = name_->At<CguiButtonCtrl>("Page_All/Paper02/PaperAll/Btn_Yes");
  btnNo_ = name_->At<CguiButtonCtrl>("Page_All/Paper02/PaperAll/Btn_No");
  btnOk_->AddOnClickListener(Callback<>{this, &SelTutorialFirstCtrl::OnClickNameSelectButton}, Sound::DISIDE);
  btnYes_->AddOnClickListener(Callback<>{this, &SelTutorialFirstCtrl::OnClickDecideSelectButton}, Sound::DISIDE);
  btnNo_->AddOnClickListener(Callback<>{this, &SelTutorialFirstCtrl::OnClickDecideCancelButton}, Sound::CANCEL);
  btnNo_->androidBackKeyTarget = true;
  input_->onEndEdit.Add(this, [this](const std::string& text) {
    input_->SetTextSilently(PrjUtil::ModifiedName(text));
    ShowHint(kHint);
  });
  for (CguiButtonCtrl* button : {btnOk_.Get(), btnYes_.Get(), btnNo_.Get()}) button->SetActEnable(false);
  name_->SetActive(false);

  selChara_ = AssetManager::InstantiateAssetData(selchrAsset, GetNode());
  btnBack_ = selChara_->At<CguiButtonCtrl>("Btn_All/Btn_Back");
  btnLookOk_ = selChara_->At<CguiButtonCtrl>("Btn_All/Btn_Ok");
  btnBack_->androidBackKeyTarget = true;
  btnBack_->AddOnClickListener(Callback<>{this,
                                          [this] {
                                            if (selectPhoto >= 0) selectPhoto = kGoingBack;
                                          }},
                               Sound::CANCEL);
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
  selChara_->At<CguiButtonCtrl>("Btn_All/Btn_Left").AddOnClickListener(choose(photo2));
  selChara_->At<CguiButtonCtrl>("Btn_All/Btn_Right").AddOnClickListener(choose(photo1));
  for (const auto& [touchArea, photo] : {std::pair("Touch1", photo1), std::pair("Touch2", photo2)}) {
    selChara_->At(touchArea).Add<CguiTouchTrigger>().AddListener({this, [this, photo] {
                                                                    if (selectPhoto < 0 || selectPhoto == photo) return;
                                                                    selectPhoto = photo;
                                                                    SoundManager::Play("prd_se_click");
                                                                  }});
  }
  selChara_->SetActive(false);

  conclu_ = AssetManager::InstantiateAssetData(concluAsset, GetNode());
  conclu_->Add<CguiTouchTrigger>().AddListener({this, [this] {
                                                  if (currentMode == Mode::LETTER &&
                                                      conclu_->At("Txt_Touch").IsActive())
                                                    touch = true;
                                                }});
  conclu_->SetActive(false);

  const std::string& held = DataManager::DmUserInfo().userName;
  input_->SetTextSilently(held.empty() ? defName : held);
  ShowHint(kHint);
  for (const std::string& asset : {nameAsset, selchrAsset, concluAsset})
    AssetManager::UnloadAssetData(asset, Owner::NameEntry);
}

Routine SelTutorialFirstCtrl::Flow() {
  RoutineHandle loading = StartRoutine(LoadParts());

  currentMode = Mode::INTRO;
  intro_->SetActive(true);
  Node& touchLabel = intro_->At("Txt_Touch");
  CguiAECtrl& introAe = intro_->At<CguiAECtrl>("AEImage");
  // Each step of the introduction waits for a touch, which counts only while the label asks for it.
  for (const CguiAECtrl::AmimeType step : {START, LOOP, END}) {
    co_await introAe.Play(step);
    touchLabel.SetActive(true);
    touch = false;
    co_await Until([this] { return touch; });
    touch = false;
    SoundManager::Play("prd_se_click");
    touchLabel.SetActive(false);
  }

  currentMode = Mode::INTRO_FADE;
  SoundManager::Play("prd_se_scenario_scene_change");
  co_await Until([loading] { return !loading; });
  intro_->SetActive(false);
  name_->SetActive(true);
  name_->At("Txt_Touch").SetActive(false);
  name_->At("Page_All/Paper02").SetActive(false);
  SoundManager::Play("prd_se_tutorial_document_slide_a");

  currentMode = Mode::NAME;
  while (currentMode != Mode::CONCLU) {
    const Mode mode = currentMode;
    check = false;
    if (mode == Mode::NAME) {
      name_->At("Page_All/Paper01").SetActive(true);
      name_->At("Page_All/Paper02").SetActive(false);
      SetNameEditable(true);
    } else if (mode == Mode::PHOTO) {
      btnOk_->SetActEnable(false);
      co_await ChooseLook();
      continue;
    } else if (mode == Mode::CHECK) {
      name_->At("Page_All/Paper01").SetActive(false);
      name_->At("Page_All/Paper02").SetActive(true);
      name_->At<CguiReplaceSpriteCtrl>("Page_All/Paper02/Chara_Photo")
          .Replace(selectPhoto == photo1 ? kSpriteOfPhoto1 : kSpriteOfPhoto2);
      btnYes_->SetActEnable(true);
      btnNo_->SetActEnable(true);
      SoundManager::Play("prd_se_tutorial_document_slide_b");
    }
    co_await Until([this, mode] { return currentMode != mode; });
  }

  btnYes_->SetActEnable(false);
  btnNo_->SetActEnable(false);
  name_->SetActive(false);
  conclu_->SetActive(true);
  Node& letterTouch = conclu_->At("Txt_Touch");
  letterTouch.SetActive(false);
  co_await conclu_->At<CguiAECtrl>("01/AEImage").Play(START);

  currentMode = Mode::LETTER;
  CguiAECtrl& letter = conclu_->At<CguiAECtrl>("02/AEImage_Letter");
  SoundManager::Play("prd_se_tutorial_letter_receive");
  co_await letter.Play(START);
  letterTouch.SetActive(true);
  touch = false;
  co_await Until([this] { return touch; });
  SoundManager::Play("prd_se_click");
  letterTouch.SetActive(false);
  SoundManager::Play("prd_se_tutorial_photo_slide");
  co_await letter.Play(END);
  co_await While(&DataManager::IsServerRequesting);
  letterTouch.SetActive(true);
  touch = false;
  co_await Until([this] { return touch; });
  SoundManager::Play("prd_se_click");
  letterTouch.SetActive(false);
  currentMode = Mode::END;
}

Routine SelTutorialFirstCtrl::ChooseLook() {
  selChara_->SetActive(true);
  selectPhoto = 0;
  SoundManager::Play("prd_se_tutorial_appearance_select");
  Node& light = selChara_->At("AEImage_Light");
  Node& human1 = selChara_->At("AEImage_Human01");
  Node& human2 = selChara_->At("AEImage_Human02");
  while (selectPhoto >= 0) {
    btnLookOk_->SetActEnable(selectPhoto > 0);
    btnBack_->SetActEnable(true);
    // The chosen picture stands out; the other steps back.
    human1.SetLocalScale(Vec3(selectPhoto == photo1 ? 1.08F : 1.0F));
    human2.SetLocalScale(Vec3(selectPhoto == photo2 ? 1.08F : 1.0F));
    light.SetActive(selectPhoto > 0);
    co_await NextFrame();
  }
  btnLookOk_->SetActEnable(false);
  btnBack_->SetActEnable(false);
  selChara_->SetActive(false);
  if (selectPhoto == kGoingBack) {
    selectPhoto = 0;
    currentMode = Mode::NAME;
  } else {
    selectPhoto = -selectPhoto;
    currentMode = Mode::CHECK;
  }
}

void SelTutorialFirstCtrl::OnClickNameSelectButton() {
  if (currentMode != Mode::NAME || check) return;
  if (input_->Text().empty()) {
    input_->SetTextSilently("");
    ShowHint(kEmptyName);
    return;
  }
  DataManager& root = *DataManager::Instance();
  const bool blocked = std::exchange(root.DisableServerRequestByTutorial, false);
  const auto before = DataManager::DmUserInfo().GetUpdateNameResult();
  const std::string sent = DataManager::DmUserInfo().RequestActionUpdateUserName(input_->Text());
  input_->SetTextSilently(sent);
  SetNameEditable(false);
  root.DisableServerRequestByTutorial = blocked;
  check = true;
  nameCheck_ = StartRoutine(CheckName(IsNameAccepted(before)));
}

// Only this send's answer counts: an earlier one, such as a step's save, must not let a refused name pass.
Routine SelTutorialFirstCtrl::CheckName(Task<bool> accepted) {
  const bool isAccepted = co_await std::move(accepted);
  check = false;
  if (isAccepted) {
    name_->At<ui::Label>("Page_All/Paper02/PaperAll/Txt_UserName").SetText(input_->Text());
    ShowHint(kHint);
    currentMode = Mode::PHOTO;
  } else {
    SetNameEditable(true);
    ShowHint(kRefusedName);
  }
}

void SelTutorialFirstCtrl::OnClickDecideSelectButton() {
  if (currentMode != Mode::CHECK || check || decided_) return;
  DataManager& root = *DataManager::Instance();
  const bool blocked = std::exchange(root.DisableServerRequestByTutorial, false);
  DataManager::DmUserInfo().RequestActionUpdateUserAvatar(static_cast<DataManagerUserInfo::AvatarType>(selectPhoto));
  root.DisableServerRequestByTutorial = blocked;
  check = decided_ = true;
  SoundManager::Play("prd_se_tutorial_document_submit");
  btnYes_->SetActEnable(false);
  btnNo_->SetActEnable(false);
  OnSendLetter();
}

void SelTutorialFirstCtrl::OnSendLetter() {
  SoundManager::Play("prd_se_tutorial_letter_send");
  SoundManager::Play("prd_se_tutorial_letter_return_and_open");
  currentMode = Mode::CONCLU;
}

void SelTutorialFirstCtrl::OnClickDecideCancelButton() {
  if (currentMode != Mode::CHECK || check) return;
  btnYes_->SetActEnable(false);
  btnNo_->SetActEnable(false);
  currentMode = Mode::PHOTO;
}

void SelTutorialFirstCtrl::ShowHint(const std::string& text) {
  if (caution_) caution_->SetText(text);
}

void SelTutorialFirstCtrl::SetNameEditable(bool editable) {
  input_->GetNode().SetActive(true);
  input_->SetEnabled(editable);
  btnOk_->SetActEnable(editable);
}
