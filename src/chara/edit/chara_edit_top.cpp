/*
 * Builds the scene's panel and top menu once, then shows and hides them from visit to visit. An
 * entry turns the panel on and makes the figure, which stays hidden until the fade-in or Show,
 * whichever comes first. Show and PlayClosing open and close the menu around the hosted screens.
 * Leaving the scene destroys the figure, but the panel and its widgets stay until the destructor.
 */
#include "chara/edit/chara_edit_top.h"

#include "core/scene/scene_manager.h"
#include "data/campaign/data_manager_campaign.h"
#include "data/data_manager.h"
#include "data/sort_filter/sort_filter_manager.h"
#include "engine/templates/resources.h"
#include "render/render_texture/render_texture_chara.h"
#include "ui/shell/canvas_manager.h"
#include "ui/sort/sort_window_ctrl.h"

namespace chara_edit {
namespace {

using CanvasType = SceneManager::CanvasType;

constexpr std::string_view kTopMenu = "SceneCharaEdit/GUI/Prefab/GUI_CharaEdit_Top";
constexpr int kTopCharaId = 22;
constexpr float kFigureFieldOfView = 17;

// A null record means that no campaign runs, and a record whose id is 1 counts as none too.
bool HasPresentCampaign(const Shared<CampaignGrowData>& campaign) { return campaign && campaign->campaignId != 1; }

}  // namespace

CharaEditTop::CharaEditTop() {
  Node& panel = SceneManager::CreateEmptyPanelByBaseCanvas(CanvasType::FRONT, "SceneCharaEdit", true);
  basePanel = panel;
  Node& top = Resources::Instantiate(kTopMenu, panel);
  guiData = std::make_unique<GUI>(top);
  // The tile names the kind already; the balloon above it only says that a campaign is on.
  for (const auto& [kind, text] :
       {std::pair{guiData->CharaGrowCampaignKind, "朋友成長"}, std::pair{guiData->PhotoGrowCampaignKind, "相片強化"}}) {
    kind->SetText(text);
    kind->GetNode().SetActive(false);
  }
  guiData->baseObj->SetActive(false);
}

CharaEditTop::~CharaEditTop() {
  // The top menu lies under this panel and goes with it.
  if (basePanel) basePanel->Destroy();
}

void CharaEditTop::OnEnableScene() {
  basePanel->SetActive(true);
  RenderTextureChara& chara = RenderTextureChara::Create(guiData->RenderChara);
  chara.fieldOfView = kFigureFieldOfView;
  chara.SetupEnableTouch(kTopCharaId, 0, false);
  chara.GetNode().SetActive(false);
  renderTextureChara = chara;
  CanvasManager::SetBgObj("PanelBg_CharaEdit");
}

void CharaEditTop::LockTraining() const {
  // With releaseFlag false and a condition that answers false at every call, nothing set up here
  // lifts the lock.
  guiData->markLockTraining->Setup({.releaseFlag = false,
                                    .tagetObject = guiData->Btn_Training->GetNode(),
                                    .text = "敬請期待",
                                    .updateConditionCallback = {this, [] { return false; }}},
                                   true);
}

void CharaEditTop::OnStartSceneFade() {
  if (renderTextureChara) renderTextureChara->GetNode().SetActive(true);
}

void CharaEditTop::Show() const {
  guiData->baseObj->SetActive(true);
  guiData->CharaEditTop_SE->ExPlayAnimation(ExCguiStatus::START);
  if (renderTextureChara) renderTextureChara->GetNode().SetActive(true);
  const DataManagerCampaign& campaigns = DataManager::DmCampaign();
  // The campaigns are asked for at every Show, so a balloon follows a change when the player
  // returns to the menu. Both loops play either way; SetActive alone decides what is seen.
  guiData->CampaignIcon_CharaGrow->SetActive(HasPresentCampaign(campaigns.PresentCampaignGrowCharaData()));
  guiData->CampaignIcon_PhotoGrow->SetActive(HasPresentCampaign(campaigns.PresentCampaignGrowPhotoData()));
  guiData->CharaGrowCampaignAnim->ExPlayAnimation(ExCguiStatus::LOOP);
  guiData->PhotoGrowCampaignAnim->ExPlayAnimation(ExCguiStatus::LOOP);
  CanvasManager::HdlOpenWindowSortFilter().RequestActionUpdateSortType();
  SortFilterManager::RequestUpdateSortTypeData();
}

void CharaEditTop::PlayClosing(Callback<> then) const {
  // The menu is still active after END, and Shown() still true, until Hide is called.
  guiData->CharaEditTop_SE->ExPlayAnimation(ExCguiStatus::END, std::move(then));
}

void CharaEditTop::HideFigure() const {
  if (renderTextureChara) renderTextureChara->GetNode().SetActive(false);
}

void CharaEditTop::OnDisableScene() {
  if (renderTextureChara) renderTextureChara->GetNode().Destroy();
  // Cleared so that a late Show, HideFigure or fade start passes over the destroyed figure; the
  // next entry makes a new one.
  renderTextureChara = nullptr;
  basePanel->SetActive(false);
}

}  // namespace chara_edit
