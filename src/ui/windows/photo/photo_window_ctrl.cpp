/*
 * Runs the photo detail window from opening to the scene change that leaves it. Open and OpenPrev
 * both go through Init, which builds the widgets once, and then ChangePhoto, which points the
 * window at one photo and redraws it. Lock and picture clicks mark what differs from the stored
 * record and start one status routine, whose answer is written to the opener's icon. Touches are
 * only noted by their handler and acted on in Update. The growth button saves the shown photo, so
 * that OpenPrev can bring it back once the player returns.
 */
#include "ui/windows/photo/photo_window_ctrl.h"

#include <fmt/format.h>

#include "core/prj_util.h"
#include "core/scene/scene_facts.h"
#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "data/chara/chara_static_ability.h"
#include "data/chara/stat_formulas.h"
#include "data/data_manager.h"
#include "data/photo/data_manager_photo.h"
#include "data/scene_args/scene_battle_selector_args.h"
#include "data/scene_args/scene_chara_edit_args.h"
#include "data/scene_args/scene_profile_args.h"
#include "data/scene_args/scene_pvp_args.h"
#include "data/scene_args/scene_training_args.h"
#include "engine/base/collections.h"
#include "engine/base/waits.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/settings.h"
#include "engine/templates/resources.h"
#include "engine/templates/template.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/scroll_view.h"
#include "ui/icons/icon_photo_ctrl.h"
#include "ui/icons/info_photo_item_effect_ctrl.h"
#include "ui/scroll/scroll_param_define.h"
#include "ui/shell/canvas_manager.h"
#include "ui/text/amount_text.h"
#include "ui/widgets/cgui_button_ctrl.h"
#include "ui/widgets/cgui_image_ctrl.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"
#include "ui/widgets/cgui_scroll_text.h"
#include "ui/widgets/cgui_tab_ctrl.h"
#include "ui/widgets/cgui_text_ctrl.h"
#include "ui/widgets/cgui_touch_trigger.h"
#include "ui/windows/cgui_open_window_ctrl.h"
#include "ui/windows/chara/chara_window_rules.h"
#include "ui/windows/photo/photo_window_rules.h"
#include "ui/windows/system_blur.h"

REGISTER_COMPONENT(PhotoWindowCtrl);

namespace {

// The tab indices follow the order in the tab group; Init starts on this one, with the matching
// panel shown.
constexpr int kParamTab = 0;
constexpr int kPhotoTab = 1;
constexpr std::string_view kLockCue = "prd_se_photo_lock_unlock";

// One mark of the photo's rank-ups, lit for each that it has had.
struct RebirthMarkView : View<RebirthMarkView> {
  static constexpr ViewPlace kPlaces[] = {{"SelCmn/GUI/Prefab/Icon_PhotoRebirth", ""}};
  using View::View;

  Ref<Node> lit = Bind("Icon_PhotoRebirth_Act");
};

// The photo print service page, a setting.
struct PhotoPrintSettings {
  // The section is looked up when the page button is pressed, not when the window is built.
  static constexpr std::string_view kSection = "photo_print";
  std::string url;
  RECORD(url);
};

}  // namespace

PhotoWindowCtrl& CanvasManager::HdlPhotoWindowCtrl() { return Windows().Get(WindowId::Photo, &PhotoWindowCtrl::Init); }

// The view only binds; the window puts the two cards and the rank-up marks in.
void PhotoWindowCtrl::GUI::MakeParts() {
  // The same maker serves the small and the large card. GetOrAdd keeps a controller that the
  // template already carries and adds one only when it is missing.
  const auto card = [](Node& holder) {
    Node& node = CanvasManager::RefResource().Card_Photo->Instantiate(holder);
    return Ref<IconPhotoCtrl>(node.GetOrAdd<IconPhotoCtrl>());
  };
  iconPhotoCtrl = card(*CardPhoto);
  iconPhotoCtrlBig = card(*CardPhotoBig);
  // The marks are made dark or lit alike here; ChangePhoto decides which are lit. Their number is
  // fixed by kRebirthMarks, and ChangePhoto indexes the list by the same constant.
  for (int i = 0; i < kRebirthMarks; ++i) {
    rebirthList.push_back(
        RebirthMarkView(Resources::Instantiate(RebirthMarkView::kPlaces[0].templatePath, *RebirthIcon)).lit);
  }
}

