/*
 * Runs the start-up routine handed to the scene and draws a gauge of the master data's loading
 * meanwhile. OnStartControl clears the run's state and starts BeforeTitle, which awaits the
 * routine, stores the scene it names and raises finished_. Update polls MstManager for the counts,
 * redraws the gauge and, once finished_ is set, passes next_ to the SceneManager. The later
 * methods use the views made in OnCreateScene, so that one must run first.
 */
#include "app/scenes/scene_data_initialize.h"

#include "core/scene/scene_manager.h"
#include "core/screen/safe_area_scaler.h"
#include "data/mst/mst_manager.h"
#include "engine/templates/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

constexpr auto kLayer = SceneManager::CanvasType::PRESET;

}  // namespace

void SceneDataInitialize::OnCreateScene() {
  SceneDataInitObj_ = SceneManager::CreateEmptyPanelByBaseCanvas(kLayer, "SceneDataInitialize", true);
  Resources::Instantiate("SceneAdvertise/GUI/Prefab/GUI_SYSTEM_LOG", SceneDataInitObj_);
  ServerLoadingObj_ =
      Resources::Instantiate(std::string(GaugeView::kPlaces[0].templatePath), SceneDataInitObj_->Parent());
  ServerLoadingObj_->SetSiblingIndex(SceneDataInitObj_->SiblingIndex() + 1);
  // The gauge stands on the canvas itself, beside the panel: it keeps to the same 16:9 area, or a screen of another
  // shape would put it under the out frame and the busy mark.
  ServerLoadingObj_->Add<SafeAreaScaler>();
  const GaugeView& gauge = gauge_.emplace(*ServerLoadingObj_);
  gauge.GageAll->SetActive(true);
  gauge.Txt->SetActive(false);
  ShowScore(0, false);
  // 0 of 1, not 0 of 0: ShowProgress divides by the total.
  ShowProgress(0, 1);
}

void SceneDataInitialize::OnEnableScene(const Shared<SceneArgs>& /*args*/) {
  SceneDataInitObj_->SetActive(true);
  SceneManager::CanvasSetActive(kLayer, true);
}

void SceneDataInitialize::OnStartControl() {
  // Reset before the routine starts, because BeforeTitle writes next_ and finished_.
  mstChk_ = false;
  next_ = SceneRequest{SceneName::SceneTitle};
  finished_ = false;
  StartRoutine(BeforeTitle());
}

Routine SceneDataInitialize::BeforeTitle() {
  next_ = co_await beforeTitle_();
  finished_ = true;
}

void SceneDataInitialize::Update() {
  const ORVFW::Mst::MstManager& mst = *ORVFW::Mst::MstManager::Instance();
  const bool firstDownload = mst.asset_size_first_dl != 0;
  // The flag is read before the next line updates it, so the counts appear one Update after
  // loading is first seen. Once set it stays set for the run, also when the load has finished.
  const auto [tables, settled] = mstChk_ ? mst.GetMstCount() : ORVFW::Mst::MstManager::Progress();
  mstChk_ = mstChk_ || !mst.IsLoadFinish();
  gauge_->Mask->SetActive(!mst.IsPreparing());

  const bool finished = finished_;
  if (finished) SceneManager::Instance()->SetNextScene(next_.name, next_.args);
  // The routine itself counts as one more step.
  const int total = tables + 1;
  ShowScore(finished ? 1 : 0, firstDownload);
  // With 9 tables the total is 10: when all 9 have settled the gauge holds at 90%, and only the
  // routine's end fills it.
  ShowProgress(finished ? total : settled, total);
}

void SceneDataInitialize::ShowScore(int finished, bool firstDownload) const {
  gauge_->Num_Score_Txt->SetText(fmt::format("{}/{}", finished, firstDownload ? 2 : 1));
}

void SceneDataInitialize::ShowProgress(int done, int total) const {
  gauge_->Gage->SetFill(static_cast<float>(done) / static_cast<float>(total));
  // Integer division rounds down, so 199 of 200 reads 99% and 100% appears only when done reaches
  // total.
  gauge_->Num_Percent_Txt->SetText(fmt::format("{}%", done * 100 / total));
}

void SceneDataInitialize::OnDisableScene() {
  // A node is empty until OnCreateScene has made it, hence the test.
  for (const Ref<Node>& node : {ServerLoadingObj_, SceneDataInitObj_}) {
    if (node) node->SetActive(false);
  }
}

void SceneDataInitialize::OnDestroyScene() {
  for (const Ref<Node>& node : {ServerLoadingObj_, SceneDataInitObj_}) {
    if (node) node->Destroy();
  }
}
