/*
 * Carries the gacha screen through its visits and holds the small helpers that the rest of the
 * class leans on. Init() binds the template and the listeners once. Setup() makes what belongs to
 * one visit, SetupGachaData() fills it when the list is there, and Disable() stops the routines
 * and takes the visit's objects down again. Questions of cost go to the gacha:: rules together
 * with passes_, the owned items or the present time, so passes_ has to be refreshed before they
 * are asked.
 */
#include "gacha/sel_gacha_ctrl.h"

#include "assets/asset_manager.h"
#include "core/sound/sound_manager.h"
#include "core/time/time_manager.h"
#include "core/upcall.h"
#include "data/data_manager.h"
#include "data/gacha/data_manager_gacha.h"
#include "data/game_status/data_manager_game_status.h"
#include "data/item/data_manager_item.h"
#include "data/scene_args/scene_gacha_args.h"
#include "engine/base/frame_time.h"
#include "engine/base/waits.h"
#include "gacha/auth/gacha_auth_ctrl.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/shell/canvas_manager.h"
#include "ui/shell/feature_windows.h"
#include "ui/shell/menu/cgui_cmn_menu_ctrl.h"

namespace {

constexpr std::string_view kTopTemplate = "SceneGacha/GUI/Prefab/GUI_GachaTop";
constexpr int kGuideChara = 1004;
constexpr Vec2Int kGuideSize{264, 312};

}  // namespace

// Defined here and not in the header, which only declares GachaAuthCtrl: destroying the unique_ptr
// to it needs the complete type.
SelGachaCtrl::SelGachaCtrl() = default;
SelGachaCtrl::~SelGachaCtrl() = default;

void SelGachaCtrl::Init() {
  // Comes first, as the button sets and listeners below are all taken from this view.
  guiDataTop.emplace(*AssetManager::InstantiateAssetData(std::string(kTopTemplate), GetNode()));
  GachaTopView& gui = *guiDataTop;
  gui.InfoDispWName->GetNode().SetActive(false);
  buttonLeft_.emplace(gui.GachaBtnSet_Left);
  buttonRight_.emplace(gui.GachaBtnSet_Right);
  buttonLeft_->view.StepUpInfo->SetActive(false);
  // The pull buttons go through lambdas because their handler takes the side as an argument.
  buttonLeft_->view.BaseButton->AddOnClickListener(Callback<>(this, [this] { OnClickGachaBtn(true); }));
  buttonRight_->view.BaseButton->AddOnClickListener(Callback<>(this, [this] { OnClickGachaBtn(false); }));
  gui.Btn_Reload->AddOnClickListener({this, &SelGachaCtrl::OnClickReload});
  gui.TouchPanel->AddOnClickListener({this, &SelGachaCtrl::OnClickTouchPanel});
  gui.Btn_GachaDetailInfo->AddOnClickListener({this, &SelGachaCtrl::OnClickDetailInfo});
  gui.Btn_CharaInfo->AddOnClickListener({this, &SelGachaCtrl::OnClickCharaInfo});
  gui.Btn_PhotoInfo->AddOnClickListener({this, &SelGachaCtrl::OnClickPhotoInfo});
  gui.Btn_FurnitureInfo->AddOnClickListener({this, &SelGachaCtrl::OnClickFurnitureInfo});
  gui.Btn_BoxReset->AddOnClickListener({this, &SelGachaCtrl::OnClickBoxResetButton});
  gui.BoxCheckBtn->AddOnClickListener({this, &SelGachaCtrl::OnClickBoxCheckBtn});
  // Each listener captures `board` by value and so keeps its own index; a reference would dangle
  // once the loop has ended.
  for (int board = 0; board < Count(gui.GachaUseItemBtnList); ++board) {
    gui.GachaUseItemBtnList.at(static_cast<std::size_t>(board))
        .button->AddOnClickListener(Callback<>(this, [this, board] { OnClickItemBoard(board); }));
  }
  CustomScrollRect& scroll = *gui.GachaBannerScroll;
  scroll.onStartItem.Add({this, &SelGachaCtrl::OnStartItem});
  scroll.onUpdateItem.Add({this, &SelGachaCtrl::OnUpdateItem});
  scroll.onChangeFocusItem.Add({this, &SelGachaCtrl::OnChangeFocusItem});
  lastSelectGacha = {};
}