// Both are defined here, where the widget types that the header only declares are complete.
PhotoWindowCtrl::PhotoWindowCtrl() = default;
PhotoWindowCtrl::~PhotoWindowCtrl() = default;

void PhotoWindowCtrl::Init() {
  // Open and OpenPrev call this each time, so a second run must stop here, or it would add the
  // listeners again and make another QR panel.
  if (guiData) return;
  ResetPrevData();
  GUI& gui = guiData.emplace(GetNode());
  gui.MakeParts();
  gui.TabGroup->Setup(kParamTab, {this, &PhotoWindowCtrl::OnSelectDeckTab});
  gui.ParamInfo->SetActive(true);
  gui.PhotoInfo->SetActive(false);
  gui.BtnKey->AddOnClickListener({this, &PhotoWindowCtrl::OnClickToggle});
  gui.BtnImageChange->AddOnClickListener(Callback<>{this, &PhotoWindowCtrl::OnClickImgChangeButton});
  gui.BtnQrCode->AddOnClickListener(Callback<>{this, &PhotoWindowCtrl::OnClickQrCodeButton});
  gui.Btn_Info->AddOnClickListener(Callback<>{this, &PhotoWindowCtrl::OnClickCharacteristic});
  gui.Btn_Yaji_Left->AddOnClickListener(CguiButtonCtrl::OnClick{this, &PhotoWindowCtrl::OnClickLRButton});
  gui.Btn_Yaji_Right->AddOnClickListener(CguiButtonCtrl::OnClick{this, &PhotoWindowCtrl::OnClickLRButton});
  gui.Btn_PhotoGrow->AddOnClickListener(Callback<>{this, &PhotoWindowCtrl::OnClickPhotoGrow});
  if (const Ref<ui::ScrollView> flavor = gui.Txt_FlavorScroll->GetNode().Get<ui::ScrollView>()) {
    flavor->sensitivity = ScrollParamDefine::PhotoFlavor;
  }
  // One handler serves the small picture, the large picture, its backdrop and the QR mask;
  // HandleTouch tells them apart by node.
  const Callback<void(Node&)> touched{this, &PhotoWindowCtrl::OnTouchPhoto};
  PrjUtil::AddTouchEventTrigger(gui.iconPhotoCtrl->Gui().texPhoto->GetNode(), touched);
  PrjUtil::AddTouchEventTrigger(gui.iconPhotoCtrlBig->Gui().texPhoto->GetNode(), touched);
  PrjUtil::AddTouchEventTrigger(*gui.photoBigBase, touched);
  gui.photoBigBase->SetActive(false);

  qrPanel_ = Resources::Instantiate(GUIQR::kPlaces[0].templatePath, GetNode());
  SceneManager::AddPanelByBaseCanvas(SceneManager::CanvasType::OVERLAY, *qrPanel_);
  GUIQR& qr = guiQrData.emplace(*qrPanel_);
  qr.baseObj->SetActive(false);
  qr.Btn_HP->AddOnClickListener(
      Callback<>{this, [] { platform::OpenUrl(platform::SettingsOf<PhotoPrintSettings>().url); }});
  PrjUtil::AddTouchEventTrigger(*qr.Mask, touched);
  // Built hidden: Open and OpenPrev make the node active.
  GetNode().SetActive(false);
}

void PhotoWindowCtrl::OnDestroy() {
  // The QR panel lies on another canvas, and goes with the window.
  if (qrPanel_) qrPanel_->Destroy();
}

void PhotoWindowCtrl::Open(const SetupParam& param) {
  Init();
  // Kept whole because the growth button later reads dispMax from it.
  setupParam = param;
  DispPhotoPacks = param.dispPhotoPacks;
  // Has to be set before ChangePhoto, which reads it to choose the item effect's contents and,
  // through SetupButton, the buttons.
  IsPhotoAlbum = param.isPhotoAlbum;
  callback = param.cb;
  callbackCloseWindow = param.closeWindowCB;
  GetNode().SetActive(true);
  ChangePhoto(param.ppd, param.ipc);
  SetupButton(false);
  // ChangePhoto draws the gauge with dispMax false, so the opener's choice has to be applied after
  // it.
  SetupInfo(param.dispMax);
  guiData->window->Open();
}

