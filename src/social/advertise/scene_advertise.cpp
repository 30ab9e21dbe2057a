/*
 * Plays the splash as one coroutine while Update watches its handle. OnCreateScene has to run
 * first, since it fills the guiData_ that the later steps dereference. OnEnableScene then hides
 * what SceneAction reveals step by step, and once the handle tests false, Update asks for
 * SceneDataInitialize.
 */
#include "social/advertise/scene_advertise.h"

#include "core/scene/scene_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/waits.h"
#include "engine/templates/resources.h"
#include "engine/ui/raw_image.h"
#include "ui/widgets/cgui_touch_trigger.h"

namespace {

constexpr int kFadeFrames = 15;
constexpr float kBlankSeconds = 1;
constexpr float kLogoSeconds = 2;

Routine Fade(Ref<ui::RawImage> image, float from, float to) {
  // Both ends are included, so the loop sets 16 values and lands exactly on the target; fading
  // out, frame 3 gives an alpha of 1 - 3/15 = 0.8.
  for (int frame = 0; frame <= kFadeFrames; ++frame) {
    image->SetColor({1, 1, 1, std::lerp(from, to, static_cast<float>(frame) / kFadeFrames)});
    co_await NextFrame();
  }
}

Routine FadeIn(const Ref<ui::RawImage>& image) { return Fade(image, 0, 1); }
Routine FadeOut(const Ref<ui::RawImage>& image) { return Fade(image, 1, 0); }

}  // namespace

void SceneAdvertise::OnCreateScene() {
  basePanel_ = SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::PRESET, "SceneAdvertise");
  Node& root = Resources::Instantiate("SceneAdvertise/GUI/Prefab/GUI_Advertise", basePanel_);
  guiData_.emplace(root);
}

void SceneAdvertise::OnEnableScene(const Shared<SceneArgs>& /*args*/) {
  guiData_->Warning->SetActive(false);
  guiData_->QVRTLOGO->SetActive(false);
  guiData_->HaldenImage->SetColor({1, 1, 1, 0});
}

void SceneAdvertise::Update() {
  if (!sceneAction_) SceneManager::Instance()->SetNextScene(SceneName::SceneDataInitialize);
}

Routine SceneAdvertise::SceneAction() {
  co_await Seconds(kBlankSeconds);
  guiData_->QVRTLOGO->SetActive(true);
  SoundManager::randPlay("prd_se_quindle_call");
  co_await Seconds(kLogoSeconds);
  co_await FadeOut(guiData_->LOGO);
  co_await FadeIn(guiData_->HaldenImage);
  co_await Seconds(kLogoSeconds);
  co_await FadeOut(guiData_->HaldenImage);
  co_await Seconds(kBlankSeconds);

  guiData_->QVRTLOGO->SetActive(false);
  guiData_->Warning->SetActive(true);
  const Pending<> isTouch;
  // The handler keeps its own copy of isTouch, so the wait below relies on copies sharing one
  // state.
  PrjUtil::AddTouchEventTrigger(*guiData_->Warning, Unowned([isTouch](Node&) { isTouch.Set(true); }));
  co_await isTouch.Get();
  SoundManager::Play("prd_se_decide");
}