void SelGachaCtrl::Setup(Shared<GachaOpenParam> args) {
  // May be null when the scene is entered without arguments, which is why each use below tests it
  // first.
  sceneOpenParam = std::move(args);
  leaving_ = false;
  guiDataTop->Top->SetActive(true);
  SetDisplayCmnMenu(true);
  // Made anew at each visit, since Disable() clears it.
  centerInfo_.emplace(*guiDataTop, *guiDataTop->RenderCharaCenterPlace);
  RenderCharaQP = RenderTextureChara::Create(guiDataTop->RenderTexture_QP);
  RenderTextureChara& guide = *RenderCharaQP;
  guide.rotation = {0, -60, 0};
  guide.fieldOfView = 30;
  guide.width = kGuideSize.x;
  guide.height = kGuideSize.y;
  // The model may not be ready on return: SceneGacha::WaitForList() polls
  // RenderCharaQPFinishedSetup() before it lets the screen be filled.
  guide.Setup(kGuideChara, 1, CharaMotionDefine::ActKey::GACHA_LP, 1);
  guide.DispQuillpodEyeEffect(true, 4);
  currentBannerBtnIndex = 0;
  // No pack is current until the list is taken in; click handlers test for this null.
  currentGachaPackData = nullptr;
  if (guiDataResult) guiDataResult->Hide();
  // Added at each visit and removed in Disable() with the same object and method. Without that
  // pairing, a purchase would call the handler once more for every past visit.
  Upcall<StonePurchaseWindow>::Get().AddOnSuccessPurchaseListener({this, &SelGachaCtrl::OnSuccessPurcheseStone});
  Upcall<MonthlyPackWindows>::Get().AddOnSuccessPurchaseListener({this, &SelGachaCtrl::OnSuccessPurcheseMonthlyPack});
}

void SelGachaCtrl::SetupGachaData() {
  // Without arguments the id is 0, which FocusIndexOf() answers with the first gacha.
  RefreshGachaPackDataList(sceneOpenParam ? sceneOpenParam->gachaId : 0, true, true);
  // Started after the refresh, because the tutorial hands the current pack to the confirmation.
  if (IsTutorial()) routines_.Start(tutorial_, Tutorial());
}

void SelGachaCtrl::Update() { UpdateSel(); }

void SelGachaCtrl::UpdateSel() {
  // Frames also pass outside a visit, when there is no centre to update.
  if (centerInfo_) centerInfo_->Update(FrameTime::Delta());
}

void SelGachaCtrl::Disable() {
  leaving_ = true;
  // The routines are stopped before the objects they work on go. window_ in particular has to end
  // before centerInfo_ is reset, as the guard in WithRotationPaused() still uses it.
  GachaPlayActionCoroutine.Stop();
  StartPopupPlay.Stop();
  RefreshGachaTop_.Stop();
  window_.Stop();
  guiDataTop->Top->SetActive(false);
  centerInfo_.reset();
  if (RenderCharaQP) RenderCharaQP->GetNode().Destroy();
  RenderCharaQP = nullptr;
  ClearResultIconList();
  // Setup() only hides a result, while leaving destroys its node. The node goes first, since the
  // view that leads to it is dropped on the next line.
  if (guiDataResult) guiDataResult->view.baseObj->Destroy();
  guiDataResult.reset();
  DestroyPresentation();
  Upcall<StonePurchaseWindow>::Get().RemoveOnSuccessPurchaseListener({this, &SelGachaCtrl::OnSuccessPurcheseStone});
  Upcall<MonthlyPackWindows>::Get().RemoveOnSuccessPurchaseListener(
      {this, &SelGachaCtrl::OnSuccessPurcheseMonthlyPack});
}

void SelGachaCtrl::Destroy() {
  DestroyPresentation();
  // Disable() does not call this, so a detail window can be kept from one visit to the next.
  DestroyDetailWindow();
}

void SelGachaCtrl::OnDestroy() { Destroy(); }