void PhotoWindowCtrl::OpenPrev() {
  if (!prevPhotoPackData || !DataManager::DmPhoto().GetUserPhotoData(prevPhotoPackData->dataId())) return;
  Init();
  GetNode().SetActive(true);
  // Copied first, because ChangePhoto called with true clears the saved values, this one included.
  const bool dispMax = prevDispMax;
  // The list, the album flag and the callbacks are not saved with the photo: those of the latest
  // Open still hold here.
  ChangePhoto(prevPhotoPackData, prevIconPhotoCtrl, true);
  SetupInfo(dispMax);
  guiData->window->Open();
}

void PhotoWindowCtrl::ResetPrevData() {
  prevPhotoPackData = nullptr;
  prevIconPhotoCtrl = nullptr;
  prevDispMax = false;
}

void PhotoWindowCtrl::IncCountCharacteristic() {
  ++countCharacteristic;
  // Can be called before a photo has been shown; then only the count changes, and the texts are
  // written when a photo comes.
  if (photoPackData) UpdateCharacteristicTexts(*photoPackData);
}

void PhotoWindowCtrl::ClearCountCharacteristic() {
  countCharacteristic = 0;
  if (photoPackData) UpdateCharacteristicTexts(*photoPackData);
}

// An active node is not enough, since it can stay active after the window has closed; the window's
// own closing state decides.
bool PhotoWindowCtrl::IsOpen() const { return guiData && GetNode().IsActive() && !guiData->window->FinishedClose(); }

bool PhotoWindowCtrl::IsBigShown() const { return guiData && guiData->photoBigBase->IsActive(); }

void PhotoWindowCtrl::DismissWindow() {
  if (!guiData) return;
  // The QR panel is on another canvas and the large picture has its own switch. Open hides
  // neither, so they would still be up at the next opening if they were left on here.
  ShowQr(false);
  guiData->photoBigBase->SetActive(false);
  guiData->window->ForceClose();
}

// Points the window at another photo and resets what belonged to the last one: the running
// request, the pending changes, the characteristic count and a noted touch. OpenPrev passes the
// saved members themselves by reference, so they are copied into the current ones before
// ResetPrevData empties them near the end; after that point ppd must not be read.
void PhotoWindowCtrl::ChangePhoto(const Shared<PhotoPackData>& ppd, const Ref<IconPhotoCtrl>& ipc, bool isOpenPrev) {
  GUI& gui = *guiData;
  photoPackData = ppd;
  // Stopped so that the answer for the former photo is not written to the icon stored below for
  // the new one.
  RequestStatusFunc.Stop();
  reqLock = false;
  reqRevert = false;
  // Comes after photoPackData is set, as it redraws the characteristic from that photo.
  ClearCountCharacteristic();
  const PhotoPackData& photo = *ppd;
  gui.Txt_FlavorScroll->ResetScrollContent();
  for (const Ref<IconPhotoCtrl>& card : {gui.iconPhotoCtrl, gui.iconPhotoCtrlBig}) {
    card->Setup({.ppd = ppd, .sortType = SortFilterDefine::SortType::LEVEL, .isEnableLongPress = false});
  }
  currentIconPhotoCtrl = ipc;

  // Both effect texts start hidden, so that nothing stays from the photo before. The album passes
  // an empty list and no text widget to the effect control.
  gui.Txt_Effect->GetNode().Parent()->SetActive(false);
  gui.infoPhotoItemEffectText->GetNode().SetActive(false);
  if (photo.staticData) {
    gui.infoPhotoItemEffectCtrl->Setup({.photoPackDatas = IsPhotoAlbum ? InfoPhotoItemEffectCtrl::PhotoList{}
                                                                       : InfoPhotoItemEffectCtrl::PhotoList{ppd},
                                        .infoText = IsPhotoAlbum ? nullptr : gui.infoPhotoItemEffectText});
  }
  gui.BtnKey->SetToggleIndex(photo.dynamicData.lockFlag ? 1 : 0);
  UpdateParamText(photo);
  SetupInfo(false);
  // A rank of 2 lights marks 0 and 1 and leaves marks 2 and 3 dark.
  for (int i = 0; i < GUI::kRebirthMarks; ++i) gui.rebirthList.at(i)->SetActive(i < photo.dynamicData.levelRank);
  currentRevertFlag = photo.dynamicData.imgRevertFlag;
  touchTransform = nullptr;
  gui.window->Setup(photo.staticData->GetName(), std::nullopt, CguiOpenWindowCtrl::PresetType::CLOSE, true,
                    {this, &PhotoWindowCtrl::OnCloseWindow});
  if (isOpenPrev) ResetPrevData();
  // Comes last, since the buttons depend on the photo, on whether it is owned and on the way the
  // window was opened.
  SetupButton(isOpenPrev);
}

