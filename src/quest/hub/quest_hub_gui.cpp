/*
 * Switches the hub's main screen between its selectable panels and keeps the map, its vehicle, the
 * touch handlers and the back canvas's blur in step. A switch works from its parameter and the
 * bound views: it sets the panel roots and the map first and runs the callbacks after, so that
 * updateCb meets a finished screen. SetActive works on the screen as a whole and leaves the choice
 * of panel as it was.
 */
#include "quest/hub/quest_hub_gui.h"

#include "core/scene/scene_manager.h"
#include "data/quest/quest_util.h"
#include "engine/render/camera.h"
#include "render/camera/distortion_effects.h"
#include "ui/widgets/cgui_graphics.h"

namespace {

void Call(const Callback<>& callback) {
  if (callback) callback();
}

}  // namespace

void QuestHubGui::SetBackBlur(bool blurred) {
  SceneManager::Instance()
      ->GetCanvasCamera(SceneManager::CanvasType::BACK)
      .GetNode()
      .GetOrAdd<Blur>()
      .SetEnabled(blurred);
}

void QuestHubGui::DeactivateGameObject() const {
  BrisaQuest_ChapterChange->SetActive(false);
  EtceteraQuest_ChapterChange->SetActive(false);
}

void QuestHubGui::SwitchSelector(const SetupSwitchSelectorParam& param) const {
  // Roots are compared by identity, so a requested root that was never added to selectObjs leaves
  // every listed panel hidden.
  for (const Ref<Node>& root : selectObjs) {
    if (root) root->SetActive(root == param.nextObj);
  }
  // The growth quests and the side story have a block of their own beside the quest list.
  const bool listsQuests = param.nextObj && param.nextObj == chapterSelectRoot;
  using QuestUtil::Category;
  // Without a selection the category is INVALID, which matches neither block, so both stay hidden.
  const Category category = param.selectData ? param.selectData->questCategory : Category::INVALID;
  charaGrow.root->SetActive(listsQuests && category == Category::GROW);
  sideStory.root->SetActive(listsQuests && category == Category::SIDE_STORY);

  if (IMapData* map = param.mapDataGameObj; map && map->baseObj) {
    const bool shown = param.isMapNeedQuest && param.nextObj != questTopRoot;
    map->baseObj->SetActive(shown);
    if (map->mapCar) map->mapCar->GetNode().SetActive(shown);
    // On the first switch there is no current panel, and the vehicle's animation is left alone.
    // From the quest top it starts with PlayCarAnim; from another panel it goes straight to the
    // loop.
    if (param.currentObj) {
      if (param.currentObj == questTopRoot) {
        map->PlayCarAnim();
      } else if (map->mapCar) {
        map->mapCar->PlayAnimation(CguiAECtrl::AmimeType::LOOP);
      }
    }
  }

  if (param.nextObj == param.charaSelectObj) {
    Call(param.charaSelectActionCB);
  } else if (param.nextObj == param.pointSelectObj) {
    Call(param.pointSelectActionCB);
  }

  const bool showsMap = param.isMapNeedQuest && param.nextObj != questTopRoot;
  // This test does not look at the map data, so the handlers are registered even when there is
  // none. Going from one map panel to another registers again with no release between.
  if (showsMap) {
    Call(param.startRegistCb);
    Call(param.touchRegistCb);
    Call(param.releaseRegistCb);
  } else {
    Call(param.startReleaseCb);
    Call(param.touchReleaseCb);
    Call(param.releaseReleaseCb);
  }

  // While a point select shows, taps go through the main screen to the map behind it.
  basePanel->Require<CguiPanel>().raycast = param.pointSelectObj != param.nextObj;
  // Without enableBlur the blur stays as the last switch left it.
  if (param.enableBlur) SetBackBlur(param.nextObj && param.nextObj == chapterSelectRoot);
  Call(param.updateCb);
}

void QuestHubGui::SetActive(bool b, IMapData* mapDataGameObj) const {
  basePanel->SetActive(b);
  if (mapDataGameObj && mapDataGameObj->baseObj) {
    mapDataGameObj->baseObj->SetActive(b);
    if (mapDataGameObj->mapCar) mapDataGameObj->mapCar->GetNode().SetActive(b);
  }
  if (!b) SetBackBlur(false);
}

// Clearing the reference makes a second call do nothing.
void QuestHubGui::Destroy() {
  if (basePanel) basePanel->Destroy();
  basePanel = nullptr;
}
