/*
 * Changes the backdrop in a routine that loads the template and the picture, shows the matching
 * panel and hides the others. Start replaces the change under way; the guards in Run then give
 * back that change's loads and its hold on the fade-in. What outlives a change is held in two
 * places: the pool, with the simple panel in front and the latest templates behind it, and
 * heldTexture_, the one picture kept loaded.
 */
#include "ui/shell/scene_background.h"

#include "assets/asset_manager.h"
#include "core/scene/scene_manager.h"
#include "engine/base/scope_guard.h"
#include "engine/base/waits.h"
#include "engine/render/texture.h"
#include "engine/templates/resources.h"
#include "ui/widgets/cgui_raw_image_ctrl.h"

namespace {

constexpr auto kOwner = AssetManager::OWNER::CanvasBG;
// Counts the simple panel too, so 3 leaves room for two templates.
constexpr std::size_t kPoolSize = 3;
// A scene's picture overhangs the screen, more at the bottom than at the top.
const Vec2 kPictureSize(1654, 764);
const Vec2 kPicturePosition(0, -22);

std::string PathOf(const std::string& objName) { return "GuiBg/Bg/" + objName; }

void Release(const std::string& path) {
  // The path is empty when there was no earlier picture to give back.
  if (!path.empty()) AssetManager::UnloadAssetData(path, kOwner);
}

void LockScene(bool locked) {
  // The manager is tested for because the guards also come here when a change is dropped.
  if (const Ref<SceneManager> scenes = SceneManager::Instance()) scenes->LockByEnableSceneWaitFromEnableScene = locked;
}

bool IsForStory(const std::string& name) {
  return name == SceneBackground::PanelBg_ScenarioBgInQuestBg ||
         name == SceneBackground::PanelBg_ScenarioBgInSideStoryBg;
}

void Centre(const CguiRawImageCtrl& picture, Vec2 size) {
  picture.GetNode().GetRect().SetLayout({.anchoredPosition = kPicturePosition, .sizeDelta = size});
}

}  // namespace

SceneBackground::SceneBackground(Component& host)
    : host_(host), bgBoxObject_(SceneManager::CreateEmptyPanelByBaseCanvas(SceneManager::CanvasType::BACK, "BG_BOX")) {
  Node& simple = Resources::Instantiate("Cmn/GUI/Prefab/" + PANEL_BG_SIMPLE, bgBoxObject_);
  simple.SetName(PANEL_BG_SIMPLE);
  // The simple panel must stay at index 0: Run inserts behind it and TrimPool stops before it. It
  // comes from Resources, not from a load under kOwner.
  BgObjectPoolList_ = {simple};
  bgRawImage_ = simple.GetInChildren<CguiRawImageCtrl>();
}

// The change is moved into the routine, so the caller's object need not outlive this call.
void SceneBackground::Start(Change change) { host_.StartBeforeUpdate(changeBgObjFunc_, Run(std::move(change))); }