bool PhotoWindowCtrl::IsOwned() const {
  return photoPackData && DataManager::DmPhoto().GetUserPhotoData(photoPackData->dataId());
}

void PhotoWindowCtrl::SetupButton(bool isOpenPrev) {
  const GUI& gui = *guiData;
  // The choice is left to PhotoWindowRules, which gets plain facts and the current time. A missing
  // list is passed as a count of 0.
  const PhotoWindowRules::Buttons shown =
      PhotoWindowRules::ButtonsFor(*photoPackData,
                                   {.isPhotoAlbum = IsPhotoAlbum,
                                    .owned = IsOwned(),
                                    .isOpenPrev = isOpenPrev,
                                    .listCount = DispPhotoPacks ? Count(*DispPhotoPacks) : 0},
                                   TimeManager::Now());
  gui.BtnKey->GetNode().SetActive(shown.lock);
  gui.BtnQrCode->GetNode().SetActive(shown.qr);
  gui.BtnImageChange->GetNode().SetActive(shown.imageChange);
  gui.Btn_Yaji_Left->GetNode().SetActive(shown.arrows);
  gui.Btn_Yaji_Right->GetNode().SetActive(shown.arrows);
  gui.Btn_PhotoGrow->GetNode().SetActive(shown.grow);
}

void PhotoWindowCtrl::SetupInfo(bool dispMax) {
  const GUI& gui = *guiData;
  gui.Txt_GachaInfo->GetNode().SetActive(dispMax);
  const PhotoPackData& photo = *photoPackData;
  // The gauge is worked out from the stored level and experience on each call, so this can be
  // repeated with another dispMax without carrying anything over.
  gui.Image_Gage->GetImage().SetFill(
      PhotoWindowRules::GaugeFill(photo.dynamicData.level, photo.limitLevel(), photo.dynamicData.exp,
                                  DataManager::DmPhoto().GetExpByNextLevel(photo), dispMax));
}

void PhotoWindowCtrl::UpdateParamText(const PhotoPackData& ppd) {
  const GUI& gui = *guiData;
  const PrjUtil::ParamPreset param = PrjUtil::CalcParamByPhoto(ppd);
  gui.Num_HP->SetText(AmountText(param.hp));
  gui.Num_ATK->SetText(AmountText(param.atk));
  gui.Num_DEF->SetText(AmountText(param.def));
  gui.Txt_Illustrator->SetText(ppd.staticData->baseData.illustrator);
  UpdateFlavor();
  // The experience still missing: a level that needs 500 with 120 gained shows 380.
  const std::int64_t next = DataManager::DmPhoto().GetExpByNextLevel(ppd) - ppd.dynamicData.exp;
  gui.Num_NextExp->SetText(std::to_string(next));
  gui.Num_Level->SetText(fmt::format("Lv.{}/{}", ppd.dynamicData.level, ppd.limitLevel()));
  UpdateCharacteristicTexts(ppd);
}

void PhotoWindowCtrl::UpdateFlavor() {
  const GUI& gui = *guiData;
  const PhotoStaticBase& base = photoPackData->staticData->baseData;
  // The text follows the picture on the small card, so the card has to be switched before this is
  // called.
  gui.Txt_FlavorScroll->SetText(gui.iconPhotoCtrl->isDispChangePhoto ? base.flavorTextAfter : base.flavorText);
}