bool SelGachaCtrl::IsTutorial() const {
  return sceneOpenParam && sceneOpenParam->tutorialSequence != TutorialUtil::Sequence::INVALID;
}

// False before Setup() and after Disable(), when there is no model at all.
bool SelGachaCtrl::RenderCharaQPFinishedSetup() const { return RenderCharaQP && RenderCharaQP->FinishedSetup; }

void SelGachaCtrl::SetDisplayCmnMenu(bool disped) {
  CanvasManager::HdlCmnMenu().SetupMenu(disped, "招待（轉蛋）", {this, &SelGachaCtrl::OnClickReturnButton});
}

void SelGachaCtrl::OnClickReturnButton() {
  // A caller can name the scene to go on to, with its arguments; otherwise the way back leads
  // home.
  if (sceneOpenParam && sceneOpenParam->resultNextSceneName != SceneName::None) {
    RequestScene({sceneOpenParam->resultNextSceneName, sceneOpenParam->resultNextSceneArgs});
  } else {
    RequestScene({SceneName::SceneHome});
  }
}

void SelGachaCtrl::RequestScene(SceneRequest request) const {
  // Calling an empty std::function would throw, so without a callback the request is dropped.
  if (requestNextSceneCb) requestNextSceneCb(std::move(request));
}

int SelGachaCtrl::Owned(int itemId) const { return DataManager::DmItem().GetUserItemData(itemId).num; }

// Gives null for an id that is not in the present list, so callers must test the result.
Shared<GachaPackData> SelGachaCtrl::FindPack(int gachaId) const {
  for (const Shared<GachaPackData>& pack : gachaPackDataList) {
    if (pack->gachaId == gachaId) return pack;
  }
  return nullptr;
}

bool SelGachaCtrl::IsCarouselMoving() const { return guiDataTop->GachaBannerScroll->IsMoving(); }

// The cost rules over the screen's passes.

void SelGachaCtrl::RefreshEnableMonthlyPackData() {
  const DataManagerMonthlyPack& passes = DataManager::DmMonthlyPack();
  // passes_ is a snapshot for the moment of this call; a pass that starts or ends later is not
  // noticed until the next refresh.
  passes_ = gacha::RefreshEnableMonthlyPackData(
      {passes.nowPackData.MonthlypackData(), passes.nowPackData.EndDatetime},
      {passes.nextPackData.MonthlypackData(), passes.nextPackData.EndDatetime}, TimeManager::Now());
}

bool SelGachaCtrl::IsMatchingSubItemUseCondition(const GachaStaticTypeData& typeData, bool useNowPackData) const {
  return gacha::IsMatchingSubItemUseCondition(typeData, passes_, useNowPackData);
}

bool SelGachaCtrl::IsSubstituteEnable(const GachaStaticTypeData& staticTypeData) const {
  // Unlike the condition above, this also takes in how many of the substitute item the player
  // owns.
  return gacha::IsSubstituteEnable(staticTypeData, passes_, Owned(staticTypeData.substituteItemId));
}

bool SelGachaCtrl::IsDiscountEnable(const GachaStaticTypeData& staticTypeData,
                                    const DynamicGachaTypeData* dynamicTypeData) const {
  return gacha::IsDiscountEnable(staticTypeData, dynamicTypeData, TimeManager::Now());
}

bool SelGachaCtrl::ChkStepResetTimeIsOver(DateTime stepResetTime) const {
  return gacha::ChkStepResetTimeIsOver(stepResetTime, GachaPackDataLastUpdateTime_, TimeManager::Now());
}

bool SelGachaCtrl::ChkSwitchEnableSubstitute(const GachaStaticTypeData& staticTypeData, bool nowPackEnableSubstitute) {
  return gacha::ChkSwitchEnableSubstitute(staticTypeData, nowPackEnableSubstitute, passes_,
                                          Owned(staticTypeData.substituteItemId), TimeManager::Now());
}

// Valid only between Setup() and Disable(): centerInfo_ is used without a test.
void SelGachaCtrl::ChangeCenterInfo(bool viewBanner) { centerInfo_->ChangeCenterInfo(viewBanner); }