Routine SceneBackground::Run(Change change) {
  // Hides the box only; the pooled panels and the held picture stay loaded for the next change.
  if (!change.enable) co_return SetShown(false);
  const bool simple = change.objName == PANEL_BG_SIMPLE;
  // A named picture holds the fade-in only on the simple panel. Without a name, a ready texture
  // does not hold it, but a change that brings neither does.
  const bool locks = change.textureName.empty() ? !change.texture : simple;
  if (locks) LockScene(true);
  const ScopeGuard unlock([locks] {
    if (locks) LockScene(false);
  });

  // Only a panel that joins the pool keeps its hold, and of the pictures only the latest.
  ScopeGuard panelHold([&] { Release(PathOf(change.objName)); });
  // Loaded for a pooled panel too; that extra hold is given back at the end, while the pool keeps
  // the one from when the panel was made.
  co_await AssetManager::Load(PathOf(change.objName), kOwner);
  // The picture to give back when the routine ends. Until the swap that is the new one, so a
  // failed or dropped change releases its own load. With A held and B coming, the swap leaves B
  // held and A here, released only after B has been set.
  std::string spareTexture = change.textureName;
  const ScopeGuard textureHold([&] { Release(spareTexture); });
  if (!change.textureName.empty()) {
    co_await AssetManager::Load(change.textureName, kOwner);
    // A picture that has not come, because it is missing or because a restart has torn the asset layer down while
    // this waited, changes nothing.
    if (!AssetManager::GetAssetData<gfx::Texture>(change.textureName)) {
      // Leaves before anything visible has been touched, so the old backdrop stays.
      co_return AssetManager::ReportMissing(change.textureName);
    }
    std::swap(spareTexture, heldTexture_);
  }

  SetShown(true);
  // For the simple panel the result is not needed; the call is made to show it and hide the rest.
  Ref<Node> panel = ShowPooled(change.objName);
  if (simple) {
    co_await ShowOnSimplePanel(change);
  } else {
    if (!panel) {
      panel = MakePanel(change.objName);
      if (panel) panelHold.Dismiss();
    }
    if (!panel) co_return AssetManager::ReportMissing(PathOf(change.objName));
    // Removing first keeps a reused panel from being listed twice. With S, A, B in the pool,
    // showing C gives S, C, A, B, and the trim then destroys B. Trimming after the insertion means
    // the panel just shown is not the one to go.
    RemoveFirst(BgObjectPoolList_, panel);
    BgObjectPoolList_.insert(BgObjectPoolList_.begin() + 1, panel);
    TrimPool(kPoolSize);
    // A picture's name may only be given for a template that contains a CguiRawImageCtrl.
    if (!change.textureName.empty()) panel->GetInChildren<CguiRawImageCtrl>()->SetRawImage(change.textureName, false);
  }
  LockScene(false);
}

Ref<Node> SceneBackground::ShowPooled(const std::string& name) const {
  for (const Ref<Node>& panel : BgObjectPoolList_) panel->SetActive(panel->Name() == name);
  // Null when no panel has that name; by then all pooled panels are hidden.
  return FirstWhere(BgObjectPoolList_, [](const Ref<Node>& panel) { return panel->IsActive(); });
}

Ref<Node> SceneBackground::MakePanel(const std::string& name) const {
  Ref<Node> panel = AssetManager::InstantiateAssetData(PathOf(name), bgBoxObject_);
  if (!panel) return nullptr;
  // ShowPooled finds the panel by this name, and TrimPool rebuilds the path to release from it.
  panel->SetName(name);
  if (const auto picture = panel->GetInChildren<CguiRawImageCtrl>()) {
    // The two story templates keep the size of their picture; both kinds get the same position.
    Centre(*picture, IsForStory(name) ? picture->GetNode().GetRect().Size() : kPictureSize);
  }
  return panel;
}

Routine SceneBackground::ShowOnSimplePanel(Change change) {
  if (!change.textureName.empty()) {
    // Waits until the picture reports that it is set, so that Run does not lift the hold on the
    // fade-in too early. If a name and a texture are both given, the name wins.
    const Pending<> shown;
    bgRawImage_->SetRawImage(change.textureName, false, false, shown.SetterOf(true));
    co_await shown.Get();
    Centre(*bgRawImage_, kPictureSize);
  } else if (change.texture) {
    bgRawImage_->SetTexture(change.texture, true);
    RectTransform& rect = bgRawImage_->GetNode().GetRect();
    // Only a texture of exactly 1654 by 764 is placed like a scene's picture; any other size is
    // stretched.
    if (Vec2(change.texture->Size()) == kPictureSize) {
      Centre(*bgRawImage_, kPictureSize);
    } else {
      rect.Stretch();
    }
  }
}

void SceneBackground::TrimPool(std::size_t keep) {
  // Even a `keep` of 0 leaves the simple panel.
  while (BgObjectPoolList_.size() > std::max<std::size_t>(keep, 1)) {
    Node& panel = *BgObjectPoolList_.back();
    BgObjectPoolList_.pop_back();
    // The path comes from the panel's name, so it is read before the panel is destroyed.
    Release(PathOf(panel.Name()));
    panel.Destroy();
  }
}