void PhotoWindowCtrl::UpdateCharacteristicTexts(const PhotoPackData& ppd) {
  // The count can be changed from outside before Init has made the widgets.
  if (!guiData) return;
  const GUI& gui = *guiData;
  const PhotoWindowRules::CharacteristicTexts texts = PhotoWindowRules::CharacteristicTextsFor(countCharacteristic);
  gui.Txt_Btn_Info->SetText(std::string(texts.button));
  gui.Txt_Title->SetText(std::string(texts.title));
  gui.Btn_Info->GetNode().SetActive(ppd.IsEnableSwitchCharacteristic());
  // Before any press the photo shows the characteristic that its rank gives.
  const Shared<CharaStaticAbility> ability =
      countCharacteristic == 0
          ? ppd.GetCurrentAbility()
          : ppd.GetSwitchAbility(PhotoWindowRules::ShowsChangedCharacteristic(countCharacteristic));
  gui.Txt_Ability->SetText(ability ? ability->abilityEffect : std::string());
}

bool PhotoWindowCtrl::OnSelectDeckTab(int index) {
  const GUI& gui = *guiData;
  // The two panels are set from one test, so exactly one shows; an index other than the photo tab
  // falls back to the values.
  gui.PhotoInfo->SetActive(index == kPhotoTab);
  gui.ParamInfo->SetActive(index != kPhotoTab);
  return true;
}

void PhotoWindowCtrl::OnClickCharacteristic() {
  if (photoPackData) IncCountCharacteristic();
}

// The index is the toggle's state before the flip. With an unlocked record, index 0 means that the
// photo is about to be locked, and reqLock becomes true; index 1 means a return to the stored
// state, and it becomes false.
bool PhotoWindowCtrl::OnClickToggle(CguiToggleButtonCtrl& /*toggle*/, int index) {
  SoundManager::Play(std::string(kLockCue));
  // The click flips the toggle: a change is to be sent when the new state differs from the stored one.
  reqLock = photoPackData->dynamicData.lockFlag == (index != 0);
  if (!RequestStatusFunc) StartStatusRequest();
  return true;
}

void PhotoWindowCtrl::OnClickImgChangeButton() {
  GUI& gui = *guiData;
  // The flag means that the unchanged picture is wanted, which is why the cards get its opposite.
  currentRevertFlag = !currentRevertFlag;
  for (const Ref<IconPhotoCtrl>& card : {gui.iconPhotoCtrl, gui.iconPhotoCtrlBig})
    card->DispPhotoChange(!currentRevertFlag);
  UpdateFlavor();
  if (IsPhotoAlbum) {
    // The album previews on the window alone: it picks a record for the values, returns to the
    // characteristic of the first view and leaves before the request code.
    const Shared<PhotoPackData> shown =
        currentRevertFlag ? PhotoWindowRules::AlbumPreview(*photoPackData) : photoPackData;
    countCharacteristic = 0;
    UpdateParamText(*shown);
    return;
  }
  // Measured against the record, not the last press: with false stored, one press marks a change
  // and a second press takes the mark away.
  reqRevert = photoPackData->dynamicData.imgRevertFlag != currentRevertFlag;
  // No second routine starts while one runs. A lock click and a picture click in the same frame
  // therefore share one request, which reads both states in the next frame.
  if (!RequestStatusFunc) StartStatusRequest();
}

// The handle is the sign that a request is under way: the click handlers test it, IsRequesting
// reports it and ChangePhoto stops the routine through it.
void PhotoWindowCtrl::StartStatusRequest() { requests_.Start(RequestStatusFunc, RequestUpdateStatus()); }

Routine PhotoWindowCtrl::RequestUpdateStatus() {
  // The toggle flips after its click handler, which starts this: the states are read in the next frame.
  co_await NextFrame();
  // Held by the routine itself, so the record stays alive over the wait and can be compared with
  // the photo shown afterwards.
  const Shared<PhotoPackData> photo = photoPackData;
  const bool isLock = guiData->BtnKey->GetToggleIndex() != 0;
  const bool isRevert = currentRevertFlag;
  DataManager::DmPhoto().RequestActionPhotoUpdateStatus(photo->dataId(), isLock, isRevert);
  // A refused request changes nothing: the opener's record stays as the server has it.
  const bool answered = co_await RequestsAnswered();
  // The opener may have passed no icon, and paging drops it; then there is nothing to update here.
  // Only the states marked as changed are written.
  if (answered && currentIconPhotoCtrl) {
    IconPhotoCtrl& icon = *currentIconPhotoCtrl;
    if (reqRevert && icon.photoPackData) {
      icon.photoPackData->dynamicData.imgRevertFlag = isRevert;
      icon.DispPhotoChange(!isRevert && icon.photoPackData->IsImageChange());
    }
    if (reqLock && icon.photoPackData) {
      icon.photoPackData->dynamicData.lockFlag = isLock;
      icon.DispLockIcon(isLock);
      icon.CallUpdateLockListener();
    }
  }
  // The comparison keeps the old photo's lock and picture state from being put on a different
  // photo.
  if (!answered && guiData && photoPackData == photo) {
    // The window shows what is stored again.
    guiData->BtnKey->SetToggleIndex(photo->dynamicData.lockFlag ? 1 : 0);
    currentRevertFlag = photo->dynamicData.imgRevertFlag;
  }
  // Called after a refusal as well as after an answer, so the opener must not take it as a sign of
  // success.
  if (callback) callback();
}

void PhotoWindowCtrl::OnClickLRButton(CguiButtonCtrl& button) {
  const GUI& gui = *guiData;
  const bool left = &button == gui.Btn_Yaji_Left.Get();
  if (!left && &button != gui.Btn_Yaji_Right.Get()) return;
  if (!DispPhotoPacks) return;
  const int current = IndexOf(*DispPhotoPacks, photoPackData);
  // The photo may be absent from the opener's list; paging then does nothing, as there is no
  // position to move from.
  if (current < 0) return;
  const int next = CharaWindowRules::PagedIndex(current, Count(*DispPhotoPacks), left);
  // The opener's icon belongs to the photo it was opened with, so the new photo gets none;
  // otherwise a lock made here would be drawn on the wrong icon.
  ChangePhoto(DispPhotoPacks->at(next), nullptr);
  SetupButton(false);
}

void PhotoWindowCtrl::OnClickQrCodeButton() {
  ShowQr(true);
  const std::string name = photoPackData->staticData->GetQrImageName();
  // The code follows the picture on show: after a switch to the changed picture, the name for that
  // picture is used.
  guiQrData->QrTexture->SetRawImage(guiData->iconPhotoCtrl->isDispChangePhoto ? IconPhotoCtrl::GetPhotoChangeName(name)
                                                                              : name);
}

void PhotoWindowCtrl::ShowQr(bool shown) {
  if (!guiQrData) return;
  guiQrData->baseObj->SetActive(shown);
  // The blur goes on and off with the panel, so hiding the panel must go through here, or the blur
  // would stay.
  BlurSystemLayer(shown);
}

void PhotoWindowCtrl::OnClickPhotoGrow() {
  GUI& gui = *guiData;
  gui.window->ForceClose();
  // Saved for OpenPrev before the scene changes. HasPrevData turns true with the photo set here.
  prevIconPhotoCtrl = currentIconPhotoCtrl;
  prevPhotoPackData = photoPackData;
  prevDispMax = setupParam.dispMax;
  auto args = MakeShared<SceneCharaEditArgs>();
  args->requestSubMode = PhotoGrowMode::GROW_MAIN;
  args->growPhotoId = photoPackData->dataId();
  // The growth screen's return leads back to the scene that hosts this window, which opens it again.
  const SceneName current = SceneManager::Instance()->CurrentSceneName();
  if (current == SceneName::SceneCharaEdit) {
    // Within the character scene the way back is set only when its current screen can host this
    // window.
    if (Shared<SceneCharaEditArgs> back = CharaEditHostArgs()) {
      back->detailPhotoId = photoPackData->dataId();
      args->menuBackSceneName = current;
      args->menuBackSceneArgs = back;
    }
  } else {
    // Each other scene is at least named as the place to return to. Those with a branch below also
    // get arguments that tell them what to open again; the rest go back by name alone.
    args->menuBackSceneName = current;
    if (current == SceneName::SceneBattleSelector) {
      auto back = MakeShared<SceneBattleSelectorArgs>();
      back->detailPhotoId = photoPackData->dataId();
      // The way back holds the arguments that the selector runs on now.
      if (const auto* tells = dynamic_cast<const TellsSceneArgs*>(SceneManager::Instance()->CurrentScene().Get())) {
        back->menuBackSceneArgs = tells->CurrentSceneArgs();
      }
      args->menuBackSceneArgs = back;
    } else if (current == SceneName::SceneProfile) {
      // Only the loan editing shows photos there: it opens again on its photo tab, and on this window.
      auto back = MakeShared<SceneProfileArgs>();
      back->isHelperSettingStartFromCharaEdit = true;
      back->openPhotoDetailWindow = true;
      args->menuBackSceneArgs = back;
    } else if (current == SceneName::SceneTraining) {
      // The dojo's party editor opens again, and this window on it.
      auto back = MakeShared<SceneTrainingArgs>();
      back->deck = true;
      back->openPhotoWindow = true;
      args->menuBackSceneArgs = back;
    } else if (current == SceneName::ScenePvpDeck) {
      // The PvP party editor of the same season opens again, and this window on it.
      auto back = MakeShared<ScenePvpDeckArgs>();
      back->pvpSeasonId = pvpSeasonId_;
      back->openPhotoWindow = true;
      args->menuBackSceneArgs = back;
    }
  }
  SceneManager::Instance()->SetNextScene(SceneName::SceneCharaEdit, args);
}

Shared<SceneCharaEditArgs> PhotoWindowCtrl::CharaEditHostArgs() {
  const auto* tells = dynamic_cast<const TellsSceneArgs*>(SceneManager::Instance()->CurrentScene().Get());
  if (!tells) return nullptr;
  // The result is none when the scene does not tell its arguments, when they are of another type,
  // or when their mode does not host this window.
  Shared<SceneCharaEditArgs> now = tells->CurrentSceneArgs().As<SceneCharaEditArgs>();
  if (!now || !PhotoWindowRules::HostsPhotoWindow(now->requestMode)) return nullptr;
  return now;
}

// Only notes the node, and Update acts on it later. A second touch before that replaces the first.
void PhotoWindowCtrl::OnTouchPhoto(Node& touched) { touchTransform = touched; }

void PhotoWindowCtrl::HandleTouch(Node& touched) {
  GUI& gui = *guiData;
  const auto frameOf = [](const IconPhotoCtrl& card) { return card.Gui().rawImgRareFrame; };
  // A touch on the small picture opens the large one with its frame shown, even if the frame was
  // hidden last time. A touch on the large picture closes it, while one on the backdrop around it
  // switches the frame on or off.
  if (&touched == &gui.iconPhotoCtrl->Gui().texPhoto->GetNode()) {
    gui.photoBigBase->SetActive(true);
    if (const Ref<CguiRawImageCtrl> frame = frameOf(*gui.iconPhotoCtrlBig)) frame->GetNode().SetActive(true);
  } else if (&touched == &gui.iconPhotoCtrlBig->Gui().texPhoto->GetNode()) {
    gui.photoBigBase->SetActive(false);
  } else if (&touched == gui.photoBigBase.Get()) {
    if (const Ref<CguiRawImageCtrl> frame = frameOf(*gui.iconPhotoCtrlBig)) {
      frame->GetNode().SetActive(!frame->GetNode().IsActive());
    }
  } else if (guiQrData && &touched == guiQrData->Mask.Get()) {
    ShowQr(false);
  }
}

bool PhotoWindowCtrl::OnCloseWindow(int /*index*/) {
  // The panel and the large picture are put away before the opener's callback runs, so it finds
  // neither of them up if it opens the window again.
  ShowQr(false);
  if (guiData) guiData->photoBigBase->SetActive(false);
  if (callbackCloseWindow) callbackCloseWindow();
  return true;
}

void PhotoWindowCtrl::Update() {
  if (!guiData) return;
  // The note is emptied as it is taken, so one touch is handled once.
  if (const Ref<Node> touched = std::exchange(touchTransform, nullptr)) HandleTouch(*touched);
  // Back acts as a touch on the large picture, and only when that picture is topmost at its own
  // centre, so something lying over it keeps the key from closing it. The touch is noted here and
  // handled in the next Update.
  if (IsBigShown() && platform::Input::Current().WasPressed(platform::Key::Back)) {
    Node& picture = guiData->iconPhotoCtrlBig->Gui().texPhoto->GetNode();
    if (ui::TopHitAt(ui::ScreenRect(picture).Center()) == Ref(picture)) touchTransform = picture;
  }
}
